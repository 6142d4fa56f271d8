// The staged analysis of the game position. A stage runs once for a position, however often it is asked for.
#pragma once

#include <cstdio>

#include "engine/board/geometry.h"

namespace zorvik {

/// How far to take the analysis; a stage includes those before it.
enum examine_stage {
    STAGE_WORMS = 1,
    STAGE_INITIAL_INFLUENCE = 2,
    STAGE_DRAGONS_NO_OWL = 3,
    STAGE_DRAGONS = 4,  ///< with owl reading, and the score bounds
    STAGE_DRAGON_INFLUENCE = 6,
    STAGE_WEAKNESS = 7,
    STAGE_FULL = 99,
};

/// The estimated score, White less Black with komi, when every unsettled dragon goes White's way.
inline float score_upper_bound = 0.0F;
/// The same when every unsettled dragon goes Black's way.
inline float score_lower_bound = 0.0F;

/// Print each new score estimate (--showscore).
inline bool show_score = false;

/// Print the worms, the dragons and the move reasons for each move (--worms).
inline bool print_worms = false;

/// Forgets the analysis and the move reasons, reseeds the generator and sets the depths for the level,
/// so that a seed and a position always lead to the same move.
void engine_reset();

/// Analyses the game position up to `stage`.
void examine_position(examine_stage stage);

/// `examine_position` without traces or displays.
void silent_examine_position(examine_stage stage);

/// Files the reasons that follow from the analysis itself: tactics, races, life and death, break-ins.
void collect_move_reasons(Color color);

/// The score bound that is worse for `color`, counted from its side.
float pessimistic_score(Color color);

/// The score bound that is better for `color`, counted from its side.
float optimistic_score(Color color);

/// The middle of the two score bounds, counted from the side of `color`.
float mean_score(Color color);

/// Analyses the position and prints the estimate as a result.
void print_score_estimate(std::FILE* stream);

/// Prints a score, which is positive when White wins: "Result: B+2.5   ".
void print_result(std::FILE* stream, float score);

}  // namespace zorvik
