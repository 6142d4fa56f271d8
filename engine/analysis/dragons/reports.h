// The dragon records as text.
#pragma once

#include <cstdio>
#include <string_view>

#include "engine/board/geometry.h"

namespace zorvik {

/// Writes every field of the dragon at `pos`, one to a line.
void report_dragon(std::FILE* stream, Point pos);

/// The same on standard error, for use from a debugger.
void report_dragon_at_vertex(std::string_view vertex);

/// Lists all worms and dragons on standard error.
void show_dragons();

}  // namespace zorvik
