#pragma once

// Capturing races (semeai) between neighbouring dragons of opposite colours.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// How a race between the dragons A and B ends, seen from A: (WIN, WIN) A lives and B dies, (WIN, FAILS) both
/// live, perhaps in seki, (FAILS, FAILS) A dies.
struct semeai_result {
    result_code resulta = FAILS;  ///< How well A survives.
    result_code resultb = FAILS;  ///< How well A kills B.
    Point move = NO_MOVE;         ///< Where A plays, if anywhere.
    bool certain = true;          ///< False when the node limit cut a line short.
};

/// What a race is read with.
enum semeai_mode {
    SEMEAI_TACTICAL,        ///< Two strings and their liberties, with no regard to eyes.
    SEMEAI_OWL,             ///< Two dragons, with eye values and the owl patterns.
    SEMEAI_OWL_NEW_DRAGONS  ///< The same, with the dragons as they stand after the first move.
};

/// Reads the race between the dragons at `apos` and `bpos`, with A to move.
semeai_result owl_analyze_semeai(Point apos, Point bpos, semeai_mode mode = SEMEAI_OWL);

/// Reads the race after `color` has played `move`; A moves next. A move that cannot be played wins for A.
semeai_result owl_analyze_semeai_after_move(Point move, Color color, Point apos, Point bpos,
                                            semeai_mode mode = SEMEAI_OWL);

/// Reads every race between dead or critical dragons, looks for seki, and revises the dragons' statuses.
void analyze_all_semeais();

/// Files the moves that win the races found by `analyze_all_semeais` as move reasons for `color`.
void semeai_move_reasons(Color color);

}  // namespace zorvik
