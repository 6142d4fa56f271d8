// A group with one large eye space is alive, but not unconditionally. It becomes so by playing inside:
//
//     O O O O O O O
//     O . . * . . O
//     -------------
#pragma once

#include "engine/movegen/aftermath/control.h"

namespace zorvik {

/// Where recent reading has spent its effort. A move there settles what is most in doubt.
struct hotspots {
    PointMap<float> owl;
    PointMap<float> reading;
};

/// What all of one kind of reading effort is worth in the score of a move.
constexpr float HOTSPOT_WEIGHT = 20.0F;

/// The safe move of `color`, outside its `control`, that does most to cut an eye space into eyes.
/// NO_MOVE when there is none.
Point split_eye_space(Color color, const control_map& control, const hotspots& heat);

}  // namespace zorvik
