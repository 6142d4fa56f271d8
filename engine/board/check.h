#pragma once

// Consistency checks. They are on in every build: an engine that has lost track of the position must say so
// and stop, not play on.

#include "engine/board/geometry.h"

namespace zorvik {

/// Prints the failed check, the tried moves, the board and the game record, and ends the process.
[[noreturn, gnu::cold]] void abort_with_report(const char* module, int line, const char* expression,
                                               Point pos);

/// Prints the game so far as an SGF record on standard error.
void write_crash_sgf();

}  // namespace zorvik

/// Checks an invariant that concerns the point `pos`.
#define CHECK_AT(condition, pos) \
    ((condition) ? void() : ::zorvik::abort_with_report(__FILE__, __LINE__, #condition, pos))

/// Checks an invariant.
#define CHECK(condition) \
    ((condition) ? void() : ::zorvik::abort_with_report(__FILE__, __LINE__, #condition, ::zorvik::NO_MOVE))
