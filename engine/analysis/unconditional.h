// Life that needs no answer: stones that survive however many moves in a row the opponent makes.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Marks in the result of `unconditional_life`.
constexpr signed char UNCONDITIONAL_STONE = 1;      ///< Can never be captured.
constexpr signed char UNCONDITIONAL_TERRITORY = 2;  ///< The opponent can never live here.

/// Marks the points that belong to `color` whatever the opponent does; 0 elsewhere.
PointMarks unconditional_life(Color color);

}  // namespace zorvik
