/*
 * Works out the final status of a settled position and checks the labels of one stone and one
 * empty point.
 */
#include "engine/interface/final_status.h"

#include <gmock/gmock.h>

#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/board/sgf_trace.h"
#include "sgf/tree.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

TEST(FinalStatus, PlaysTheGameOutWithoutTracingIt) {
    set_up_board(R"(. . X O . . .
                    . . X O . . .
                    . X X O O . .
                    . X . . O . .
                    . X X O O . .
                    . . X O . . .
                    . . X O . . .)");
    sgf_tree trace;
    sgf_tree_create_header(trace, board_size, 0.0F);
    // Tracing and counting are both switched on beforehand, so the expectations below would notice
    // a playout that dropped the trace, changed the count or hung its moves under the root.
    const ScopedValue tracing(sgf_dumptree, &trace);
    const ScopedValue counting(variation_count, 1);

    const final_result& result = final_result_of_game(1);
    EXPECT_EQ(result.statuses[at("C7")], ALIVE);
    EXPECT_EQ(result.statuses[at("A7")], BLACK_TERRITORY);
    EXPECT_EQ(sgf_dumptree, &trace);
    EXPECT_EQ(variation_count, 1);
    EXPECT_FALSE(trace.root_node->first_child);
}

}  // namespace
}  // namespace zorvik
