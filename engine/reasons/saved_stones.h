#pragma once

// Which stones are safe once a move has achieved what its reasons promise.

#include "engine/board/geometry.h"

namespace zorvik {

/// Marks the stones of the worms that the move is known to save.
PointMarks get_saved_worms(Point pos);

/// Marks the stones of the dragons that the move is known to save.
PointMarks get_saved_dragons(Point pos);

/// The marks of `mark_safe_stones`.
enum stone_reliance : signed char { LOST_STONE = 0, RELIED_ON_STONE = 1, OWL_SAVED_STONE = 2 };

/// The stones of both colours that count as living after `color` has played `move`.
PointMarks mark_safe_stones(Color color, Point move, const PointMarks& saved_dragons,
                            const PointMarks& saved_worms);

}  // namespace zorvik
