#pragma once

// Two reasons can describe one gain: capturing a worm, and killing the dragon that it belongs to. Other
// reasons promise what is not there to be had. The valuation must count neither.

#include "engine/board/geometry.h"

namespace zorvik {

/// Sets the `redundancy` bits of the move's reasons.
void discard_redundant_move_reasons(Point pos);

}  // namespace zorvik
