/*
 * Turns the engine's position, moves and analysis into SGF nodes, and writes the trees to files.
 * It serves three kinds of tree: a record made afresh from the present position, a trace that is
 * open between `sgf_dump_begin` and `sgf_dump_end`, and the game record, which gains moves and
 * notes as play goes on.
 */
#include "engine/interface/sgf_output.h"

#include "engine/board/check.h"
#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/position.h"
#include "engine/board/random.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/symmetry.h"
#include "engine/movegen/move_value_map.h"
#include "engine/reading/depths.h"
#include "engine/records/dragon_data.h"
#include "port/text.h"
#include "port/version.h"
#include "sgf/writer.h"

namespace zorvik {
namespace {

// It outlives `sgf_dump_begin` because `sgf_dumptree` points to it until the trace is ended.
sgf_tree trace_tree;

void add_stones(sgf_node& node, Color color) {
    for (const Point pos : board_points()) {
        if (board[pos] == color) sgf_add_stone(node, to_sgf_color(color), to_sgf_point(pos));
    }
}

void add_turn(sgf_node& node, Color to_move) {
    sgf_property_add(node, "PL", to_move == WHITE ? "W" : "B");
    // The ko has no property of its own. Its point is among the illegal ones listed here, and
    // loading finds the ko again from them.
    for (const Point pos : board_points()) {
        if (board[pos] == EMPTY && !is_legal(pos, to_move)) {
            sgf_property_add(node, "IL", sgf_point_text(to_sgf_point(pos)));
        }
    }
}

sgf_point recorded_point(Point pos, int orientation) {
    // The engine may play on a turned board. Undoing the turn puts the move where the record,
    // which is loaded with the opposite rotation, expects it.
    return to_sgf_point(inverse_rotate_coordinates(pos, board_size, orientation));
}

void label_dragon(sgf_node& node, Point pos, sgf_point place) {
    if (dragon[pos].crude_status == DEAD) sgf_add_label(node, "X", place);
    if (dragon[pos].crude_status == CRITICAL) sgf_add_label(node, "!", place);
}

void label_move_value(sgf_node& node, Point pos, sgf_point place) {
    const float value = move_value_map[pos];
    if (value >= 1.0F) {
        // The cast cuts off the fraction, so 7.9 is shown as 7. A value of 0.4 becomes "<1", and
        // zero or less gets no label.
        sgf_add_label_int(node, static_cast<int>(value), place);
    } else if (value > 0.0F) {
        sgf_add_label(node, "<1", place);
    }
}

}  // namespace

void sgf_add_black_stones(sgf_node& node) { add_stones(node, BLACK); }

void sgf_record_board(sgf_tree& tree) {
    for (const Color color : {WHITE, BLACK}) add_stones(sgf_tree_last_node(tree), color);
}

void sgf_add_engine_header(sgf_node& root, sgf_overwrite overwrite, float recorded_komi) {
    sgf_set_header_properties(root, overwrite, {get_random_seed(), recorded_komi, level, chinese_rules});
}

float sgf_position_komi() {
    // A record that starts from set-up stones has no prisoners, so they are moved into the komi:
    // with 5 taken by White, 2 by Black and a komi of 5.5, it becomes 8.5.
    return static_cast<float>(captured_by_white) + komi - static_cast<float>(captured_by_black);
}

sgf_tree sgf_position_record(Color to_move) {
    const float balanced_komi = sgf_position_komi();
    sgf_tree tree;
    sgf_tree_create_header(tree, board_size, balanced_komi);
    sgf_node& root = *tree.root_node;
    sgf_add_engine_header(root, SGF_OVERWRITE, balanced_komi);
    sgf_overwrite_text(root, "GN", format_text("Zorvik %s load and print", version_string()));
    sgf_record_board(tree);
    // EMPTY stands for an unknown turn, and then neither the player nor the illegal points are
    // written.
    if (to_move != EMPTY) add_turn(root, to_move);
    return tree;
}

bool sgf_print_position(Color to_move, const std::string& filename) {
    return sgf_write_file(*sgf_position_record(to_move).root_node, filename);
}

void sgf_dump_begin() {
    CHECK(sgf_dumptree == nullptr);
    sgf_tree_create_header(trace_tree, board_size, 0.0F);
    sgf_record_board(trace_tree);
    sgf_dumptree = &trace_tree;
}

bool sgf_dump_end(const std::string& filename) {
    // After a failure the trace stays open, so the call can be repeated with another name; a new
    // `sgf_dump_begin` would fail its check until one succeeds.
    if (!sgf_dumptree || filename.empty() || !sgf_write_file(*sgf_dumptree->root_node, filename))
        return false;
    sgf_tree_clear(*sgf_dumptree);
    sgf_dumptree = nullptr;
    return true;
}

void sgf_record_move(sgf_tree& tree, Point move, Color color, int orientation) {
    sgf_tree_add_play(tree, to_sgf_color(color), recorded_point(move, orientation));
}

void sgf_add_debug_info(sgf_node& node, float move_value, int orientation) {
    // Without an output file nothing is noted. Otherwise the labels use the dragon data and move
    // values as the last analysis left them, so they belong before the next move.
    if (outfilename.empty()) return;
    const bool mark_dragons = (output_flags & OUTPUT_MARK_DRAGONS) != 0;
    const bool show_values = (output_flags & OUTPUT_MOVE_VALUES) != 0;
    for (const Point pos : board_points()) {
        const sgf_point place = recorded_point(pos, orientation);
        if (mark_dragons && IS_STONE(board[pos])) label_dragon(node, pos, place);
        if (show_values) label_move_value(node, pos, place);
    }
    if (show_values && move_value > 0.0F)
        sgf_add_comment(node, format_text("Value of move: %.2f", move_value));
}

bool sgf_write_outfile(sgf_tree& tree) {
    // Having no output file counts as success; false means that writing failed.
    return outfilename.empty() || sgf_write_file(*tree.root_node, outfilename);
}

}  // namespace zorvik
