/*
 * Formats a last message to standard error and leaves through std::exit, so that exit handlers run
 * and open stdio streams are flushed.
 */
#include "port/process.h"

#include <cstdarg>
#include <cstdio>

namespace zorvik {

void exit_with_error(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::exit(EXIT_FAILURE);
}

void exit_out_of_memory() { exit_with_error("xalloc: Out of memory!\n"); }

void exit_out_of_memory_resizing() { exit_with_error("xrealloc: Out of memory!\n"); }

}  // namespace zorvik
