#pragma once

// The influence credits a stone deep in the opponent's sphere with all the territory that it spoils. It does
// not see the attack that the stone invites.

#include "engine/board/geometry.h"

namespace zorvik {

/// What to take off the value of a move that does nothing but invade; 0 for any other move.
float invasion_penalty(Point pos, Color color);

}  // namespace zorvik
