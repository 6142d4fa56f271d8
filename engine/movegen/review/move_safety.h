#pragma once

// A move is safe if its stone will live. Each kind of reason vouches for that in its own way: a stone that
// kills a large group needs no other base, while one that merely takes territory must at least not be
// captured.

#include "engine/board/geometry.h"

namespace zorvik {

/// Sets `move_safety` for every point.
void examine_move_safety(Color color);

/// Whether a stone played at `pos` cannot be cut off from a dragon nearby that is not dead. Asked while
/// moves are being read, it answers for the position without them.
bool move_connects_to_living_dragon(Point pos, Color color);

}  // namespace zorvik
