#pragma once

// The stones whose fate a move changes, entered in the sources of the influence after that move.

#include "engine/analysis/dragons/safe_stones.h"
#include "engine/board/geometry.h"
#include "engine/reasons/move_reason.h"

namespace zorvik {

/// A captured stone gives no influence, a saved one gives it at full strength.
enum class stone_fate { CAPTURED, SAVED };

/// Enters the fate of the single point `pos`.
void mark_stone_status(Point pos, influence_sources& sources, stone_fate fate);

/// Enters the fate of the string at `affected`.
void mark_string_status(Point affected, influence_sources& sources, stone_fate fate);

/// Enters what an owl or semeai reason of the move at `pos` promises. Returns the effective size of the
/// stones that change hands.
float mark_changed_dragon(Point pos, Color color, const move_reason& reason, influence_sources& sources);

}  // namespace zorvik
