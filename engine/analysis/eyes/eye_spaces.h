// Eye spaces: the regions that one colour surrounds.
//
// Each colour's lively stones cast a domain over the empty points and doomed stones around them. Where only
// one domain lies, that colour has eye space; where the other domain reaches it, the eye space has a margin:
//
//     X X X X O
//     X . . ! O
//     ---------
#pragma once

#include "engine/board/geometry.h"
#include "engine/records/eye_data.h"

namespace zorvik {

/// Tells whether the stone at a point can serve as the wall of an eye.
using LivelyTest = bool (*)(Point stone);

/// The test for the game position: its worm matters, and is not lost.
bool is_lively_worm(Point stone);

/// Rebuilds the eye spaces of the colours whose map is given, without their values.
void build_eye_domains(EyeMap* black, EyeMap* white, LivelyTest is_lively = is_lively_worm);

/// Divides the points of `color` into eye spaces, and counts their points, margins and neighbours.
void compute_eye_space_sizes(EyeMap& eye, Color color);

/// The origins of the eye spaces in a map, in board order.
PointList eye_space_origins(const EyeMap& eye);

/// The points of the eye space at `origin`, in board order.
PointList eye_space_points(Point origin, const EyeMap& eye);

/// Copies what describes the whole eye space from its origin to its other points.
void spread_eye_data(Point origin, EyeMap& eye);

/// The origins of the dragons of `color` that touch the eye space at `origin` elsewhere than at a margin.
PointList find_eye_dragons(Point origin, const EyeMap& eye, Color color);

/// Lists and draws the eye space on standard error.
void print_eye_space(const EyeMap& eye, const HalfEyeMap& heye, Point origin);

}  // namespace zorvik
