/*
 * Keeps a game record together with a current position, last_node, and edits the record there. A
 * null last_node means that no position has been chosen: sgf_tree_last_node then falls back to the
 * end of the main line. Added moves and variations become the new position, whereas comments,
 * stones and markup leave it where it is. A tree needs a root, from sgf_tree_create_header or
 * sgf_tree_read_file, before it is walked or edited.
 */
#include "sgf/tree.h"

#include "port/process.h"
#include "sgf/reader.h"

namespace zorvik {
namespace {

sgf_node& root_of(const sgf_tree& tree) {
    require(tree.root_node != nullptr);
    return *tree.root_node;
}

}  // namespace

void sgf_tree_clear(sgf_tree& tree) { tree = {}; }

void sgf_tree_create_header(sgf_tree& tree, int board_size, float komi) {
    tree.root_node = sgf_node_new_header(board_size, komi);
    // The position has to be set anew along with the root, as the old one pointed into the tree
    // just replaced.
    tree.last_node = tree.root_node.get();
}

bool sgf_tree_read_file(sgf_tree& tree, const std::string& filename) {
    std::unique_ptr<sgf_node> root = sgf_read_file(filename);
    if (!root) return false;
    // The tree is touched only after a successful read, so a failed one leaves the former game and
    // position intact.
    tree = {std::move(root), nullptr};
    return true;
}

sgf_node& sgf_tree_last_node(const sgf_tree& tree) {
    if (tree.last_node) return *tree.last_node;
    sgf_node* node = &root_of(tree);
    while (node->first_child) node = node->first_child.get();
    return *node;
}

bool sgf_tree_forward(sgf_tree& tree) {
    // Without a position the first step leads to the root itself, not to its child. At the end of
    // a line the position stays put.
    sgf_node* next = tree.last_node ? tree.last_node->first_child.get() : &root_of(tree);
    if (next) tree.last_node = next;
    return next != nullptr;
}

bool sgf_tree_back(sgf_tree& tree) {
    // Without a position, stepping back lands on the last node of the main line. From the root it
    // returns false and stays there.
    sgf_node* previous = tree.last_node ? tree.last_node->parent_node : &sgf_tree_last_node(tree);
    if (previous) tree.last_node = previous;
    return previous != nullptr;
}

void sgf_tree_add_play(sgf_tree& tree, sgf_color color, sgf_point point) {
    tree.last_node = &sgf_add_move_child(sgf_tree_last_node(tree), color, point);
}

void sgf_tree_add_play_variation(sgf_tree& tree, sgf_color color, sgf_point point) {
    tree.last_node = &sgf_add_move_variation(sgf_tree_last_node(tree), color, point);
}

void sgf_tree_add_variation(sgf_tree& tree) {
    // The current node must not be the root, which has no parent to hold a sibling.
    tree.last_node = &sgf_node_add_sibling(sgf_tree_last_node(tree));
}

void sgf_tree_add_variation_first(sgf_tree& tree) {
    tree.last_node = &sgf_node_prepend_sibling(sgf_tree_last_node(tree));
}

void sgf_tree_add_comment(sgf_tree& tree, std::string_view text) {
    sgf_add_comment(sgf_tree_last_node(tree), text);
}

void sgf_tree_add_stone(sgf_tree& tree, sgf_color color, sgf_point point) {
    sgf_add_stone(sgf_tree_last_node(tree), color, point);
}

void sgf_tree_add_label_text(sgf_tree& tree, sgf_point point, std::string_view text) {
    sgf_add_label(sgf_tree_last_node(tree), text, point);
}

void sgf_tree_add_label_char(sgf_tree& tree, sgf_point point, char character) {
    // The view covers a local variable, which is enough because sgf_add_label copies the text
    // before returning.
    sgf_tree_add_label_text(tree, point, std::string_view(&character, 1));
}

void sgf_tree_add_label_number(sgf_tree& tree, sgf_point point, int number) {
    sgf_add_label_int(sgf_tree_last_node(tree), number, point);
}

void sgf_tree_add_triangle(sgf_tree& tree, sgf_point point) {
    sgf_add_triangle(sgf_tree_last_node(tree), point);
}

void sgf_tree_add_circle(sgf_tree& tree, sgf_point point) { sgf_add_circle(sgf_tree_last_node(tree), point); }

void sgf_tree_add_mark(sgf_tree& tree, sgf_point point) { sgf_add_mark(sgf_tree_last_node(tree), point); }

void sgf_tree_set_result(sgf_tree& tree, float score, sgf_overwrite overwrite) {
    // The result belongs to the root, wherever the position is.
    sgf_set_result(root_of(tree), score, overwrite);
}

}  // namespace zorvik
