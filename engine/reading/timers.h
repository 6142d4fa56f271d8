#pragma once

// What thinking has cost: stop-watches for its stages, and the counts of reading.

#include <string_view>

#include "engine/board/geometry.h"

namespace zorvik {

/// Whether the stages of move generation are timed and reported.
inline bool show_time = false;

constexpr int NUM_TIMERS = 4;

void start_timer(int n);

/// The seconds since timer `n` was started, reported if above `threshold`; the timer starts again.
double report_elapsed_time(int n, std::string_view occupation, Point pos = NO_MOVE, double threshold = 1.0);

void reset_reading_statistics();
void print_reading_statistics();

}  // namespace zorvik
