#include "engine/movegen/clock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/board/game.h"
#include "engine/board/scoped_value.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

/// The time of one player.
struct player_clock {
    double time_used = 0.0;          ///< On completed moves.
    double byoyomi_time_used = 0.0;  ///< Likewise, in the present period.
    int byoyomi_start = 0;           ///< The push at which that period began; 0 in main time.
};

/// What is known about one move. Black's have even numbers and White's odd ones.
struct move_timing {
    double date = 0.0;  ///< When it was played.
    double level = 0.0;
    double expected_time = 0.0;
};

constexpr int NOT_STARTED = -1;

struct game_clock {
    bool clock_on = false;
    bool ready = false;
    double main_time = 0.0;
    double byoyomi_time = 0.0;
    int byoyomi_stones = 0;
    ByColor<player_clock> players;

    int moveno = NOT_STARTED;                                      ///< The last push.
    std::vector<move_timing> moves = std::vector<move_timing>(1);  ///< Up to and with the next one.

    bool autolevel_on = false;
    double current_level = 0.0;
    double error = 0.0;  ///< Of the recent predictions of a move's time.
};

game_clock clk;

/// How much each of a player's last five moves says about the next, the oldest first.
constexpr std::array<double, 5> clock_prediction_weights = {1 / 15.0, 2 / 15.0, 3 / 15.0, 4 / 15.0, 5 / 15.0};

/// So many moves must be timed before there are five of each player.
constexpr int PREDICTION_SPAN = 2 * clock_prediction_weights.size();
constexpr double INITIAL_PREDICTION_ERROR = 3.0;

constexpr double LEVEL_STEP = 0.4;
constexpr int HURRIED_LEVEL = 1;
/// The time contract alone does not push the level below this.
constexpr double LOWEST_CONTRACT_LEVEL = 5.0;
/// The share of the main time that the contract keeps for the second half of the game.
constexpr double RESERVE_SHARE = 0.25;

/// A span of time that is a share of another, but no shorter than `at_least`.
struct time_margin {
    double share;
    double at_least;

    double of(double time) const { return std::max(share * time, at_least); }
};
constexpr time_margin HURRY_LIMIT = {0.02, 10.0};
constexpr time_margin KEEP_AHEAD_LIMIT = {0.2, 300.0};
constexpr time_margin NOTABLE_LEAD = {0.1, 10.0};

Color player_of(int moveno) { return moveno % 2 != 0 ? WHITE : BLACK; }

double duration_of(int moveno) { return clk.moves[moveno].date - clk.moves[moveno - 1].date; }

/// How long `color` has been thinking about the move that it has not played yet.
double running_time(Color color) {
    CHECK(clk.clock_on && clk.ready);
    if (clk.moveno == NOT_STARTED || player_of(clk.moveno) == color) return 0.0;
    return clock_time_source() - clk.moves[clk.moveno].date;
}

/// How long the first move of `color` after the push `moveno` is likely to take.
double clock_predict_move_time(Color color, int moveno) {
    if (player_of(moveno) == color) --moveno;
    if (moveno <= PREDICTION_SPAN) return 0.0;

    double prediction = 0.0;
    int move = moveno - PREDICTION_SPAN + 1;
    for (double weight : clock_prediction_weights) {
        prediction += weight * duration_of(move);
        move += 2;
    }
    return prediction;
}

void record_push(double now) {
    clk.moves[++clk.moveno].date = now;
    clk.moves.emplace_back();
}

int byoyomi_stones_left(const player_clock& player) {
    return clk.byoyomi_stones - (clk.moveno - player.byoyomi_start) / 2;
}

void charge_move(player_clock& player, double seconds) {
    player.time_used += seconds;
    if (player.time_used <= clk.main_time) return;

    player.byoyomi_time_used += seconds;
    if (player.byoyomi_start == 0) {
        player.byoyomi_start = clk.moveno;
    } else if (byoyomi_stones_left(player) <= 0 && player.byoyomi_time_used < clk.byoyomi_time) {
        player.byoyomi_start = clk.moveno;
        player.byoyomi_time_used = 0.0;
    }
}

void clock_print_time(double seconds) {
    constexpr int MINUTE = 60;
    const int minutes = static_cast<int>(seconds) / MINUTE;
    std::fprintf(stderr, "%3dmin %.2fsec ", minutes, seconds - MINUTE * minutes);
}

int middle_of_game() { return board_size * board_size / 2; }

/// Aims to reach the middle of the game with just the reserve left.
void follow_time_contract(Color color) {
    const double prediction = clock_predict_move_time(color, clk.moveno);
    const double moves_to_play = (middle_of_game() - clk.moveno) * 0.5;
    const double budget = clock_time_left(color) - RESERVE_SHARE * clk.main_time;
    const double expected = budget / moves_to_play;
    clk.moves.back().expected_time = expected;

    std::fprintf(stderr, "\n*** time contract:\n%4.0f moves must be played in %.2fsec\n", moves_to_play,
                 budget);
    std::fprintf(stderr, "time/move: prediction=%.2f+/-%.2fsec --> expected=%.2f\n", prediction, clk.error,
                 expected);

    if (clk.current_level > LOWEST_CONTRACT_LEVEL && prediction - clk.error > expected) {
        clk.current_level -= LEVEL_STEP;
    }
    if (prediction + clk.error < expected) clk.current_level += LEVEL_STEP;
}

/// Aims to have about as much time left as the opponent.
void keep_ahead(Color color) {
    const double own = clock_time_left(color);
    const double opponents = clock_time_left(OTHER_COLOR(color));
    const double lead = own - opponents;
    const double notable = NOTABLE_LEAD.of(own + opponents);

    std::fputs("*** safe limit reached: trying to keep ahead\n", stderr);
    std::fprintf(stderr, "deltamax: %gsec, delta=%gsec => ", notable, lead);
    if (lead < -notable) {
        std::fputs("behind\n", stderr);
        clk.current_level -= LEVEL_STEP;
    } else if (lead > notable) {
        std::fputs("ahead\n", stderr);
        clk.current_level += LEVEL_STEP;
    } else {
        std::fputs("equal\n", stderr);
    }
}

void write_report(std::FILE* stream, Color color) {
    std::fputs("#\n#  level  prediction   expected  time/move\n#-----------------------------------------\n",
               stream);
    for (int move = color == WHITE ? PREDICTION_SPAN - 1 : PREDICTION_SPAN; move <= clk.moveno; move += 2) {
        std::fprintf(stream, "%5.2f  %5.2f  %5.2f  %5.2f\n", clk.moves[move].level,
                     clock_predict_move_time(color, move - 1), clk.moves[move].expected_time,
                     duration_of(move));
    }
}

}  // namespace

void clock_settings(int main_time, int byoyomi_time, int byoyomi_stones) {
    if (main_time > 0) {
        clk.main_time = main_time;
        clk.ready = true;
    }
    if (byoyomi_time >= 0) clk.byoyomi_time = byoyomi_time;
    if (byoyomi_stones >= 0) clk.byoyomi_stones = byoyomi_stones;

    clk.moveno = NOT_STARTED;
    clk.moves.assign(1, {});
    clk.players = {};
}

void clock_enable() {
    CHECK(clk.ready);
    clk.clock_on = true;
}

void clock_enable_autolevel() {
    CHECK(clk.clock_on);
    clk.autolevel_on = true;
}

void clock_push_button(Color color) {
    if (!clk.clock_on) return;
    const double now = clock_time_source();

    // The first move only starts the clock. When White makes it, Black's handicap counts as move 0.
    if (clk.moveno == NOT_STARTED) {
        record_push(now);
        if (color == WHITE) record_push(now);
        return;
    }
    if (color != player_of(clk.moveno + 1)) {
        std::fputs("clock: double push.\n", stderr);
        return;
    }

    const double prediction = clock_predict_move_time(color, clk.moveno);
    const bool predictable = clk.moveno > PREDICTION_SPAN;
    record_push(now);
    const double seconds = duration_of(clk.moveno);
    clk.error = predictable ? (clk.error + 2 * std::abs(seconds - prediction)) / 3 : INITIAL_PREDICTION_ERROR;

    charge_move(clk.players[color], seconds);
    clock_print(color);
}

double clock_time_used(Color color) { return clk.players[color].time_used + running_time(color); }

double clock_time_left(Color color) { return clk.main_time - clock_time_used(color); }

bool clock_in_byoyomi(Color color) { return clock_time_left(color) < 0; }

double clock_byoyomi_time_used(Color color) {
    return clk.players[color].byoyomi_time_used + running_time(color);
}

double clock_byoyomi_time_left(Color color, int* stones) {
    set_if_wanted(stones, byoyomi_stones_left(clk.players[color]));
    return clk.byoyomi_time - clock_byoyomi_time_used(color);
}

bool clock_time_out(Color color) { return clock_in_byoyomi(color) && clock_byoyomi_time_left(color) <= 0; }

void clock_print(Color color) {
    if (!clk.clock_on) return;

    std::fprintf(stderr, "clock: %s ", color == WHITE ? "White" : "Black");
    if (clock_time_out(color)) {
        std::fputs("TIME OUT! ", stderr);
    } else if (clock_in_byoyomi(color)) {
        int stones = 0;
        std::fputs("byoyomi", stderr);
        clock_print_time(clock_byoyomi_time_left(color, &stones));
        std::fprintf(stderr, "for %d stones.\n", stones);
    } else {
        clock_print_time(clock_time_left(color));
    }
    std::fputs("\n", stderr);
}

int clock_adapt_level(int present_level, Color color) {
    if (!clk.autolevel_on || clk.moveno < PREDICTION_SPAN) {
        clk.moves.back().level = clk.current_level = present_level;
        return present_level;
    }
    if (clock_time_left(color) < HURRY_LIMIT.of(clk.main_time)) {
        std::fputs("*** hurry limit reached:\n", stderr);
        clk.current_level = HURRIED_LEVEL;
        return HURRIED_LEVEL;
    }

    if (clk.moveno < middle_of_game()) follow_time_contract(color);
    if (clock_time_left(color) < KEEP_AHEAD_LIMIT.of(clk.main_time)) keep_ahead(color);
    clk.current_level = std::max<double>(std::min<double>(clk.current_level, max_level), min_level);

    clk.moves.back().level = clk.current_level;
    std::fprintf(stderr, "level %4.1f at move %d\n", clk.current_level, movenum);
    return static_cast<int>(clk.current_level);
}

void clock_write_autolevel_report(std::FILE* stream, Color color) {
    if (!clk.autolevel_on) return;
    if (stream != nullptr) {
        write_report(stream, color);
    } else if (std::FILE* file = std::fopen("autolevel.dat", "w")) {
        write_report(file, color);
        std::fclose(file);
    }
}

}  // namespace zorvik
