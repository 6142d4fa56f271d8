// Filling the neutral points between living groups.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// A move of `color` that safely fills a dame, or prepares to; NO_MOVE when there is none.
Point fill_liberty(Color color);

}  // namespace zorvik
