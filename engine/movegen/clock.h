// The game clock (main time and Canadian byo-yomi), and the playing level that follows it.
// Times are in seconds. Everything that the clock has to say goes to standard error.
#pragma once

#include <cstdio>

#include "engine/board/geometry.h"
#include "port/wall_clock.h"

namespace zorvik {

/// Where the clock reads the time; a test puts its own there.
inline double (*clock_time_source)() = wall_time_seconds;

/// Stores the time limits, keeping the old one for a negative argument, and starts a new game's timing.
void clock_settings(int main_time, int byoyomi_time, int byoyomi_stones);

/// Switches the clock on; a main time must have been set.
void clock_enable();

/// Lets the running clock choose the level.
void clock_enable_autolevel();

/// Records that `color` has just moved, and prints its time.
void clock_push_button(Color color);

/// The main time that `color` has used, the running move included.
double clock_time_used(Color color);

/// The main time that `color` has left; negative in byo-yomi.
double clock_time_left(Color color);

/// Whether `color` has used up its main time.
bool clock_in_byoyomi(Color color);

/// The time that `color` has used in its byo-yomi period.
double clock_byoyomi_time_used(Color color);

/// The time that `color` has left in its byo-yomi period, and the stones that it must play in it.
double clock_byoyomi_time_left(Color color, int* stones = nullptr);

/// Whether `color` has lost on time.
bool clock_time_out(Color color);

/// Prints the status line of `color`.
void clock_print(Color color);

/// The level at which `color` should think about its next move; without autolevel, the present one.
int clock_adapt_level(int present_level, Color color);

/// With autolevel, writes the levels and times of the moves of `color`; to "autolevel.dat" without a stream.
void clock_write_autolevel_report(std::FILE* stream, Color color);

}  // namespace zorvik
