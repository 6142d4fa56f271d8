// A dame that cannot be filled at once may be approached from behind. Here O must play b before a:
//
//     X X O O
//     X X X O
//     X a b O
//     -------
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// A move, other than the forbidden ones, that helps `color` to play at `move` later, where its stone would
/// now be captured. NO_MOVE when there is none.
Point find_backfilling_move(Point move, Color color, const PointMarks& forbidden_moves);

}  // namespace zorvik
