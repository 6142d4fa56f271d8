#pragma once

// Defences that need no reading.

#include "engine/board/geometry.h"

namespace zorvik {

/// An extension or a capture that gives the string more liberties than an attack would read, or NO_MOVE.
Point fast_defense(Point str, const PointList& libs);

}  // namespace zorvik
