// The commands that play moves, in the game or on trial, and take them back.

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/movegen/examine.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {
namespace {

// Callers parse `pos` and `color` from these same arguments, so a failed parse must be answered
// first, before the two values are used.
gtp_reply play(GtpArguments& arguments, Point pos, Color color) {
    if (!arguments) return arguments.refusal();
    if (!is_legal(pos, color)) return gtp_reply_error(ILLEGAL_MOVE);
    commit_move(pos, color);
    return gtp_reply_ok();
}

/// The commands of protocol version 1 take any word that begins with "pass".
gtp_reply play_as(GtpArguments& arguments, Color color) {
    const bool passes = lower_case(arguments.rest()).starts_with("pass");
    // The vertex is parsed only when the word is no pass, and before play() starts, so play() sees
    // a failed parse in its first test.
    return play(arguments, passes ? PASS_MOVE : arguments.vertex(), color);
}

gtp_reply undo(int moves) {
    // Trial moves on the stack block an undo, and the order of the test matters: take_back_moves
    // is not even called then. The engine is reset only after moves have really been taken back.
    if (stackp > 0 || !take_back_moves(moves)) return gtp_reply_error("cannot undo");
    engine_reset();
    return gtp_reply_ok();
}

std::string recorded_move(int index) {
    return gtp_color_name(history_color[index]) + " " + gtp_vertex(history_move[index]);
}

}  // namespace

gtp_reply gtp_play(GtpArguments& arguments) {
    const auto [pos, color] = arguments.move_or_pass();
    return play(arguments, pos, color);
}

gtp_reply gtp_black(GtpArguments& arguments) { return play_as(arguments, BLACK); }

gtp_reply gtp_white(GtpArguments& arguments) { return play_as(arguments, WHITE); }

gtp_reply gtp_undo(GtpArguments&) { return undo(1); }

gtp_reply gtp_gg_undo(GtpArguments& arguments) {
    const int moves = arguments.scan(scan_int).value_or(1);
    // Without a number one move is taken back, as with gtp_undo. A negative number is refused here
    // and never reaches the history.
    return moves < 0 ? gtp_reply_error("can't undo a negative number of moves") : undo(moves);
}

gtp_reply gtp_last_move(GtpArguments&) {
    if (history_length == 0) return gtp_reply_error("no previous move known");
    return gtp_reply_ok(recorded_move(history_length - 1));
}

gtp_reply gtp_move_history(GtpArguments&) {
    std::string lines;
    // Runs from the newest move to the oldest; an empty history gives an empty reply, not an error
    // as in gtp_last_move.
    for (int index = history_length - 1; index >= 0; index--) lines += recorded_move(index) + "\n";
    return gtp_reply_lines(lines);
}

gtp_reply gtp_trymove(GtpArguments& arguments) {
    const auto [pos, color] = arguments.move_or_pass();
    if (!arguments) return arguments.refusal();
    // The move stays on the stack after the reply, until gtp_popgo removes it. Until then
    // run_command refuses the commands that are marked for a game position.
    return trymove(pos, color, "gtp_trymove") ? gtp_reply_ok() : gtp_reply_error(ILLEGAL_MOVE);
}

gtp_reply gtp_tryko(GtpArguments& arguments) {
    // Unlike gtp_trymove, this takes no pass, since the move has to be a stone on the board.
    const auto [pos, color] = arguments.move();
    if (!arguments) return arguments.refusal();
    return tryko(pos, color, "gtp_tryko") ? gtp_reply_ok() : gtp_reply_error(ILLEGAL_MOVE);
}

gtp_reply gtp_popgo(GtpArguments&) {
    // The test keeps popgo() from being called with no trial move to remove.
    if (stackp == 0) return gtp_reply_error("Stack empty.");
    popgo();
    return gtp_reply_ok();
}

gtp_reply gtp_dump_stack(GtpArguments&) {
    dump_stack();
    return gtp_reply_ok();
}

}  // namespace zorvik
