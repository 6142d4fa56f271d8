/*
 * The readers take their piece off the front of the unread text and hand the result to one shared
 * check, which records a complaint when nothing fitting was found. Reading goes on after a refusal
 * with value-initialized results, so board lookups below may run on a default point. The readers
 * of stones, empty points and moves are built from the simpler ones and add a condition of their
 * own.
 */
#include "frontends/gtp/arguments.h"

#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {

void GtpArguments::require(bool condition, std::string_view complaint) {
    // Later complaints are dropped: a bad vertex that then also fails the stone test is still
    // reported as a bad vertex.
    if (!condition && !complaint_) complaint_ = complaint;
}

Color GtpArguments::color() { return required(gtp_parse_color(rest_), "invalid color"); }

int GtpArguments::integer(std::string_view complaint) { return required(scan_int(rest_), complaint); }

// As C reads "%f", hexadecimal numbers such as 0x10 included. Infinity and NaN are refused: no score could
// be counted with them.
float GtpArguments::number(std::string_view complaint) { return required(scan_c_float(rest_), complaint); }

std::string GtpArguments::word(std::string_view complaint) {
    require(!at_end(), complaint);
    return std::string(scan_word(rest_));
}

Point GtpArguments::vertex(std::string_view complaint) {
    return required(gtp_parse_vertex(rest_), complaint);
}

Point GtpArguments::stone(std::string_view complaint) {
    // Read with the default complaint, so the caller's text is used only for a readable point that
    // holds no stone.
    const Point pos = vertex();
    require(IS_STONE(board[pos]), complaint);
    return pos;
}

Point GtpArguments::empty_point(std::string_view complaint) {
    const Point pos = vertex();
    require(board[pos] == EMPTY, complaint);
    return pos;
}

colored_move GtpArguments::move(std::string_view complaint) {
    const colored_move move = move_or_pass(complaint);
    require(move.pos != PASS_MOVE, complaint);
    return move;
}

colored_move GtpArguments::move_or_pass(std::string_view complaint) {
    // The colour needs a statement of its own. Braces evaluate from left to right, and `pos` comes
    // first in the result although it comes second in the text.
    const Color color = required(gtp_parse_color(rest_), complaint);
    return {required(gtp_parse_vertex_or_pass(rest_), complaint), color};
}

PointMarks GtpArguments::area(int most) {
    PointMarks marks{};
    // A repeated point counts towards `most` again. With `most` at 2, "C3 C3 D4" marks one point
    // and leaves D4 unread.
    for (int points = 0; points < most && *this && !at_end(); ++points) marks[vertex()] = 1;
    return marks;
}

std::string_view GtpArguments::optional_word() { return scan_word(rest_); }

bool GtpArguments::at_end() const { return skip_white_space(rest_).empty(); }

}  // namespace zorvik
