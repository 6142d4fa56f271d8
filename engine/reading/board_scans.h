#pragma once

// Looks at the board that need no reading.

#include <initializer_list>

#include "engine/board/geometry.h"

namespace zorvik {

/// Whether one of the points holds a stone of `color`; with `check_alive`, one whose dragon is not dead.
bool some_point_has_color(Color color, bool check_alive, std::initializer_list<Point> points);

/// Whether the first stone met on the lowest five lines, walking along the side from `b` away from `a`, is
/// `color`'s.
bool edge_side_has_color(Color color, Point a, Point b);

/// The point opposite `pos` through the centre.
Point mirror_point(Point pos);

/// Whether the position, after `move` unless that is `NO_MOVE`, mirrors itself through the centre with the
/// colours swapped. Unless `strict`, a pair of black stones passes too, since handicap stones stand so.
bool find_mirror_move(Point move, Color color, bool strict);

}  // namespace zorvik
