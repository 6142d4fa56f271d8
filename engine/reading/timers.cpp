/*
 * Keeps a start time for each stop-watch and prints the reading counters that other code fills in.
 * Timing does nothing while show_time is off.
 */
#include "engine/reading/timers.h"

#include <array>

#include "engine/board/check.h"
#include "engine/board/output.h"
#include "engine/board/statistics.h"
#include "port/wall_clock.h"

namespace zorvik {
namespace {

std::array<double, NUM_TIMERS> start_times;

}  // namespace

void start_timer(int n) {
    CHECK(n >= 0 && n < 4);
    if (show_time) start_times[n] = cputime();
}

double report_elapsed_time(int n, std::string_view occupation, Point pos, double threshold) {
    CHECK(n >= 0 && n < 4);
    if (!show_time) return 0.0;

    // One clock reading serves as the end of this stage and the start of the next, so successive
    // reports on a timer leave no gap between them.
    const double now = cputime();
    const double elapsed = now - start_times[n];
    start_times[n] = now;
    // A time equal to the threshold is not printed, but it is still returned.
    if (elapsed > threshold) {
        print_to_stderr("%s%s: %f sec\n", occupation, pos != NO_MOVE ? engine_text("%1m", pos) : "", elapsed);
    }
    return elapsed;
}

void reset_reading_statistics() { reading_statistics = {}; }

void print_reading_statistics() {
    print_to_stderr("Nodes:                    %d\n", reading_statistics.nodes);
    print_to_stderr("Read results entered:     %d\n", reading_statistics.read_result_entered);
    print_to_stderr("Read result hits:         %d\n", reading_statistics.read_result_hits);
    print_to_stderr("Trusted read result hits: %d\n", reading_statistics.trusted_read_result_hits);
}

}  // namespace zorvik
