#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board/move_stack.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/life/owl/eye_scores.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/search.h"
#include "engine/movegen/examine.h"
#include "engine/reading/persistent_cache.h"
#include "sgf/node.h"
#include "sgf/tree.h"
#include "tests/support/diagram.h"

namespace zorvik {

/// Builds the dragons of the position on the board, with nothing remembered from earlier readings.
inline void examine_afresh(examine_stage stage = STAGE_DRAGONS_NO_OWL) {
    clear_persistent_caches();
    engine_reset();
    examine_position(stage);
}

inline Point longest_black_string() {
    return std::ranges::max(all_strings(), {},
                            [](Point str) { return board[str] == BLACK ? countstones(str) : 0; });
}

/// The points that have a lower-case letter in the diagram just set up.
inline PointList lettered_points(std::string_view diagram) {
    PointList points;
    for (char sign : diagram)
        if (sign >= 'a' && sign <= 'z') points.push_back(marked(sign));
    return points;
}

/// The moves that the owl tries on Black's longest string, in their order and with their reasons ("vital move
/// at B2"), at a node `moves_deep` moves into a reading. The moves before it are played far away.
inline std::vector<std::string> tried_at_node(std::string_view diagram, owl_side side, int moves_deep) {
    set_up_board(diagram, 19);
    examine_afresh();
    const Point target = longest_black_string();
    owl_data& owl = owl_setup_goal(target);
    const TriedSequence elsewhere;
    for (int k = 1; k <= moves_deep; ++k) {
        const bool by_defender = (moves_deep - k) % 2 == (side == OWL_ATTACKER ? 0 : 1);
        EXPECT_TRUE(trymove(point_at(9, 2 * k), by_defender ? BLACK : WHITE, "elsewhere"));
    }

    sgf_tree trace;
    sgf_tree_create_header(trace, board_size, 0.0F);
    const ScopedValue tracing(sgf_dumptree, &trace);
    const ScopedValue counting(variation_count, 1);
    const ScopedValue fresh(owl_search_node_counter, 0);
    if (side == OWL_ATTACKER)
        owl_attack_search(target, owl);
    else
        owl_defend_search(target, owl);

    std::vector<std::string> tried;
    for (const sgf_node* move = trace.root_node->first_child.get(); move; move = move->next_sibling.get()) {
        const std::string comment(sgf_get_text(*move, "C").value_or(""));
        tried.push_back(comment.substr(0, comment.find(" (")));
    }
    return tried;
}

}  // namespace zorvik
