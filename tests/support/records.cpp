/*
 * Turns a drawing into a game record on disk and reduces a record to the moves of its main line.
 * Writing goes through set_up_board, so it also replaces the current global position.
 */
#include "tests/support/records.h"

#include "engine/board/position.h"
#include "engine/board/sgf_coordinates.h"
#include "sgf/reader.h"
#include "tests/support/diagram.h"
#include "tests/support/program.h"

namespace zorvik {

void write_position(const std::string& filename, std::string_view diagram, std::string_view properties) {
    set_up_board(diagram);
    std::string text = "(;SZ[" + std::to_string(board_size) + "]";
    for (const Point pos : board_points()) {
        if (IS_STONE(board[pos]))
            text += (board[pos] == BLACK ? "AB[" : "AW[") + sgf_point_text(to_sgf_point(pos)) + "]";
    }
    // The bracket closes after the properties, so these may add nodes: ";B[ee]" becomes a move
    // after the root.
    write_file(filename, text + std::string(properties) + ")");
}

std::string main_line(const std::string& filename) {
    const std::unique_ptr<sgf_node> root = sgf_read_file(filename);
    if (!root) return "unreadable";
    std::string moves;
    // Follows first children only, so other variations are left out; nodes without a move add
    // nothing.
    for (const sgf_node* node = root.get(); node; node = node->first_child.get()) {
        if (const sgf_property* move = sgf_node_move(*node)) moves += move->name + "[" + move->value + "] ";
    }
    return moves;
}

}  // namespace zorvik
