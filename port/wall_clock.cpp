/*
 * Reads the system clock in whole seconds and formats the local date; cputime rests on the same
 * reading, so an interval under a second may come out as 0.
 */
#include "port/wall_clock.h"

#include <ctime>
#include <utility>

#include "port/streams.h"
#include "port/text.h"

namespace zorvik {

std::int64_t get_wall_clock() { return std::time(nullptr); }

double wall_time_seconds() { return static_cast<double>(get_wall_clock()); }

double cputime() {
    static bool warned = false;
    if (!std::exchange(warned, true)) stream_fputs("CPU timing unavailable - returning wall time.", stderr);
    return wall_time_seconds();
}

std::string local_date() {
    constexpr int FIRST_YEAR = 1900;
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    // tm_mon counts from 0, hence the added 1: March is stored as 2.
    return format_text("%04d-%02d-%02d", FIRST_YEAR + date.tm_year, date.tm_mon + 1, date.tm_mday);
}

}  // namespace zorvik
