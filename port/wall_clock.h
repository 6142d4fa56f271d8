// The time of day, which also stands in for processor time.
#pragma once

#include <cstdint>
#include <string>

namespace zorvik {

/// Whole seconds since the epoch.
std::int64_t get_wall_clock();

/// The same as a number that timers and the game clock can compute with.
double wall_time_seconds();

/// Processor time in seconds. Wall time stands in for it, and the first call says so on standard error.
double cputime();

/// Today's local date as year-month-day, such as "2024-03-09".
std::string local_date();

}  // namespace zorvik
