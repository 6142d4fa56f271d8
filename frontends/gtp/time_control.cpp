#include "frontends/gtp/time_control.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

/// Wide enough for sums of the largest times that a controller can send.
struct clock_reading {
    std::int64_t time;
    std::int64_t stones;
};

struct clock_reports {
    std::optional<clock_reading> previous;
    std::optional<clock_reading> current;
};

struct time_budget {
    std::int64_t last_move;  ///< The time that the last move took.
    std::int64_t time_left;
    std::int64_t moves_to_go;
};

clock_reading byo_yomi = {.time = 1, .stones = 0};
ByColor<clock_reports> reports;

/// A player makes a move for about every third point, but must always be ready for a good many more.
int expected_moves_to_go() {
    const int whole_game = board_size * board_size / 3;
    return std::max(whole_game - movenum / 2, 2 * whole_game / 5);
}

std::optional<time_budget> gtp_time_budget(const clock_reports& clock) {
    const bool unlimited = byo_yomi.stones == 0 && byo_yomi.time > 0;
    if (unlimited || !clock.previous || clock.previous->time < 0) return std::nullopt;
    const clock_reading before = *clock.previous;
    const clock_reading now = *clock.current;
    const std::int64_t used = before.time - now.time;

    if (now.stones == 0) {
        const std::int64_t moves = byo_yomi.time > 0 ? byo_yomi.stones : expected_moves_to_go();
        return time_budget{used, now.time + byo_yomi.time, moves};
    }
    if (before.stones == 0) return time_budget{used + byo_yomi.time, now.time, now.stones};
    if (before.stones == now.stones + 1) return time_budget{used, now.time, now.stones};
    return std::nullopt;
}

/// By how many levels to change: one down for each degree of shortage, one up for each of plenty.
int level_change(const time_budget& budget) {
    const auto pace = static_cast<double>(budget.last_move);
    const auto left = static_cast<double>(budget.time_left);
    const auto moves = static_cast<double>(budget.moves_to_go);
    const double needed = pace * moves;
    const double ample = std::max(pace, 1.0) * (moves + 6);

    const bool shortages[] = {left < pace * (moves + 3), left < needed, 3 * left < 2 * needed,
                              2 * left < needed, 3 * left < needed};
    const bool surpluses[] = {left > ample, left > 2 * ample};
    return static_cast<int>(std::ranges::count(surpluses, true) - std::ranges::count(shortages, true));
}

}  // namespace

void gtp_set_byo_yomi(int time, int stones) { byo_yomi = {time, stones}; }

void gtp_note_time_left(Color color, int time, int stones) {
    reports[color] = {reports[color].current, clock_reading{time, stones}};
}

void gtp_reset_time() {
    // A report kept from the last game would be taken for the time that the first move of this one took.
    reports = {};
    gtp_level_offset = 0;
}

void gtp_adjust_level(Color color) {
    const std::optional<time_budget> budget = gtp_time_budget(reports[color]);
    if (!budget || budget->last_move < 0) return;

    const std::int64_t wanted = std::int64_t{level} + gtp_level_offset + level_change(*budget);
    const std::int64_t allowed = std::min<std::int64_t>(std::max<std::int64_t>(wanted, min_level), max_level);
    gtp_level_offset = static_cast<int>(std::clamp<std::int64_t>(allowed - level, -INT_MAX, INT_MAX));
    if (gtp_level_offset != 0) {
        print_to_stderr("New level %d (%d %C %d %d %d)\n", allowed, movenum / 2, color,
                        std::max<std::int64_t>(budget->last_move, 1), budget->time_left, budget->moves_to_go);
    }
}

}  // namespace zorvik
