// Which stones are safe once a move has achieved what its reasons promise.
#pragma once

#include "engine/board/geometry.h"
#include "engine/reasons/move_reason.h"

namespace zorvik {

/// Marks the stones of the worms that the move is known to save.
PointMarks get_saved_worms(Point pos);

/// Marks the stones of the dragons that the move is known to save.
PointMarks get_saved_dragons(Point pos);

/// The stones of both colours that `color` relies on after playing `move`: SAVED_STONE for its saved dragons,
/// SAFE_STONE for the others.
PointMarks mark_safe_stones(Color color, Point move, const PointMarks& saved_dragons,
                            const PointMarks& saved_worms);

/// Makes the string at `affected` a SAVED_STONE of full strength, or an UNSAFE_STONE of none.
void mark_string_status(Point affected, PointMarks& safe_stones, PointMap<float>& strength,
                        stone_safety new_status);

/// Marks what an owl or semeai reason of `kind` for the move at `pos` does to the dragon at `affected`;
/// `affected2` is the worm that a gain or a loss concerns. Returns the effective size that changes hands.
float mark_changed_dragon(Point pos, Color color, Point affected, Point affected2, reason_kind kind,
                          PointMarks& safe_stones, PointMap<float>& strength);

}  // namespace zorvik
