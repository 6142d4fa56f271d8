// The commands that read about groups: life and death, capturing races and combinations.

#include "engine/board/codes.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/life/combinations.h"
#include "engine/life/owl.h"
#include "engine/life/semeai.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "engine/reasons/saved_stones.h"
#include "frontends/gtp/answers.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {
namespace {

// Off until gtp_report_uncertainty turns it on, and then kept from one command to the next;
// reply_with_certainty reads it.
bool report_uncertainty_flag = false;

// The word is added only when the result is uncertain and the flag is on. With the flag off, an
// uncertain answer looks exactly like a certain one.
gtp_reply reply_with_certainty(const std::string& text, bool certain) {
    return gtp_reply_ok(certain || !report_uncertainty_flag ? text : text + " uncertain");
}

// Shared first step of the dragon readers below. They call it once their arguments are accepted
// and before they read, since the reading relies on the dragons of the current position.
void prepare_owl_reading() {
    silent_examine_position(STAGE_DRAGONS_NO_OWL);
    forget_results_if_tracing();
}

// `read` is any function that takes the target, a move, a certainty and a last pointer, which is
// null here. Attack and defense thus differ only in the function handed over.
gtp_reply read_dragon(GtpArguments& arguments, auto read) {
    const Point target = arguments.stone();
    if (!arguments) return arguments.refusal();
    prepare_owl_reading();
    Point move = NO_MOVE;
    // Starts as true, so a reader that leaves it untouched gets no remark about uncertainty.
    bool certain = true;
    const result_code result = read(target, &move, &certain, nullptr);
    return reply_with_certainty(gtp_result_and_move(result, move), certain);
}

gtp_reply read_threat(GtpArguments& arguments, auto read) {
    const Point target = arguments.stone();
    if (!arguments) return arguments.refusal();
    prepare_owl_reading();
    Point first = NO_MOVE;
    Point second = NO_MOVE;
    const result_code result = read(target, &first, &second);
    // A threat takes two moves in a row, so success names both points; on FAILS the second would
    // have no meaning and is left out.
    return gtp_reply_ok(gtp_result_and_move(result, first) +
                        (result == FAILS ? "" : " " + gtp_vertex(second)));
}

// The move comes first on the command line and in the call, the dragon second. The reply is a bare
// result, because the move is already known to the caller.
gtp_reply test_move(GtpArguments& arguments, auto test) {
    const Point move = arguments.empty_point();
    const Point target = arguments.stone(NOT_A_DRAGON);
    if (!arguments) return arguments.refusal();
    prepare_owl_reading();
    return gtp_reply_result(test(move, target, nullptr));
}

struct race {
    Point a;
    Point b;
};

// Both points are read before the colors are compared, and a failure is only recorded in the
// arguments. Callers must test them before they use the pair.
race racing_dragons(GtpArguments& arguments, const char* not_a_stone) {
    const Point a = arguments.stone(not_a_stone);
    const Point b = arguments.stone(not_a_stone);
    arguments.require(board[a] != board[b], "vertices must have different colors");
    return {a, b};
}

// Gives result_as_status the exact signature that race_reply expects of its `spell` pointer.
std::string race_status(result_code result) { return result_as_status(result); }

// The reply holds the result for the first dragon, the result for the second and then the move, in
// the order in which the dragons were given.
gtp_reply race_reply(const semeai_result& result, std::string (*spell)(result_code)) {
    const std::string text =
        spell(result.resulta) + " " + spell(result.resultb) + " " + gtp_vertex(result.move);
    return reply_with_certainty(text, result.certain);
}

gtp_reply read_race(GtpArguments& arguments, semeai_mode mode) {
    const auto [a, b] = racing_dragons(arguments, NOT_A_STONE);
    if (!arguments) return arguments.refusal();
    prepare_owl_reading();
    // The tactical mode spells its two results as statuses, the other mode as result codes; the
    // reading itself goes through the same function.
    return race_reply(owl_analyze_semeai(a, b, mode),
                      mode == SEMEAI_TACTICAL ? race_status : gtp_result_code);
}

/// Reading never plays a suicide, even where the game allows it.
bool can_be_tried(Point pos, Color color) { return is_legal(pos, color) && !move_is_suicide(pos, color); }

}  // namespace

gtp_reply gtp_report_uncertainty(GtpArguments& arguments) {
    // Only the beginning of the text counts, and case matters: "on" and "only" both switch the
    // flag on, while "ON" is refused. A refusal leaves the flag as it was.
    const bool on = arguments.rest().starts_with("on");
    if (!on && !arguments.rest().starts_with("off")) return gtp_reply_error("invalid argument");
    report_uncertainty_flag = on;
    return gtp_reply_ok();
}

gtp_reply gtp_owl_attack(GtpArguments& arguments) { return read_dragon(arguments, owl_attack); }

gtp_reply gtp_owl_defend(GtpArguments& arguments) { return read_dragon(arguments, owl_defend); }

gtp_reply gtp_owl_threaten_attack(GtpArguments& arguments) {
    return read_threat(arguments, owl_threaten_attack);
}

gtp_reply gtp_owl_threaten_defense(GtpArguments& arguments) {
    return read_threat(arguments, owl_threaten_defense);
}

gtp_reply gtp_owl_does_attack(GtpArguments& arguments) { return test_move(arguments, owl_does_attack); }

gtp_reply gtp_owl_does_defend(GtpArguments& arguments) { return test_move(arguments, owl_does_defend); }

gtp_reply gtp_owl_connection_defends(GtpArguments& arguments) {
    const Point move = arguments.empty_point();
    const Point a = arguments.vertex();
    const Point b = arguments.vertex();
    // Both vertices are read plainly and tested together, so one complaint serves for either of
    // them. The comparison of colors after it makes sense only for two stones.
    arguments.require(IS_STONE(board[a]) && IS_STONE(board[b]), NOT_A_DRAGON);
    arguments.require(board[a] == board[b], "dragon vertices must have the same color");
    if (!arguments) return arguments.refusal();
    prepare_owl_reading();
    return gtp_reply_result(owl_connection_defends(move, a, b));
}

gtp_reply gtp_owl_substantial(GtpArguments& arguments) {
    const Point str = arguments.stone();
    if (!arguments) return arguments.refusal();
    prepare_owl_reading();
    return gtp_reply_number(owl_substantial(str));
}

gtp_reply gtp_analyze_semeai(GtpArguments& arguments) { return read_race(arguments, SEMEAI_OWL); }

gtp_reply gtp_tactical_analyze_semeai(GtpArguments& arguments) {
    return read_race(arguments, SEMEAI_TACTICAL);
}

gtp_reply gtp_analyze_semeai_after_move(GtpArguments& arguments) {
    const auto [pos, color] = arguments.move();
    // The vertex is tested before the dragons are read, while the legality of the move is tested
    // after them, once the whole line has parsed and `pos` and `color` can be relied on.
    arguments.require(board[pos] == EMPTY, "move vertex is not empty");
    const auto [a, b] = racing_dragons(arguments, NOT_A_DRAGON);
    if (arguments) arguments.require(can_be_tried(pos, color), ILLEGAL_MOVE);
    if (!arguments) return arguments.refusal();
    prepare_owl_reading();
    // Results of this command are spelled as codes, as in the plain analysis and unlike the
    // tactical one.
    return race_reply(owl_analyze_semeai_after_move(pos, color, a, b), gtp_result_code);
}

gtp_reply gtp_combination_attack(GtpArguments& arguments) {
    const Color color = arguments.color();
    if (!arguments) return arguments.refusal();
    // Combinations need the full examination, not the shorter one that prepare_owl_reading makes.
    silent_examine_position(STAGE_FULL);
    Point move = NO_MOVE;
    // A nonzero return means that a combination exists. Only then is `move` printed; otherwise the
    // answer is a pass, so NO_MOVE never reaches the controller.
    const bool found = atari_atari(color, &move, nullptr, trace_level != 0) != 0;
    return gtp_reply_ok(gtp_vertex(found ? move : PASS_MOVE));
}

gtp_reply gtp_combination_defend(GtpArguments& arguments) {
    const Color color = arguments.color();
    if (!arguments) return arguments.refusal();
    silent_examine_position(STAGE_FULL);
    PointMarks defenses{};
    // The same search as in gtp_combination_attack, but asked for the marks of the defending
    // points instead of the attacking move. When there is nothing to defend against, the answer is
    // again a pass.
    if (atari_atari(color, nullptr, &defenses, trace_level != 0) == 0)
        return gtp_reply_ok(gtp_vertex(PASS_MOVE));
    return gtp_reply_ok(gtp_vertex_list(points_where([&](Point pos) { return defenses[pos] != 0; })));
}

gtp_reply gtp_aa_confirm_safety(GtpArguments& arguments) {
    const auto [pos, color] = arguments.move();
    // The size may be left out and then counts as 0. It is scanned before the legality test, so it
    // is read from the text right behind the move.
    const int min_size = arguments.scan(scan_int).value_or(0);
    if (arguments) arguments.require(can_be_tried(pos, color), ILLEGAL_MOVE);
    if (!arguments) return arguments.refusal();
    const ScopedValue no_shortcut(play_mirror_go, false);  // A mirror move comes without an analysis.
    genmove(color);  // Its reasons tell which stones the move is meant to save.
    Point defense = NO_MOVE;
    // The saved dragons and worms are looked up for `pos`, the move under test, which need not be
    // the one genmove would choose. They must be fetched after genmove, which produces the reasons
    // behind them.
    const bool safe =
        aa_confirm_safety(color, pos, &defense, min_size, get_saved_dragons(pos), get_saved_worms(pos));
    // A move that holds is answered with "1" alone. Otherwise the reply is "0" and the defending
    // point, such as "0 D4".
    return gtp_reply_ok(safe ? "1" : "0 " + gtp_vertex(defense));
}

}  // namespace zorvik
