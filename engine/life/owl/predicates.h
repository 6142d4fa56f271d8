#pragma once

// What the constraints of the owl patterns may ask about the dragon under reading, `current_owl_data`.

#include "engine/board/geometry.h"

namespace zorvik {

/// Whether `pos` holds a stone of the dragon.
bool owl_in_goal(Point pos);

/// Whether the stone at `pos` is outside the dragon and belongs to one that is plainly alive.
bool owl_strong_stone(Point pos);

/// How much reaching `pos` helps the dragon to escape; negative on and beside the dragon itself.
int owl_escape_value(Point pos);

/// How far the diagonals of `pos` have been taken: up to 2 a proper eye, 3 a half eye, from 4 a false eye.
int owl_half_eye_value(Point pos);

/// Whether `pos` lies in an eye space of the dragon, and not on its margin.
bool owl_proper_eye_point(Point pos);

/// The number of points of the eye space at `pos` that are not marginal.
int owl_eye_inner_size(Point pos);

/// The eyes that the dragon's eye space at `pos` gives when the attacker, or the defender, moves first.
int owl_min_eyes_at(Point pos);
int owl_max_eyes_at(Point pos);
bool owl_max_eyes_at_least_1(Point pos);
bool owl_max_eyes_at_least_2(Point pos);

/// Whether the string at `str` is one that the dragon can capture.
bool owl_is_lunch(Point str);

/// The most eyes that capturing the string at `str` could give the dragon.
int owl_lunch_max_eyes(Point str);

}  // namespace zorvik
