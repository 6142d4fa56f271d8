#pragma once

// What capturing an opponent string, a lunch, is worth in eyes.

#include "engine/board/geometry.h"

namespace zorvik {

struct owl_data;

/// The capture of a larger string gives two eyes whatever its shape.
inline constexpr int LARGEST_DEAD_SHAPE = 6;

/// The fewest, the likely and the most eyes that a capture gives.
struct lunch_eyes {
    int min = 0;
    int probable = 0;
    int max = 0;
};

/// The eyes to expect from the size of the lunch alone. With `corner_rule` two stones on a 1-2 point count as
/// an eye even where their diagonals make it look false.
lunch_eyes lunch_eyes_by_size(Point lunch, bool corner_rule);

/// The eyes that the goal of `owl` gets from the lunch; a capture that opens a way out counts as two.
lunch_eyes owl_lunch_eye_estimate(Point lunch, const owl_data& owl);

}  // namespace zorvik
