// The commands that have the engine choose a move, and say how much time it may take.
#include <algorithm>
#include <climits>

#include "engine/board/game.h"
#include "engine/board/random.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/genmove.h"
#include "engine/reading/depths.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/time_control.h"
#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr const char* MOVES_ON_TRIAL = "genmove cannot be called when stackp > 0";

/// Analysis commands use one seed unless they are given another, so that a test always gets the same answer.
constexpr int ANALYSIS_SEED = 0;

void shift_level(std::int64_t offset) {
    // The sum is formed in 64 bits and then clamped, since an int could overflow: a level of
    // INT_MAX with an offset of 5 stays at INT_MAX.
    level = static_cast<int>(std::clamp<std::int64_t>(level + offset, INT_MIN, INT_MAX));
}

/// The level is shifted back, not restored: the engine's own clock may have changed it meanwhile.
Point genmove_by_clock(Color color, bool* resign = nullptr) {
    // With level 10 and offset -2 the move is chosen at 8. If the engine's clock lowers that to 7
    // on the way, shifting back gives 9, so its change of -1 survives.
    shift_level(gtp_level_offset);
    const Point move = genmove(color, nullptr, resign);
    shift_level(-gtp_level_offset);
    return move;
}

gtp_reply play_and_announce(Point move, Color color) {
    // This is what separates playing from suggesting: the move goes onto the board before it is
    // announced.
    commit_move(move, color);
    return gtp_reply_ok(gtp_vertex(move));
}

gtp_reply genmove_as(Color color) {
    // Uses the level as it stands, without the clock's offset, and passes no place for a
    // resignation, so the reply is a move.
    return stackp > 0 ? gtp_reply_error(MOVES_ON_TRIAL) : play_and_announce(genmove(color), color);
}

gtp_reply suggest_move(GtpArguments& arguments, Color color, int seed) {
    arguments.require(stackp == 0, MOVES_ON_TRIAL);
    if (!arguments) return arguments.refusal();
    // Named so that it lives until the function returns. An unnamed temporary would be gone before
    // the move is chosen on the next line.
    const ScopedSeed scoped_seed(seed);
    return gtp_reply_ok(gtp_vertex(plain_genmove(color)));
}

}  // namespace

gtp_reply gtp_genmove(GtpArguments& arguments) {
    const Color color = arguments.color();
    arguments.require(stackp == 0, MOVES_ON_TRIAL);
    if (!arguments) return arguments.refusal();
    // Runs after the refusal, so that a rejected command leaves the level alone, and before
    // genmove_by_clock, which reads the offset.
    gtp_adjust_level(color);
    bool resign = false;
    const Point move = genmove_by_clock(color, &resign);
    // When the engine resigns, the move it returned is neither played nor shown.
    return resign ? gtp_reply_ok("resign") : play_and_announce(move, color);
}

gtp_reply gtp_genmove_black(GtpArguments&) { return genmove_as(BLACK); }

gtp_reply gtp_genmove_white(GtpArguments&) { return genmove_as(WHITE); }

gtp_reply gtp_kgs_genmove_cleanup(GtpArguments& arguments) {
    const Color color = arguments.color();
    arguments.require(stackp == 0, "kgs-genmove_cleanup cannot be called when stackp > 0");
    if (!arguments) return arguments.refusal();
    // Holds for this one choice of a move, and the old value comes back when the function returns.
    const ScopedValue cleanup(capture_all_dead, true);
    return play_and_announce(genmove_by_clock(color), color);
}

gtp_reply gtp_reg_genmove(GtpArguments& arguments) {
    // The colour is read while the call is being prepared, so a bad one has already been noted
    // when suggest_move tests the arguments.
    return suggest_move(arguments, arguments.color(), ANALYSIS_SEED);
}

gtp_reply gtp_gg_genmove(GtpArguments& arguments) {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and the seed could otherwise be scanned before the colour.
    const Color color = arguments.color();
    // A seed that is missing or does not scan is no error; the usual analysis seed takes its
    // place.
    return suggest_move(arguments, color, arguments.scan(scan_32_bits).value_or(ANALYSIS_SEED));
}

gtp_reply gtp_restricted_genmove(GtpArguments& arguments) {
    const Color color = arguments.color();
    // Needed because area() accepts an empty list and would return no marks without complaint.
    arguments.require(!arguments.at_end(), "no allowed vertex");
    const PointMarks allowed = arguments.area();
    arguments.require(stackp == 0, MOVES_ON_TRIAL);
    if (!arguments) return arguments.refusal();
    const ScopedSeed seed(ANALYSIS_SEED);
    return gtp_reply_ok(gtp_vertex(genmove_restricted(color, allowed)));
}

gtp_reply gtp_level(GtpArguments& arguments) {
    const int new_level = arguments.integer("level not an integer");
    if (!arguments) return arguments.refusal();
    level = new_level;
    // An offset left from before would be added to the new level when a move is next chosen by the
    // clock.
    gtp_level_offset = 0;
    return gtp_reply_ok();
}

gtp_reply gtp_time_settings(GtpArguments& arguments) {
    constexpr const char* COMPLAINT = "not three integers";
    // Read although unused, because the arguments come in order: from "300 30 5" this takes the
    // 300, so that 30 and 5 become the byo-yomi time and stones.
    [[maybe_unused]] const int main_time = arguments.integer(COMPLAINT);  // time_left will tell.
    const int byo_yomi_time = arguments.integer(COMPLAINT);
    const int byo_yomi_stones = arguments.integer(COMPLAINT);
    if (!arguments) return arguments.refusal();
    gtp_set_byo_yomi(byo_yomi_time, byo_yomi_stones);
    return gtp_reply_ok();
}

gtp_reply gtp_time_left(GtpArguments& arguments) {
    constexpr const char* COMPLAINT = "time and stones not two integers";
    const Color color = arguments.color();
    // Time and stones share one complaint, while a bad colour is reported in its own words.
    const int time = arguments.integer(COMPLAINT);
    const int stones = arguments.integer(COMPLAINT);
    if (!arguments) return arguments.refusal();
    gtp_note_time_left(color, time, stones);
    return gtp_reply_ok();
}

}  // namespace zorvik
