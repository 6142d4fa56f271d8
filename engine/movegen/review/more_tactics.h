#pragma once

// The worm analysis finds a few ways to capture or save each unsettled string, but not all of them. A move
// that was proposed for one fight often decides another as well.

#include "engine/board/geometry.h"

namespace zorvik {

/// Tries every move that attacks, defends, cuts or connects on all the unsettled worms.
void find_more_attack_and_defense_moves(Color color);

}  // namespace zorvik
