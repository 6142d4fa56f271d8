#pragma once

// When the best move is a ko that may not be retaken yet, the next best is a threat that must be answered.

#include "engine/board/geometry.h"

namespace zorvik {

/// Adds their `additional_ko_value` to the best of the threats that still work if the opponent ends the ko.
void reevaluate_ko_threats(Point ko_move, Color color, float ko_move_value);

}  // namespace zorvik
