// What a player controls beyond dispute: everything that its unconditionally living stones can walk to.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

constexpr int OUT_OF_REACH = -1;

struct control_map {
    /// 0 on the stones that need no further play, then the steps from those across empty points. A stone
    /// that is reached ends the walk.
    PointMap<int> distance;
    Point closest_own = NO_MOVE;  ///< The nearest stones reached; NO_MOVE when there are none.
    Point closest_opponent = NO_MOVE;

    bool reaches(Point pos) const { return distance[pos] != OUT_OF_REACH; }

    /// The empty point from which the walk came to `pos`, which is more than one step out.
    Point step_back(Point pos) const;
};

/// The control of `color`, from the worms. With `capture_dead` the walk starts from invincible stones only,
/// so that dead stones remain something to be reached.
control_map compute_control(Color color, bool capture_dead);

/// Draws the distances on standard error.
void print_control(const control_map& control);

}  // namespace zorvik
