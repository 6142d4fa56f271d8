// The ways in which the process ends before its work is done.
#pragma once

#include <cstdlib>

namespace zorvik {

/// Prints the message on standard error and ends the process with status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void exit_with_error(const char* format, ...);

/// Says that the memory has run out and ends the process with status 1.
[[noreturn]] void exit_out_of_memory();

/// Stops at a programming error in the layers below the engine, which have no board to report.
inline void require(bool precondition) {
    if (!precondition) std::abort();
}

}  // namespace zorvik
