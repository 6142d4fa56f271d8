// The ways in which the process ends before its work is done.
#pragma once

#include <cstdlib>
#include <new>

namespace zorvik {

/// Prints the message on standard error and ends the process with status 1.
[[noreturn, gnu::format(printf, 1, 2)]] void exit_with_error(const char* format, ...);

/// Says that the memory has run out and ends the process with status 1.
[[noreturn]] void exit_out_of_memory();

/// The same for a block that could not grow.
[[noreturn]] void exit_out_of_memory_resizing();

/// While it lasts, running out of memory is reported as a block that could not grow.
class [[nodiscard]] ResizingScope {
public:
    ResizingScope() : saved_(std::set_new_handler(exit_out_of_memory_resizing)) {}
    ~ResizingScope() { std::set_new_handler(saved_); }

    ResizingScope(const ResizingScope&) = delete;
    ResizingScope& operator=(const ResizingScope&) = delete;

private:
    std::new_handler saved_;
};

/// Stops at a programming error in the layers below the engine, which have no board to report.
inline void require(bool precondition) {
    if (!precondition) std::abort();
}

}  // namespace zorvik
