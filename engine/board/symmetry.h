#pragma once

// The eight ways to turn and mirror the board: 0-3 are the rotations, 4-7 the reflections.

#include "engine/board/geometry.h"

namespace zorvik {

constexpr int NUM_SYMMETRIES = 8;

/// Where a symmetry takes a point of a board of side `size`. A pass stays a pass.
constexpr Point rotate_coordinates(Point pos, int size, int symmetry) {
    if (pos == PASS_MOVE) return PASS_MOVE;
    const int i = row_of(pos);
    const int j = column_of(pos);
    const int m = size - 1;
    switch (symmetry) {
        case 1: return point_at(m - j, i);
        case 2: return point_at(m - i, m - j);
        case 3: return point_at(j, m - i);
        case 4: return point_at(j, i);
        case 5: return point_at(m - i, j);
        case 6: return point_at(m - j, m - i);
        case 7: return point_at(i, m - j);
        default: return pos;
    }
}

/// The way back. Only the two quarter turns are not their own inverses.
constexpr Point inverse_rotate_coordinates(Point pos, int size, int symmetry) {
    return rotate_coordinates(pos, size, symmetry == 1 || symmetry == 3 ? 4 - symmetry : symmetry);
}

}  // namespace zorvik
