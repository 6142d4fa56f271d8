#pragma once

// One achievement brings others with it: capturing a cutting stone connects, saving one cuts and keeps the
// groups around it weak, and killing a dragon relieves its neighbours.

#include "engine/board/geometry.h"

namespace zorvik {

/// Files the connections, cuts and strategic reasons that follow from the reasons of each move.
void induce_secondary_move_reasons(Color color);

}  // namespace zorvik
