#pragma once

// The review turns the filed reasons into one move. It looks for further merits of the moves that have been
// proposed, asks whether each is safe, values them all, and chooses the best that is legal and no blunder.

#include <optional>

#include "engine/board/geometry.h"

namespace zorvik {

/// Try every proposed move near a small unsettled dragon as an attack on it (--large-scale).
inline bool large_scale_flag = false;

/// A move and its final value.
struct valued_move {
    Point move;
    float value;
};

/// The best move for `color`, if any has a positive value.
///
/// A mere threat is worth up to `pure_threat_value`. `our_score` is the estimate seen from `color`. With
/// `allowed_moves` only marked points are chosen. `use_thrashing_dragon` says that the dead dragon which
/// the opponent has just added to is being taken seriously.
std::optional<valued_move> review_move_reasons(Color color, float pure_threat_value, float our_score,
                                               const PointMarks* allowed_moves, bool use_thrashing_dragon);

/// The last step of the review: the best of the valued moves once ko threats and blunders are weighed.
std::optional<valued_move> select_best_move(Color color, const PointMarks* allowed_moves);

/// Whether `color` may put a stone at `pos`, now or after a ko threat. Only such moves are candidates.
bool is_playable_or_ko(Point pos, Color color);

/// Whether the move reasons in the store were reviewed for `color` in the present position.
bool reasons_are_current(Color color);

}  // namespace zorvik
