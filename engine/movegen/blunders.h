// What a move would lose, asked before it is played for what it gains.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// The points that `color` throws away by `move`: own dragons and strings that can then be attacked,
/// dead strings that come to life, double ataris and combinations that appear.
/// `defense_point` receives a move that avoids the loss, if one is known. `safe_stones` marks the stones
/// that the caller relies on; those that turn out to be lost are unmarked.
float tactical_blunder_size(Point move, Color color, Point* defense_point = nullptr,
                            PointMarks* safe_stones = nullptr);

/// Whether `move` loses nothing.
bool confirm_move_safety(Point move, Color color, Point* defense_point = nullptr,
                         PointMarks* safe_stones = nullptr);

}  // namespace zorvik
