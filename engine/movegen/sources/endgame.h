// The last points of the endgame, which come from a shortage of liberties and so have no shape.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Files the moves that make a living string fill its own territory, and the dame that need a backfill.
void find_endgame_moves(Color color);

}  // namespace zorvik
