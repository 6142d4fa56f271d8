/*
 * Turns the controller's words for colours and points into engine values and back. The parsers
 * advance the caller's view only once an item is accepted, so a failed try leaves the text in
 * place for the next one. Points are rotated by gtp_board_orientation on the way in and rotated
 * back on the way out.
 */
#include "frontends/gtp/vertices.h"

#include <algorithm>
#include <vector>

#include "engine/board/symmetry.h"
#include "engine/board/vertex.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// Takes the next word off `text` if it is `name` in any case.
bool scan_name(std::string_view& text, std::string_view name) {
    std::string_view rest = text;
    if (lower_case(scan_word(rest)) != name) return false;
    text = rest;
    return true;
}

}  // namespace

std::optional<Color> gtp_parse_color(std::string_view& text) {
    if (scan_name(text, "b") || scan_name(text, "black")) return BLACK;
    if (scan_name(text, "w") || scan_name(text, "white")) return WHITE;
    return std::nullopt;
}

std::optional<Point> gtp_parse_vertex(std::string_view& text) {
    constexpr std::string_view COLUMN_LETTERS = "abcdefghjklmnopqrst";
    std::string_view rest = text;
    // Cutting the letters to the board's size refuses columns beyond its edge: at size 9 the last
    // one is j, as i is skipped. Rows count from the top, so D4 at size 19 is row 15, column 3.
    const std::size_t column = COLUMN_LETTERS.substr(0, board_size).find(lower_case(scan_word(rest, 1)));
    const int number = scan_int(rest).value_or(0);
    if (column == std::string_view::npos || number < 1 || number > board_size) return std::nullopt;
    text = rest;
    const Point pos = point_at(board_size - number, static_cast<int>(column));
    return rotate_coordinates(pos, board_size, gtp_board_orientation);
}

std::optional<Point> gtp_parse_vertex_or_pass(std::string_view& text) {
    return scan_name(text, "pass") ? PASS_MOVE : gtp_parse_vertex(text);
}

std::string gtp_color_name(Color color) { return color_name(IS_STONE(color) ? color : EMPTY); }

std::string gtp_vertex(Point pos) {
    if (pos == PASS_MOVE) return "PASS";
    if (!ON_BOARD1(pos)) return "??";
    return location_string(inverse_rotate_coordinates(pos, board_size, gtp_board_orientation));
}

std::string gtp_vertex_list(std::span<const Point> points) {
    // The span is read-only, so the sort needs a copy.
    std::vector<Point> sorted(points.begin(), points.end());
    std::ranges::sort(sorted);
    std::string text;
    for (const Point pos : sorted) text += (text.empty() ? "" : " ") + gtp_vertex(pos);
    return text;
}

}  // namespace zorvik
