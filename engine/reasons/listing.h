#pragma once

// The move reasons in words.

#include <cstdio>

#include "engine/board/geometry.h"

namespace zorvik {

/// Prints the reasons of the move at `only`, or of all moves, and returns how many there are.
int list_move_reasons(std::FILE* stream, Point only = NO_MOVE);

/// The points of the board in the order of their names: A1, A2 ... and then B1.
PointList points_by_column();

}  // namespace zorvik
