/*
 * Writes small SGF records to a file, reads them back and plays them onto the engine's global
 * board, then compares the stones, the side to move and the warnings. Loading can stop early and
 * be continued node by node on the same tree. The last test goes the other way and turns the
 * engine's tables into node properties.
 */
#include "engine/interface/sgf_loading.h"

#include <gmock/gmock.h>

#include "engine/board/game.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/move_value_map.h"
#include "engine/records/dragon_data.h"
#include "tests/support/diagram.h"
#include "tests/support/program.h"

namespace zorvik {
namespace {

using testing::HasSubstr;

class Records : public testing::Test {
protected:
    // Playing a record changes global state such as the board size, so each test hands back an
    // empty board of full size without komi.
    void TearDown() override { game_info_clear(game_, MAX_BOARD, 0.0F); }

    // A failed assertion here leaves only this helper; the calling test still goes on.
    void read(const std::string& record) {
        write_file("game.sgf", record);
        ASSERT_TRUE(read_game_record(game_.game_record, "game.sgf"));
    }

    // The scan runs from the top row down, so expected strings must be in that order: "H2 J2 G1".
    static std::string stones(Color color) {
        return vertices_of(points_where([&](Point pos) { return board[pos] == color; }));
    }

    ScratchFolder folder_;
    game_info game_;
};

TEST_F(Records, BecomePositions) {
    // Loading stops before the move that until names, by number or by vertex: "3" leaves out the
    // third move, and "j8" leaves out W[ib], since column i is J and row b is 8. With "" or "0"
    // the whole record is played.
    const struct {
        std::string record, until;
        int orientation;
        std::string black, white;
        Color to_move;
        std::string warning;
    } cases[] = {
        {"(;SZ[9];B[aa];W[tt](;B[bb])(;B[cc]))", "", 0, "A9 B8", "", WHITE},
        {"(;SZ[9];B[aa];W[ib];B[cc])", "3", 0, "A9", "J8", BLACK},
        {"(;SZ[9];B[aa];W[ib];B[cc])", "j8", 0, "A9", "", WHITE},
        {"(;SZ[9]AW[ab:bb];B[];W[ca])", "0", 2, "", "H2 J2 G1", BLACK},
        {"(;SZ[9]HA[2];W[ee])", "", 0, "G7 C3", "E5", BLACK},
        {"(;SZ[9]HA[2];W[gg])", "", 1, "C7 G3", "G7", BLACK},
        {"(;SZ[9]PL[2]IL[aa][][az])", "", 0, "", "", WHITE},
        {"(;SZ[9];B[aa];W[aa];B[bb])", "", 0, "A9", "", WHITE, "Move at A9 ignored"},
        {"(;SZ[9]AB[aa]AW[ab][ba])", "", 0, "", "B9 A8", BLACK, "without liberties at A9"},
        {"(;SZ[9];B[az];W[aa])", "", 3, "", "", BLACK, "WARNING: Move off board"},
        {"(;SZ[9];B[aa];AW[aa][][tt][za][bb])", "", 0, "A9", "B8", WHITE, "at occupied point A9\n"},
    };
    for (const auto& [record, until, orientation, black, white, to_move, warning] : cases) {
        SCOPED_TRACE(record);
        game_ = {};
        read(record);
        // Capturing starts after reading, so only what playing the record prints is compared.
        testing::internal::CaptureStderr();
        EXPECT_EQ(game_info_play_sgf_tree(game_, game_.game_record, until, orientation), to_move);
        EXPECT_EQ(game_.to_move, to_move);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_THAT(printed, HasSubstr(warning));
        // An empty warning is a substring of anything, so this line is what demands silence from
        // the cases without one.
        EXPECT_EQ(printed.empty(), warning.empty());
        EXPECT_EQ(stones(BLACK), black);
        EXPECT_EQ(stones(WHITE), white);
    }
}

TEST_F(Records, TakeAMissingHandicapFromTheGame) {
    read("(;W[jj])");
    game_.handicap = 3;
    game_info_play_sgf_tree(game_, game_.game_record);
    EXPECT_EQ(stones_on_board(BLACK), 3);
    EXPECT_EQ(komi, 0.5F);
    EXPECT_EQ(sgf_get_int(*game_.game_record.root_node, "HA"), 3);
}

TEST_F(Records, GoOnFromWhereLoadingStopped) {
    read("(;SZ[9];B[aa];W[bb];B[az])");
    sgf_tree& record = game_.game_record;
    // Only B[aa] is played here, and the loop takes up the nodes after it. B[az] is off the board:
    // it neither counts as a move nor passes the turn.
    Color to_move = game_info_play_sgf_tree(game_, record, "2");
    while (sgf_tree_forward(record)) to_move = engine_play_sgf_node(*record.last_node, to_move);
    EXPECT_EQ(stones(WHITE), "B8");
    EXPECT_EQ(movenum, 2);
    EXPECT_EQ(to_move, BLACK);
}

TEST_F(Records, NameThePlayerOfOneNodeByTheLetterAlone) {
    // For a single node PL[2] leaves Black to move, whereas a whole record with PL[2] in the table
    // above gives White.
    const std::pair<std::string, Color> cases[] = {
        {"(;PL[w])", WHITE}, {"(;PL[W])", WHITE}, {"(;PL[2])", BLACK}};
    for (const auto& [record, to_move] : cases) {
        read(record);
        EXPECT_EQ(engine_play_sgf_node(*game_.game_record.root_node, BLACK), to_move) << record;
    }
}

TEST_F(Records, ShowWhatTheEngineThoughtOnlyInAnOutputFile) {
    set_up_board("X O .");
    const ScopedValue flags(output_flags, OUTPUT_MARK_DRAGONS | OUTPUT_MOVE_VALUES);
    const ScopedValue values(move_value_map, {});
    const ScopedValue dragons(dragon, {});
    dragon[at("A1")].crude_status = DEAD;
    dragon[at("B1")].crude_status = CRITICAL;
    move_value_map[at("A2")] = 12.9F;
    move_value_map[at("C1")] = 0.5F;

    sgf_node node;
    sgf_add_debug_info(node, 12.9F);
    EXPECT_TRUE(node.properties.empty());
    const ScopedValue name(outfilename, "out.sgf");
    sgf_add_debug_info(node, 12.9F);
    // Values are cut, not rounded: 12.9 becomes 12, and 0.5 is shown as <1. The order of the
    // properties matters to the comparison.
    const std::vector<sgf_property> expected = {
        {"LB", "ab:12"}, {"LB", "ac:X"}, {"LB", "bc:!"}, {"LB", "cc:<1"}, {"C", "Value of move: 12.90"}};
    EXPECT_EQ(node.properties, expected);

    // The move's own value is told only where values are shown, and only when it has one.
    const std::pair<int, float> untold[] = {{OUTPUT_MARK_DRAGONS, 12.9F}, {OUTPUT_MOVE_VALUES, 0.0F}};
    for (const auto& [shown, move_value] : untold) {
        const ScopedValue only(output_flags, shown);
        sgf_node other;
        sgf_add_debug_info(other, move_value);
        EXPECT_FALSE(sgf_has_property(other, "C")) << shown << " " << move_value;
    }
}

}  // namespace
}  // namespace zorvik
