#pragma once

// The quick tactical tests by which connection reading judges a link: captures in one move, and ladders.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// Whether a string with one liberty is captured, or one with two is caught in a ladder.
result_code quick_capture(Point str, Point* move = nullptr);

/// Whether a stone of `color` at `pos` would be illegal, or captured at once or in a ladder.
bool point_quickly_capturable(Point pos, Color color);

/// Whether `move` makes that true of an opponent stone at `pos`.
bool move_secures_point(Color color, Point move, Point pos);

/// Whether a string in atari can neither extend nor capture.
bool caught_in_atari(Point str);

/// Whether a string that is in atari, or cannot extend without being so, is lost even if it moves first.
bool caught_in_ladder(Point str);

/// Whether one opponent move could strike at both weak points of `color`: they are the same point, or
/// liberties of the same weak string.
bool shared_weakness(Point p, Point q, Color color);

}  // namespace zorvik
