// False eyes and half eyes, told by who holds the diagonals of a point.
//
//     X O .      X O .      X O .
//     O a O      O b O      O c O
//     O O O      O O *      O O X
//
// With one diagonal lost, a is an eye; with two, c is false; b depends on who takes the point *.
#pragma once

#include "engine/board/geometry.h"
#include "engine/records/eye_data.h"

namespace zorvik {

/// Forgets all half and false eyes.
void reset_half_eyes(HalfEyeMap& heye);

/// Examines the points at the ends of the eye spaces of `color`, and turns false eyes into margins.
/// With `contacts`, which counts by origin, only the eye spaces with a count above one are examined.
/// Tells whether any false eye has become a margin.
bool find_half_and_false_eyes(Color color, EyeMap& eye, HalfEyeMap& heye,
                              const PointMap<int>* contacts = nullptr);

/// Whether the edge and enemy stones that cannot be captured hold enough diagonals to make `pos` false.
bool false_eye_by_diagonals(Point pos, Color color);

}  // namespace zorvik
