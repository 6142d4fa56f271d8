#pragma once

// The final values of the moves, and the list of the ten best.

#include <array>

#include "engine/board/geometry.h"

namespace zorvik {

inline constexpr int MAX_TOP_MOVES = 10;

/// The best moves of the last move generation, best first. Unused places hold NO_MOVE and the value 0.
inline std::array<Point, MAX_TOP_MOVES> best_moves{};
inline std::array<float, MAX_TOP_MOVES> best_move_values{};

/// Gives every move its final value: a replaced move hands its value on to the move that replaces it.
void redistribute_points();

/// Makes `value` the final value of the move and lists it, below any moves of equal value.
void record_top_move(Point pos, float value);

/// Takes the move off the list, if it is there.
void remove_top_move(Point pos);

/// Empties the list.
void clear_top_moves();

/// Makes the list anew from the final values.
void find_top_moves();

}  // namespace zorvik
