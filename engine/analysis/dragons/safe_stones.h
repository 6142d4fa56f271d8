// Which stones radiate influence, and how strongly, once the dragons are known.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// The tactically safe stones, less the dragons that are dead, or critical with their opponent to move.
/// `color` is to move; with EMPTY the critical dragons of both sides count as safe.
PointMarks lively_safe_stones(Color color);

/// The strength of each safe stone: the weaker its dragon, the less.
PointMap<float> dragon_strength_map(const PointMarks& safe);

/// Adds the inessential stones to `safe`: they radiate nothing, but are not to be counted as prisoners.
void dragon_safe_stones(Color color, PointMarks& safe);

/// The three steps above in order: the sources of the influence with `color` to move.
struct influence_sources {
    PointMarks safe;
    PointMap<float> strength;
};
influence_sources dragon_safe_stones_and_strength(Color color);

}  // namespace zorvik
