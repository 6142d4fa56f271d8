/*
 * Helpers that judge a single move or a short sequence are checked on tiny positions, where the
 * answer can be seen from the diagram. The same board also serves the tests of superstrings and of
 * scans over the board. Marks such as 'a' are looked up after the setup that defines them.
 */
#include <gtest/gtest.h>

#include "engine/reading/board_scans.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/sequences.h"
#include "engine/reading/superstring.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

TEST(MoveTests, OnlyTheRightMoveAttacksOrDefends) {
    set_up_board(R"(
        . . a . .
        . X O X .
        . . X . .
        . . . . b)",
                 9);
    EXPECT_EQ(does_attack(marked('a'), at("C3")), WIN);
    EXPECT_EQ(does_attack(marked('b'), at("C3")), FAILS);
    EXPECT_TRUE(does_defend(marked('a'), at("C3")));
    EXPECT_FALSE(does_defend(marked('b'), at("C3")));
    // NO_MOVE is a pass by White, so the marked point falls to Black, who takes C3 there. Nothing
    // is left to defend.
    EXPECT_EQ(play_attack_defend_n(WHITE, false, {NO_MOVE, marked('a')}, at("C3")), FAILS);
}

// A1 and C1 are the eyes. Black can fill neither while the other is open.
TEST(MoveTests, NoMoveCapturesAStringWithTwoEyes) {
    set_up_board(R"(
        X X X X X .
        O O O O X .
        . O . O X a)",
                 9);
    EXPECT_EQ(does_attack(marked('a'), at("A2")), FAILS);
    EXPECT_EQ(play_attack_defend_n(BLACK, false, {marked('a')}, at("A2")), WIN);
}

// C1 is occupied, so Black's stone never reaches the board. The strings named by that point must
// then count as lost to Black, not as the white stone that stands there.
TEST(Sequences, AStoneThatCouldNotBePlayedCountsAsCaptured) {
    set_up_board("X . O", 5);
    EXPECT_EQ(play_connect_n(BLACK, true, {at("C1")}, at("A1"), at("C1")), FAILS);
    EXPECT_EQ(play_attack_defend2_n(BLACK, true, {at("C1")}, at("A1"), at("C1")), WIN);
    set_up_board("X X O", 5);
    EXPECT_EQ(play_break_through_n(BLACK, {at("C1")}, at("A1"), at("B1"), at("C1")), 1);
}

// Black D4 leaves C4 only B4 and D3 only D2, while E5 touches neither stone.
TEST(MoveTests, DoubleAtari) {
    set_up_board(R"(
        . . . . . .
        . . X . . .
        . . O a . .
        . . X O X .
        . . . . . .
        . . . . . .)",
                 9);
    EXPECT_TRUE(double_atari(marked('a'), BLACK));
    EXPECT_FALSE(double_atari(at("E5"), BLACK));
}

// A diagonal holds while both of its cutting points are empty, so a white stone on A2 breaks it.
// The bamboo joint and the one-point jump on the edge hold, the two-point jump does not.
TEST(Superstring, HoldsWhatOneMoveCannotCut) {
    const std::pair<const char*, const char*> cases[] = {
        {". X\n X .", "B2 A1"},     {"O X\n X .", "A1"},         {"X . X\n X . X", "A2 C2 A1 C1"},
        {". . .\n X . X", "A1 C1"}, {". . . .\n X . . X", "A1"},
    };
    for (const auto& [diagram, expected] : cases) {
        set_up_board(diagram, 9);
        EXPECT_EQ(vertices_of(superstring_stones(at("A1"))), expected) << diagram;
    }
}

// B2 and C2 have six liberties. The proper ones leave out A2 and B1, which A1 shares. Six is over
// the cap of 4, so the second call returns only A1's own two.
TEST(Superstring, AMemberOverTheCapAddsNoLiberties) {
    set_up_board(". X X\n X . .", 9);
    EXPECT_EQ(vertices_of(superstring_proper_liberties(at("A1"), 0)), "B3 C3 D2 C1");
    EXPECT_EQ(vertices_of(superstring_liberties(at("A1"), 4)), "A2 B1");
}

// On a 4x4 board no point is its own mirror image: C3 reflects to B2, where the stone is, and C2
// to the empty B3.
TEST(BoardScans, WorkOnEvenAndTinyBoards) {
    new_board(4);
    play_moves("B2");
    EXPECT_TRUE(find_mirror_move(at("C3"), WHITE, true));
    EXPECT_FALSE(find_mirror_move(at("C2"), WHITE, true));
    EXPECT_TRUE(edge_side_has_color(BLACK, at("D1"), at("C1")));
    EXPECT_FALSE(edge_side_has_color(BLACK, at("B1"), at("C1")));
}

}  // namespace
}  // namespace zorvik
