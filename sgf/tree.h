// A game record together with a cursor that stands for the current position in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sgf/header.h"
#include "sgf/node.h"
#include "sgf/points.h"

namespace zorvik {

struct sgf_tree {
    /// The record, or null when there is none.
    std::unique_ptr<sgf_node> root_node;
    /// The current position. Null stands for the end of the main line, and a walk from there starts anew.
    sgf_node* last_node = nullptr;
};

/// Frees the record.
void sgf_tree_clear(sgf_tree& tree);

/// Replaces the record by a new root with the board size and komi, and puts the cursor on it.
void sgf_tree_create_header(sgf_tree& tree, int board_size, float komi);

/// Replaces the record by the one in the file; if that cannot be read, leaves the tree as it was.
bool sgf_tree_read_file(sgf_tree& tree, const std::string& filename);

// Everything below requires a record.

/// The node of the current position.
sgf_node& sgf_tree_last_node(const sgf_tree& tree);

/// Steps to the first child, or to the root when the cursor is null. False at the end of the line.
bool sgf_tree_forward(sgf_tree& tree);

/// Steps to the parent, or to the end of the main line when the cursor is null. False at the root.
bool sgf_tree_back(sgf_tree& tree);

/// Makes the move the main line from the current position, and steps to it.
void sgf_tree_add_play(sgf_tree& tree, sgf_color color, sgf_point point);

/// Adds the move as the last variation from the current position, and steps to it.
void sgf_tree_add_play_variation(sgf_tree& tree, sgf_color color, sgf_point point);

/// Adds an empty node as the last alternative to the current one, and steps to it.
void sgf_tree_add_variation(sgf_tree& tree);

/// Adds an empty node as the first alternative to the current one, and steps to it.
void sgf_tree_add_variation_first(sgf_tree& tree);

/// Comments on the current position.
void sgf_tree_add_comment(sgf_tree& tree, std::string_view text);

// Set-up stones and markup at the current position.

void sgf_tree_add_stone(sgf_tree& tree, sgf_color color, sgf_point point);
void sgf_tree_add_label_text(sgf_tree& tree, sgf_point point, std::string_view text);
void sgf_tree_add_label_char(sgf_tree& tree, sgf_point point, char character);
void sgf_tree_add_label_number(sgf_tree& tree, sgf_point point, int number);
void sgf_tree_add_triangle(sgf_tree& tree, sgf_point point);
void sgf_tree_add_circle(sgf_tree& tree, sgf_point point);
void sgf_tree_add_mark(sgf_tree& tree, sgf_point point);

/// Sets the game's result; see `sgf_set_result`.
void sgf_tree_set_result(sgf_tree& tree, float score, sgf_overwrite overwrite);

}  // namespace zorvik
