#pragma once

// Positions whose move reasons a test files by hand.

#include <string>
#include <string_view>

#include "engine/board/geometry.h"

namespace zorvik {

/// Sets up a drawing as `set_up_board` does, analyses it, and leaves the store without any move reason.
void analyze_diagram(std::string_view diagram, int size = 0);

/// The listing of the reasons for the move at `pos`, or for all moves.
std::string listed_reasons(Point pos = NO_MOVE);

}  // namespace zorvik
