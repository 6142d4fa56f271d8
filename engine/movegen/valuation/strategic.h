#pragma once

// The strategic value of a move: what it does to the strength of groups, in points.

#include "engine/board/geometry.h"

namespace zorvik {

/// Sets the move's `strategical_value`, leaving out what `estimate_territorial_value` has just counted.
void estimate_strategical_value(Point pos, Color color, float our_score, bool use_thrashing_dragon);

/// What it is worth to `dragona` to be joined to `dragonb` by a move at `pos`. A `margin` of lead makes
/// safety worth more.
float cut_connect_strategic_value(Point dragona, Point dragonb, Point pos, float margin);

/// How much in need of help the dragon at `pos` is, from 0 to 1. With `ignore_dead`, dead and inessential
/// dragons need none.
float dragon_weakness(Point pos, bool ignore_dead);

}  // namespace zorvik
