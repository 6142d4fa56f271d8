// The commands that read about strings: captures, rescues, connections and cuts.
#include <array>

#include "engine/board/liberties.h"
#include "engine/reading/connections.h"
#include "engine/reading/depths.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/tactics.h"
#include "frontends/gtp/answers.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr const char* NOT_A_STRING = "string vertex must not be empty";
constexpr const char* COLORS_DIFFER = "vertices must have same color";

/// Answers with the result and the move of `read`, which takes `targets` and then the move as an output.
gtp_reply read_for_move(GtpArguments& arguments, auto read, const auto&... targets) {
    // Callers parse the targets while they build the call, so a bad vertex has already been
    // recorded when this test runs, and `read` never sees it.
    if (!arguments) return arguments.refusal();
    Point move = NO_MOVE;
    // The targets are spread out in front of the output: a single string gives read(str, &move), a
    // connection read(a, b, &move) and an area read(str, goal, &move).
    const result_code result = read(targets..., &move);
    return gtp_reply_ok(gtp_result_and_move(result, move));
}

// Answers with the result alone, as the functions passed here take two strings and give back no
// move.
gtp_reply read_two_strings(GtpArguments& arguments, auto read) {
    const Point a = arguments.stone(NOT_A_STRING);
    const Point b = arguments.stone(NOT_A_STRING);
    // Colors are compared only to record a complaint. Two vertices of the same string pass, since
    // nothing here asks for different ones.
    arguments.require(board[a] == board[b], COLORS_DIFFER);
    if (!arguments) return arguments.refusal();
    return gtp_reply_result(read(a, b));
}

// Reads the move first and the string second, and passes them on in that order. Unlike the dragon
// commands, it needs no examination of the position beforehand.
gtp_reply test_move(GtpArguments& arguments, auto test) {
    const Point move = arguments.empty_point();
    const Point str = arguments.stone(NOT_A_STRING);
    if (!arguments) return arguments.refusal();
    forget_results_if_tracing();
    return gtp_reply_result(test(move, str));
}

// Two vertices are taken as they are and then tested together, so that a single complaint covers
// an empty point at either end. The refusal itself is left to read_for_move.
gtp_reply read_connection(GtpArguments& arguments, auto read) {
    const Point a = arguments.vertex();
    const Point b = arguments.vertex();
    arguments.require(IS_STONE(board[a]) && IS_STONE(board[b]), NOT_A_STONE);
    arguments.require(board[a] == board[b], COLORS_DIFFER);
    return read_for_move(arguments, read, a, b);
}

gtp_reply read_area(GtpArguments& arguments, auto read) {
    const Point str = arguments.vertex();
    // The area takes up the rest of the arguments after the string, up to MAX_POINTS points, and
    // becomes the marks of the goal. The string is tested after it, but before any reading starts.
    const PointMarks goal = arguments.area(MAX_POINTS);
    arguments.require(IS_STONE(board[str]), NOT_A_STONE);
    return read_for_move(arguments, read, str, goal);
}

}  // namespace

// The stone is parsed before read_for_move begins, although both stand in one expression, because
// arguments are evaluated before the function's body.
gtp_reply gtp_attack(GtpArguments& arguments) { return read_for_move(arguments, attack, arguments.stone()); }

gtp_reply gtp_defend(GtpArguments& arguments) {
    return read_for_move(arguments, find_defense, arguments.stone());
}

gtp_reply gtp_ladder_attack(GtpArguments& arguments) {
    const Point str = arguments.stone();
    // Liberties can be counted only for a real stone, hence the test of the arguments first. The
    // ladder reader is meant for strings with exactly 2 liberties; 1 or 3 are refused.
    if (arguments) arguments.require(countlib(str) == 2, "string must have exactly 2 liberties");
    return read_for_move(arguments, simple_ladder, str);
}

gtp_reply gtp_attack_either(GtpArguments& arguments) { return read_two_strings(arguments, attack_either); }

gtp_reply gtp_defend_both(GtpArguments& arguments) { return read_two_strings(arguments, defend_both); }

gtp_reply gtp_does_attack(GtpArguments& arguments) { return test_move(arguments, does_attack); }

gtp_reply gtp_does_defend(GtpArguments& arguments) {
    // does_defend answers yes or no, while test_move replies with a result code, so the lambda
    // turns yes into WIN and no into FAILS.
    return test_move(arguments, [](Point move, Point str) { return does_defend(move, str) ? WIN : FAILS; });
}

gtp_reply gtp_connect(GtpArguments& arguments) { return read_connection(arguments, string_connect); }

gtp_reply gtp_disconnect(GtpArguments& arguments) { return read_connection(arguments, disconnect); }

gtp_reply gtp_break_in(GtpArguments& arguments) { return read_area(arguments, break_in); }

gtp_reply gtp_block_off(GtpArguments& arguments) { return read_area(arguments, block_off); }

gtp_reply gtp_increase_depths(GtpArguments&) {
    increase_depths();
    return gtp_reply_ok();
}

gtp_reply gtp_decrease_depths(GtpArguments&) {
    decrease_depths();
    return gtp_reply_ok();
}

gtp_reply gtp_tune_move_ordering(GtpArguments& arguments) {
    const std::string complaint =
        format_text("incorrect arguments, expected %d integers", MOVE_ORDERING_PARAMETERS);
    std::array<int, MOVE_ORDERING_PARAMETERS> parameters{};
    // The loop runs to its end even after a bad or missing integer; the failure stays recorded in
    // the arguments and is answered below.
    for (int& parameter : parameters) parameter = arguments.integer(complaint);
    if (!arguments) return arguments.refusal();
    // The set is handed over whole or not at all, so a line with too few numbers leaves the
    // present ordering in force.
    tune_move_ordering(parameters);
    return gtp_reply_ok();
}

}  // namespace zorvik
