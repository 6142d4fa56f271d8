#pragma once

// What the last move generation thought of the moves, for those who study the engine.

#include <cstdio>

#include "engine/board/geometry.h"

namespace zorvik {

/// Prints a line for every move with a positive final value.
void print_all_move_values(std::FILE* stream);

/// For each move the probability that it would be the best if the random terms were drawn again.
PointMap<float> compute_move_probabilities();

/// Fills `move_influence` and `followup_influence` for a move, as its valuation sees it. Moves are generated
/// first unless that was done for this colour and position. False for a pass or a move that cannot be played.
bool compute_move_influence(Point pos, Color color);

}  // namespace zorvik
