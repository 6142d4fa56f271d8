// The commands that look at the board: stones, liberties, legality and prisoners.

#include "engine/board/drawing.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/vertices.h"

namespace zorvik {

gtp_reply gtp_showboard(GtpArguments&) { return gtp_reply_ok("\n" + plain_board_text()); }

// Works for any point, since an empty one has a colour name to report too.
gtp_reply gtp_color(GtpArguments& arguments) {
    const Point pos = arguments.vertex();
    if (!arguments) return arguments.refusal();
    return gtp_reply_ok(gtp_color_name(board[pos]));
}

gtp_reply gtp_list_stones(GtpArguments& arguments) {
    const Color color = arguments.color();
    if (!arguments) return arguments.refusal();
    // The colour is compared with the board directly, so the list needs no analysis of the
    // position.
    return gtp_reply_ok(gtp_vertex_list(points_where([&](Point pos) { return board[pos] == color; })));
}

gtp_reply gtp_countlib(GtpArguments& arguments) {
    // The stone test comes first because liberties are counted for the string at this point, and
    // an empty point has none.
    const Point str = arguments.stone();
    if (!arguments) return arguments.refusal();
    return gtp_reply_number(countlib(str));
}

gtp_reply gtp_findlib(GtpArguments& arguments) {
    const Point str = arguments.stone();
    if (!arguments) return arguments.refusal();
    return gtp_reply_ok(gtp_vertex_list(findlib(str)));
}

gtp_reply gtp_accuratelib(GtpArguments& arguments) {
    // A pass is refused here already. If the reading fails, the lookup on the next line still
    // happens, but its complaint cannot replace the first one.
    const auto [pos, color] = arguments.move();
    arguments.require(board[pos] == EMPTY, "vertex must be empty");
    if (!arguments) return arguments.refusal();
    PointList liberties;
    // The points come back through the list, and the returned value is not used. MAX_LIBERTIES is
    // the limit passed for the search.
    accuratelib(pos, color, MAX_LIBERTIES, &liberties);
    return gtp_reply_ok(gtp_vertex_list(liberties));
}

gtp_reply gtp_is_legal(GtpArguments& arguments) {
    const auto [pos, color] = arguments.move_or_pass();
    if (!arguments) return arguments.refusal();
    // An illegal move is an answer and not a failure: the command succeeds and the number carries
    // the verdict.
    return gtp_reply_number(is_legal(pos, color));
}

gtp_reply gtp_all_legal(GtpArguments& arguments) {
    const Color color = arguments.color();
    if (!arguments) return arguments.refusal();
    // Legality is asked for the one colour given, so the same point may be listed for one side and
    // missing for the other.
    return gtp_reply_ok(gtp_vertex_list(points_where([&](Point pos) { return is_legal(pos, color); })));
}

gtp_reply gtp_captures(GtpArguments& arguments) {
    const Color color = arguments.color();
    if (!arguments) return arguments.refusal();
    // The counters are kept by the side that captured: black as argument gives the stones that
    // black has taken, not those it has lost.
    return gtp_reply_number(color == BLACK ? captured_by_black : captured_by_white);
}

}  // namespace zorvik
