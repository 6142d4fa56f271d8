/*
 * Translates between board points and their two-letter text, and adds or recognises the properties
 * that carry them. Writing goes through sgf_point_text into sgf_property_add; reading goes through
 * sgf_value_point, which needs the board size to tell a point from a pass. The move functions
 * first create a child node and then put the move in it, while stones and markup go into the node
 * given.
 */
#include "sgf/points.h"

#include <algorithm>

#include "port/text.h"

namespace zorvik {
namespace {

int coordinate(char letter, int board_size) {
    // On a board of 19, 's' gives 18 and is kept, while 't' gives 19 and becomes SGF_OFF_BOARD.
    const int index = letter - 'a';
    return index >= 0 && index < board_size ? index : SGF_OFF_BOARD;
}

sgf_node& with_move(sgf_node& node, sgf_color color, sgf_point point) {
    sgf_property_add(node, color == SGF_BLACK ? "B" : "W", sgf_point_text(point));
    return node;
}

}  // namespace

std::string sgf_point_text(sgf_point point) {
    if (point == SGF_PASS) return "";
    // Row 3, column 15 becomes "pd". Both coordinates must be real ones here, since only a full
    // SGF_PASS is caught above.
    return {static_cast<char>('a' + point.column), static_cast<char>('a' + point.row)};
}

sgf_point sgf_value_point(const sgf_property& property, int board_size) {
    if (property.value.size() < 2) return SGF_PASS;
    // Capitals name the same points as small letters, and anything after the second character is
    // ignored.
    const std::string letters = lower_case(property.value.substr(0, 2));
    return {.row = coordinate(letters[1], board_size), .column = coordinate(letters[0], board_size)};
}

sgf_node& sgf_add_move_child(sgf_node& node, sgf_color color, sgf_point point) {
    return with_move(sgf_node_prepend_child(node), color, point);
}

sgf_node& sgf_add_move_variation(sgf_node& node, sgf_color color, sgf_point point) {
    return with_move(sgf_node_add_child(node), color, point);
}

void sgf_add_stone(sgf_node& node, sgf_color color, sgf_point point) {
    sgf_property_add(node, color == SGF_BLACK ? "AB" : "AW", sgf_point_text(point));
}

void sgf_add_comment(sgf_node& node, std::string_view text) { sgf_property_add(node, "C", text); }

void sgf_add_circle(sgf_node& node, sgf_point point) { sgf_property_add(node, "CR", sgf_point_text(point)); }

void sgf_add_triangle(sgf_node& node, sgf_point point) {
    sgf_property_add(node, "TR", sgf_point_text(point));
}

void sgf_add_mark(sgf_node& node, sgf_point point) { sgf_property_add(node, "MA", sgf_point_text(point)); }

void sgf_add_label(sgf_node& node, std::string_view text, sgf_point point) {
    // The label "bc" on point aa is stored as "aa:bc", which looks like a rectangle; it stays
    // whole because LB is not among the names that sgf_property_add expands.
    sgf_property_add(node, "LB", sgf_point_text(point) + ":" + std::string(text));
}

void sgf_add_label_int(sgf_node& node, int number, sgf_point point) {
    sgf_add_label(node, std::to_string(number), point);
}

sgf_color sgf_move_color(const sgf_property& property) {
    if (property.name == "B") return SGF_BLACK;
    return property.name == "W" ? SGF_WHITE : SGF_NO_COLOR;
}

const sgf_property* sgf_node_move(const sgf_node& node) {
    for (const sgf_property& property : node.properties) {
        if (sgf_move_color(property) != SGF_NO_COLOR) return &property;
    }
    return nullptr;
}

bool sgf_node_is_pass(const sgf_node& node, int board_size) {
    const sgf_property* move = sgf_node_move(node);
    // A node without a move is no pass. The board size matters: "tt" is a pass on 19 lines but a
    // point on 21.
    return move && sgf_value_point(*move, board_size) == SGF_PASS;
}

bool sgf_node_has_markup(const sgf_node& node) {
    constexpr std::string_view MARKUP_NAMES[] = {"MA", "TE", "BM", "SQ", "CR", "TR", "DO", "IT"};
    return std::ranges::any_of(MARKUP_NAMES, [&](auto name) { return sgf_has_property(node, name); });
}

}  // namespace zorvik
