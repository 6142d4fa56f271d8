// Combination attacks: a run of threats, each of which must be answered, that ends in the capture of a
// string which is safe from every direct attack. Sizes are in points.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Files the reasons for the double threats and the combination of `color`, and against the opponent's.
void combination_attack_search(Color color);

/// The size of the largest combination of `color`, 0 when there is none. `attack_move` receives its first
/// move and `defense_moves` the points that prevent it; `verbose` traces the search.
int atari_atari(Color color, Point* attack_move = nullptr, PointMarks* defense_moves = nullptr,
                bool verbose = false);

/// By how much the legal `move` of `color` enlarges the opponent's largest combination. `defense_point`
/// receives a move that would repair that, or NO_MOVE; `safe_stones` says which stones of `color` are worth
/// keeping.
int combination_risk_of_move(Color color, Point move, Point* defense_point = nullptr,
                             const PointMarks* safe_stones = nullptr);

/// Whether the legal `move` is safe: the opponent's combination does not grow, or by less than `min_size`.
/// The two maps mark what the move saves; `defense_point` receives a repair, or NO_MOVE.
bool aa_confirm_safety(Color color, Point move, Point* defense_point, int min_size,
                       const PointMarks& saved_dragons, const PointMarks& saved_worms);

}  // namespace zorvik
