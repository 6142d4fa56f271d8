/*
 * Connection readers are held against small diagrams with known verdicts. The table test chooses a
 * reader through `alternate_connections`, asks `string_connect` and `disconnect` about the same
 * two strings, and for unsettled shapes plays each returned move and puts the opposite question.
 * The remaining tests call the quick, classic, distance and break-in functions directly. The
 * readers work on one global board, so a position has to be set up before vertices and marks are
 * looked up on it.
 */
#include "engine/reading/connections.h"

#include <gtest/gtest.h>

#include "engine/board/scoped_value.h"
#include "engine/reading/connections/classic_moves.h"
#include "engine/reading/connections/distances.h"
#include "engine/reading/connections/search.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// The status fixes both answers: HOLDS means that White connects and Black cannot cut, CUT is the
// reverse, and UNSETTLED means that whoever moves first succeeds.
enum class link_status { HOLDS, UNSETTLED, CUT };

struct connection_problem {
    const char* name;
    const char* diagram;  ///< The lower left corner of a 13x13 board.
    const char* ends;
    link_status status;
};

// Both `ends` are white strings, since the test tries the connection for White and the cut for
// Black. The first entry is also used by index in the test of `quick_disconnect`.
const connection_problem PROBLEMS[] = {
    {"bamboo joint", R"(
        . . O O . .
        X X . . X X
        . . O O . .
        . . . . . .
        . . . . . .)",
     "C3 C5", link_status::HOLDS},
    {"diagonal", R"(
        . . . O
        . . O .
        . . . .
        . . . .)",
     "C3 D4", link_status::HOLDS},
    {"half-cut diagonal", R"(
        . . X . . .
        . . X O . .
        . O O . . X
        . . . . X .
        . . . . . .)",
     "C3 D4", link_status::UNSETTLED},
    {"tiger's mouth", R"(
        . . X O .
        . . X O .
        . O O . O
        . . . . .
        . . . . .)",
     "C3 D4", link_status::HOLDS},
    {"peeped jump", R"(
        . . . X . .
        . . . X . .
        . O O . O O
        . . . . . .
        . . . X . .
        . . . . . .
        . . . . . .)",
     "C5 E5", link_status::UNSETTLED},
    {"jump with support", R"(
        . . O . O
        . . O . O
        . . . . .)",
     "C2 E2", link_status::HOLDS},
    {"jump on the second line", R"(
        . . . . . . .
        . O O . O O .
        . . . . . . .)",
     "C2 E2", link_status::HOLDS},
    {"knight's move to the second line", R"(
        . O O . . . .
        . . . . O O .
        . . . . . . .)",
     "C3 E2", link_status::HOLDS},
    {"knight's move among enemies", R"(
        . . . X . . . .
        . . X X . . . .
        . . . . O O O .
        O O O . . . . .
        . . . X X . . .
        . . . X . . . .
        . . . . . . . .)",
     "C4 E5", link_status::UNSETTLED},
    {"the cutting stone is as good as taken", R"(
        . . O O . . .
        . O O X O O .
        . . . . X . .)",
     "C2 E2", link_status::HOLDS},
    {"crosscut by strong stones", R"(
        . . . X O . .
        . . . X O . .
        . X X X O O O
        . O O O X X X
        . . . O X . .
        . . . . . . .
        . . . . . . .)",
     "D4 E5", link_status::CUT},
};

TEST(Connections, BothReadersKnowTheBasicShapes) {
    for (const connection_problem& problem : PROBLEMS) {
        for (bool by_distances : {true, false}) {
            SCOPED_TRACE(std::string(problem.name) + (by_distances ? ", by distances" : ", classic"));
            const ScopedValue reader(alternate_connections, by_distances);
            set_up_board(problem.diagram, 13);
            const PointList ends = points_at(problem.ends);

            Point connection = NO_MOVE;
            Point cut = NO_MOVE;
            EXPECT_EQ(string_connect(ends[0], ends[1], &connection),
                      problem.status == link_status::CUT ? FAILS : WIN);
            EXPECT_EQ(disconnect(ends[0], ends[1], &cut), problem.status == link_status::HOLDS ? FAILS : WIN);
            if (problem.status != link_status::UNSETTLED) continue;

            // The stone lives only as long as this `if`, so the cut below is tried on the original
            // position and not on top of the connection.
            if (const TriedMove tried{connection, WHITE, "connection"}) {
                EXPECT_EQ(disconnect(ends[0], ends[1]), FAILS);
            }
            const TriedMove tried(cut, BLACK, "cut");
            EXPECT_EQ(string_connect(ends[0], ends[1]), FAILS);
        }
    }
}

// The query counter starts at its limit, as if another question had used it up, and the bamboo
// joint must still be judged uncuttable. The second check makes sure that no change of the reading
// depth is left behind.
TEST(Connections, QuickDisconnectHasItsOwnBudget) {
    set_up_board(PROBLEMS[0].diagram, 13);
    connection_query_nodes = connection_node_limit;
    EXPECT_EQ(quick_disconnect(at("C3"), at("C5")), FAILS);
    EXPECT_EQ(depth_offset, 0);
}

TEST(ClassicConnections, TakingACommonNeighbourIntoASnapbackIsNoConnection) {
    // White C2 takes the stone between B1 and D1. With C3 black it is taken back at C1 at once.
    const char* const edge = R"(
        . . . . . .
        . . . . . .
        . X . X . .
        . O X O . .)";
    // With C3 black, a white stone at C2 has C1 as its only liberty after the capture. With C3
    // open it has two, and the capture connects.
    for (const auto& [c3, connection] : {std::pair{"C3", ""}, std::pair{"", "C2"}}) {
        SCOPED_TRACE(*c3 ? "snapback" : "capture");
        set_up_board(edge, 9);
        place_stones(BLACK, c3);
        EXPECT_EQ(quiescence_connect(at("B1"), at("D1")), *connection ? at(connection) : NO_MOVE);
    }
}

TEST(ClassicConnections, TwoStonesInAtariAreNoSnapbackEvenIfTheirCaptureLeavesOneLiberty) {
    // White C3 takes C1 and C2 and keeps only C2 as a liberty, but only a single stone makes a snapback.
    set_up_board(R"(
        . . . . . .
        . . X . . .
        . X . X . .
        . O X O . .
        . O X O . .)",
                 9);
    EXPECT_EQ(quiescence_connect(at("B1"), at("D1")), at("C3"));
}

// The cutoff of three moves bounds the spread, which is why a far corner such as N13 still reads
// UNREACHED in the next test.
connection_data distances_from(const char* vertex) {
    connection_data conn;
    distances_from_string(at(vertex), NO_MOVE, in_moves(3), conn, true);
    return conn;
}

TEST(ConnectionDistances, ShapesCostFractionsOfAMove) {
    set_up_board(R"(
        . . . . . . . .
        . . . . . O . .
        . . O b O . . .
        . . O . O . . .
        . a . . . . . .
        . . . . . . . .
        . . . . . . . .)",
                 13);
    // C4 and C5 are one string, so the step costs nothing. The bamboo joint to E4 and E5 adds 0.1,
    // and the diagonal from E5 to F6 adds another 0.1, which makes 0.2. E6 and F5 are the two
    // points where that diagonal could be cut.
    const connection_data conn = distances_from("C4");
    EXPECT_EQ(conn.distances[at("C5")], 0);
    EXPECT_EQ(conn.distances[marked('b')], in_moves(0.1));
    EXPECT_EQ(conn.distances[at("E4")], in_moves(0.1));
    EXPECT_EQ(conn.distances[at("F6")], in_moves(0.2));
    EXPECT_EQ(vertices_of({conn.vulnerable1[at("F6")], conn.vulnerable2[at("F6")]}), "E6 F5");
    EXPECT_EQ(conn.distances[at("B4")], in_moves(1.0));
    EXPECT_EQ(conn.distances[marked('a')], in_moves(1.2));
    EXPECT_EQ(conn.distances[at("N13")], UNREACHED);
}

// Of the four stones in the block only B8 is diagonal to C7. A spread that started from A9 alone
// would give more than the 0.1 of a single diagonal.
TEST(ConnectionDistances, SpreadFromEveryStoneOfABlockInTheCorner) {
    new_board(9);
    place_stones(BLACK, "A9 B9 A8 B8 C7");
    EXPECT_EQ(distances_from("A9").distances[at("C7")], in_moves(0.1));
}

// A larger cutoff extends the reach but must not alter what is near: C3 gets the same distance as
// with the cutoff of three moves.
TEST(ConnectionDistances, ReachAcrossTheWholeBoardWhenTheCutoffAllows) {
    new_board(19);
    place_stones(BLACK, "A1");
    connection_data far;
    distances_from_string(at("A1"), NO_MOVE, in_moves(90), far, true);
    EXPECT_GT(far.distances[at("T19")], in_moves(11));
    EXPECT_LT(far.distances[at("T19")], UNREACHED);
    EXPECT_EQ(far.distances[at("C3")], distances_from("A1").distances[at("C3")]);
}

PointMarks area_of(std::string_view vertices) {
    PointMarks area{};
    for (Point pos : points_at(vertices)) area[pos] = 1;
    return area;
}

TEST(BreakIn, GoesThroughAGapButNotThroughAWall) {
    const char* const corner = R"(
        . . . . X .
        O O O O X .
        . . O O X .
        . . . . X .
        . . . . X .)";
    // The gap is at D1 and D2. While it is open it belongs to whoever moves first, so `break_in`
    // and `block_off` both win. Once White fills it, only blocking succeeds.
    for (const auto& [wall, gets_in] : {std::pair{"", WIN}, std::pair{"D2 D1", FAILS}}) {
        set_up_board(corner, 9);
        place_stones(WHITE, wall);
        const PointMarks territory = area_of("A1 B1 C1 A2 B2 C2 A3 B3");
        EXPECT_EQ(break_in(at("E2"), territory), gets_in);
        EXPECT_EQ(block_off(at("E2"), territory), WIN);
    }
}

// The loop builds a comb: five full rows of 19 stones, joined by 12 more in the first column, make
// one string of 107 stones.
TEST(BreakIn, CopesWithAStringThatCoversTheBoard) {
    new_board(19);
    PointMarks area{};
    area[at("K11")] = 1;
    for (Point pos : board_points()) {
        if (row_of(pos) % 4 == 2 || (column_of(pos) == 0 && row_of(pos) >= 2)) place_setup_stone(pos, BLACK);
    }
    EXPECT_EQ(break_in(at("A1"), area), WIN);
}

}  // namespace
}  // namespace zorvik
