// Whether a dragon is shut in, judged by geometry alone: it must lie within the convex hull of its hostile
// neighbours, and they must leave no wide gap.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// The answers of the surround test.
constexpr int NOT_SURROUNDED = 0;
constexpr int SURROUNDED = 1;
constexpr int WEAKLY_SURROUNDED = 2;

/// When the surround test draws its map on standard error.
enum surround_display { SHOW_NO_SURROUND, SHOW_SURROUND_STEPS, SHOW_IF_SURROUNDED };

/// Tests the dragon at `pos`, counting `move` as one more enclosing stone. `size` receives the number of
/// points in the hull, unless the dragon has no hostile neighbour.
int compute_surround_status(Point pos, Point move = NO_MOVE, surround_display display = SHOW_NO_SURROUND,
                            int* size = nullptr);

/// How well `move` would surround the dragon at `pos`; NOT_SURROUNDED if it is surrounded already.
int does_surround(Point move, Point pos);

/// What the analysis found for the dragon at `pos`.
int dragon_surround_status(Point pos);

/// Where `point` lies for the surrounded dragon at `pos`: 1 in the hull, 2 next to it, 0 outside.
/// -1 if no map of the dragon is kept.
int surround_map(Point pos, Point point);

/// Forgets the kept maps. To be called whenever the dragons are numbered anew.
void reset_surround_cache();

}  // namespace zorvik
