// The properties that name points of the board: moves, set-up stones and markup.
#pragma once

#include <string>
#include <string_view>

#include "sgf/node.h"

namespace zorvik {

enum sgf_color { SGF_NO_COLOR, SGF_WHITE, SGF_BLACK };

/// A point, counted from 0 at the top left corner.
struct sgf_point {
    int row;
    int column;

    bool operator==(const sgf_point&) const = default;
};

/// A coordinate that is missing or lies beyond the board.
inline constexpr int SGF_OFF_BOARD = -1;
inline constexpr sgf_point SGF_PASS = {SGF_OFF_BOARD, SGF_OFF_BOARD};

/// Two small letters, the column first; empty for a pass.
std::string sgf_point_text(sgf_point point);

/// The point that a value names. Both "" and "tt" are a pass; "az" is neither a pass nor on the board.
sgf_point sgf_value_point(const sgf_property& property, int board_size);

/// Whether both coordinates are on the board.
constexpr bool sgf_is_on_board(sgf_point point) {
    return point.row != SGF_OFF_BOARD && point.column != SGF_OFF_BOARD;
}

/// Adds a node with the move as the new main line below `node`, and returns it.
sgf_node& sgf_add_move_child(sgf_node& node, sgf_color color, sgf_point point);

/// Adds a node with the move as the last variation below `node`, and returns it.
sgf_node& sgf_add_move_variation(sgf_node& node, sgf_color color, sgf_point point);

/// Adds a set-up stone.
void sgf_add_stone(sgf_node& node, sgf_color color, sgf_point point);

// Comments and markup.

void sgf_add_comment(sgf_node& node, std::string_view text);
void sgf_add_circle(sgf_node& node, sgf_point point);
void sgf_add_triangle(sgf_node& node, sgf_point point);
void sgf_add_mark(sgf_node& node, sgf_point point);
/// A label keeps its whole text or number, however long.
void sgf_add_label(sgf_node& node, std::string_view text, sgf_point point);
void sgf_add_label_int(sgf_node& node, int number, sgf_point point);

/// The colour that a B or W property moves; `SGF_NO_COLOR` for any other property.
sgf_color sgf_move_color(const sgf_property& property);

/// The node's first B or W property, or null.
const sgf_property* sgf_node_move(const sgf_node& node);

/// Whether the node's move is a pass.
bool sgf_node_is_pass(const sgf_node& node, int board_size);

/// Whether the node marks a point or passes judgement on its move.
bool sgf_node_has_markup(const sgf_node& node);

}  // namespace zorvik
