// The values of the last move generation, kept for the labels of game records and for replay.
#pragma once

#include <algorithm>

#include "engine/board/geometry.h"

namespace zorvik {

/// The largest value that the last move generation gave each point.
inline PointMap<float> move_value_map{};

/// Raises the entry of `move` to `value`.
inline void record_move_value(Point move, float value) {
    move_value_map[move] = std::max(move_value_map[move], value);
}

}  // namespace zorvik
