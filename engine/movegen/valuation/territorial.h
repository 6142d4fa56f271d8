#pragma once

// The territorial value of a move: what it does to stones and territory, in points.
//
// The reasons say which stones the move kills and saves. The influence is then computed anew with the move
// played and those stones changed, and the territory is compared with what the opponent's move would leave.

#include "engine/board/geometry.h"

namespace zorvik {

/// Sets the move's `territorial_value` and adds to its secondary and followup values. With `force_influence`
/// the records `move_influence` and `followup_influence` are filled even if the value does not need them.
void estimate_territorial_value(Point pos, Color color, float our_score, bool force_influence);

}  // namespace zorvik
