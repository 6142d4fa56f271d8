/*
 * Records tried moves as variations in the tree at `sgf_dumptree`, whose last node is the present
 * place in the trace. Trying a move adds nodes and `sgf_trace_popgo` climbs back, so the calls
 * must pair up as on the move stack. Comments and marks are dropped when there is no tree, but the
 * three functions that follow the moves dereference it and need one.
 */
#include "engine/board/sgf_trace.h"

#include "engine/board/hash.h"
#include "engine/board/sgf_coordinates.h"
#include "engine/board/vertex.h"
#include "sgf/tree.h"

namespace zorvik {
namespace {

constexpr std::size_t MAX_COMMENT_LENGTH = 99;
// `sgf_trace_popgo` recognises a ko retake by this text, so it must open the comment; at the front
// it also survives the cut to `MAX_COMMENT_LENGTH`.
constexpr std::string_view TRYKO_PREFIX = "tryko:";

void add_traced_move(Point pos, Color color, std::string_view comment) {
    sgf_tree_add_play_variation(*sgf_dumptree, to_sgf_color(color), to_sgf_point(pos));
    sgf_trace_comment(comment.substr(0, MAX_COMMENT_LENGTH));
}

const char* label(const char* message) { return message != nullptr ? message : "UNKNOWN"; }

/// The hash and, if there is one, the komaster.
std::string state_text() {
    if (komaster == EMPTY) return hash_to_string(position_hash);
    return engine_text("%s, komaster %C:%s", hash_to_string(position_hash), komaster,
                       location_string(kom_pos));
}

}  // namespace

void sgf_trace_comment(std::string_view text) {
    if (sgf_dumptree != nullptr) sgf_tree_add_comment(*sgf_dumptree, text);
}

void sgf_trace_mark_area(const PointMarks& area) {
    if (sgf_dumptree == nullptr) return;
    sgf_node& node = sgf_tree_last_node(*sgf_dumptree);
    for (Point pos : board_points()) {
        if (area[pos] != 0) sgf_add_mark(node, to_sgf_point(pos));
    }
}

void sgf_trace_trymove(Point pos, Color color, const char* message) {
    const std::string place = pos == PASS_MOVE ? "" : " at " + location_string(pos);
    add_traced_move(
        pos, color,
        engine_text("%s%s (variation %d, hash %s)", label(message), place, variation_count, state_text()));
}

void sgf_trace_tryko(Point pos, Color color, const char* message) {
    // The threat and its answer are recorded as two passes, so that the colours still alternate up
    // to the retaking move.
    add_traced_move(PASS_MOVE, color, "tenuki (ko threat)");
    add_traced_move(PASS_MOVE, OTHER_COLOR(color), "tenuki (answers ko threat)");
    add_traced_move(
        pos, color,
        engine_text("%s %s (variation %d, %s)", TRYKO_PREFIX, label(message), variation_count, state_text()));
}

void sgf_trace_popgo() {
    // A move that was tried before the trace began has no node to leave.
    const sgf_node& node = sgf_tree_last_node(*sgf_dumptree);
    if (node.parent_node == nullptr) return;

    const bool was_tryko = sgf_get_text(node, "C").value_or("").starts_with(TRYKO_PREFIX);
    sgf_trace_comment(engine_text("(next variation: %d)", variation_count));
    // A ko retake added three nodes, two passes and the move, and all of them must be left to get
    // back to the position before it.
    for (int nodes = was_tryko ? 3 : 1; nodes > 0; --nodes)
        sgf_dumptree->last_node = sgf_tree_last_node(*sgf_dumptree).parent_node;
}

}  // namespace zorvik
