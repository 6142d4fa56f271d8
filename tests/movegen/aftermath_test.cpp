#include "engine/movegen/aftermath.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/board/scoped_value.h"
#include "engine/board/sgf_trace.h"
#include "engine/movegen/examine.h"
#include "sgf/tree.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// The colours, as bits, of the stones around the empty region of `start`.
int bordering_colors(Point start) {
    int colors = 0;
    PointList region = {start};
    for (int k = 0; k < region.size(); ++k) {
        for (Point pos : neighbors(region[k])) {
            if (board[pos] == EMPTY) region.push_unique(pos);
            if (IS_STONE(board[pos])) colors |= board[pos];
        }
    }
    return colors;
}

/// White's lead when every stone on the board is alive.
int flood_fill_score() {
    int score = 0;
    for (Point pos : board_points()) {
        const int owner = board[pos] == EMPTY ? bordering_colors(pos) : chinese_rules ? board[pos] : EMPTY;
        score += (owner == WHITE) - (owner == BLACK);
    }
    return score;
}

/// Two solid walls that wander down the board side by side, each with at least three lines behind it.
void build_random_border(int size, std::mt19937& generator) {
    new_board(size);
    std::uniform_int_distribution<int> step(-1, 1);
    std::vector<int> border = {size / 2};
    while (std::ssize(border) < size)
        border.push_back(std::clamp(border.back() + step(generator), 4, size - 4));

    const auto side_of = [&](Point pos) { return column_of(pos) < border[row_of(pos)] ? BLACK : WHITE; };
    for (Point pos : board_points()) {
        const auto is_across = [&](Point near) { return ON_BOARD1(near) && side_of(near) != side_of(pos); };
        if (std::ranges::any_of(surrounding_points(pos), is_across)) place_setup_stone(pos, side_of(pos));
    }
}

PointList points_with_status(Color to_move, status_code status) {
    PointList points;
    for (Point pos : board_points()) {
        if (aftermath_final_status(to_move, pos) == status) points.push_back(pos);
    }
    return points;
}

TEST(Aftermath, CountsASettledBoardAsAFloodFillDoes) {
    std::mt19937 generator(1);
    for (int size : {8, 9, 10, 11, 13}) {
        build_random_border(size, generator);
        const PointMap<Color> before = board;
        for (bool area : {false, true}) {
            const ScopedValue rules(chinese_rules, area);
            EXPECT_EQ(aftermath_compute_score(size % 2 == 0 ? BLACK : WHITE, 0.5F),
                      flood_fill_score() + 0.5F);
        }
        EXPECT_EQ(board, before);
    }
}

TEST(Aftermath, FindsDeadStonesAndSeki) {
    set_up_board(R"(O . X X O . . . .
                    . . X X O X . . .
                    X X X X O X O . .
                    . X . X O O . . .
                    X X X X O . . . .
                    O O O O O O O . .
                    X X X X X X O . .
                    X O O O O X O . .
                    X . O O . X O . .)");
    for (Color to_move : {BLACK, WHITE}) {
        EXPECT_EQ(vertices_of(points_with_status(to_move, DEAD)), "A9 F8 F7");
        EXPECT_EQ(vertices_of(points_with_status(to_move, DAME)), "B1 E1");
        EXPECT_EQ(points_with_status(to_move, ALIVE_IN_SEKI).size(), 10 + 6);
        EXPECT_EQ(aftermath_compute_score(to_move, 0), (26 + 2) - (6 + 1));
    }
    const ScopedValue area(chinese_rules, true);
    EXPECT_EQ(aftermath_compute_score(BLACK, 0), (26 + 17 + 6) - (6 + 14 + 10));
}

/// A trace holds the reading that was asked for. The playout that counts the board, a whole game of readings,
/// is none of it.
TEST(Aftermath, LeavesARunningTraceAsItFindsIt) {
    set_up_board(R"(. X O . O . .
                    X X O O . O .
                    . X X O O . .
                    X . X X O O O
                    . X . X X O .
                    X X X . X O O
                    . . X X X O .)");
    sgf_tree trace;
    sgf_tree_create_header(trace, board_size, 0.0F);
    const ScopedValue tracing(sgf_dumptree, &trace);
    const ScopedValue counting(variation_count, 1);
    aftermath_compute_score(BLACK, 0);
    EXPECT_EQ(sgf_dumptree, &trace);
    EXPECT_EQ(variation_count, 1);
    EXPECT_FALSE(trace.root_node->first_child);
}

TEST(Aftermath, RemembersNoCountFromAnotherGame) {
    const char* const diagram = R"(. X O . .
                                   X X O O O
                                   . X O . .
                                   X X O O O
                                   . X O . .)";
    set_up_board(diagram);
    EXPECT_EQ(aftermath_compute_score(BLACK, 0), 3);

    set_up_board(diagram);
    captured_by_black = 5;
    EXPECT_EQ(aftermath_compute_score(BLACK, 0), -2);

    new_board(1);
    EXPECT_EQ(aftermath_final_status(BLACK, at("A1")), DAME);
}

/// The step towards a lone stone is taken wherever the settled stones give the most room, not only beside it.
TEST(Aftermath, ReachesOutFromAnyPointBesideTheSettledStones) {
    set_up_board(R"(. X . X . . . . .
                    X X X X . . . . .
                    . . . . . . . . .
                    O . . . . . . . .
                    . . . . . . . . .
                    . . . . . . . . .
                    . . . . . . . . .
                    . . . . . . . . .
                    . . . . . . . . .)");
    engine_reset();
    examine_position(STAGE_FULL);
    EXPECT_EQ(vertices_of({aftermath_genmove(BLACK, false)}), "E8");
}

/// The stone at a takes the two white strings beside it and joins the black string that the big white chain
/// lies along. Whether that chain takes heart is for the strings beside the point to say, and there are none
/// left, so a is played to split the eye space.
TEST(Aftermath, AsksOnlyTheStringsBesideThePointWhetherTheyRevive) {
    set_up_board(R"(X . O X X . X .
                    . X X . X X X X
                    X X X X X O O X
                    O O X O O O O O
                    X O X X O . O .
                    X O O O O O X O
                    X X X X X X X O
                    X O a O O X . X)");
    engine_reset();
    examine_position(STAGE_FULL);
    EXPECT_EQ(aftermath_genmove(BLACK, false), marked('a'));
}

TEST(Aftermath, PassesRatherThanPlayAForbiddenPoint) {
    set_up_board(R"(. . . . .
                    . . . . .
                    X X X X X
                    . . . . .
                    . . . . .)");
    engine_reset();
    examine_position(STAGE_FULL);
    const Point move = aftermath_genmove(BLACK, false);
    ASSERT_NE(move, PASS_MOVE);

    PointMarks allowed;
    allowed.fill(1);
    allowed[move] = 0;
    EXPECT_EQ(aftermath_genmove(BLACK, false, &allowed), PASS_MOVE);
}

}  // namespace
}  // namespace zorvik
