/*
 * Checks what make_worms writes to the global tables worm, which is indexed by point, and
 * nearest_worms_black. A test sets up a position, runs the analysis and reads the tables, which
 * keep the results of the last make_worms until it runs again. Where moves are tried on top of the
 * analysed position, the records still describe the strings as they stood before.
 */
#include "engine/analysis/worms.h"

#include <gtest/gtest.h>

#include "engine/board/move_stack.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/examine.h"
#include "engine/reading/tactics.h"
#include "engine/records/playout.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// A diagram smaller than the board lies in the lower left corner: its last row is row 1 and its
// first column is A, so its top and right sides are open.
void analyze(std::string_view diagram, int size = 9) {
    set_up_board(diagram, size);
    engine_reset();
    make_worms();
}

TEST(Worms, MeasuresTheRoomAroundAStone) {
    new_board(19);
    place_stones(BLACK, "K10");
    make_worms();
    const worm_data& stone = worm[at("K10")];
    // K10 is the centre, so the rings one to four steps away lie wholly on the board. Nothing else
    // shares their 40 points, and half of them is added to the stone itself: 1 + 20 = 21.
    EXPECT_EQ(std::tuple(stone.liberties, stone.liberties2, stone.liberties3, stone.liberties4),
              std::tuple(4, 8, 12, 16));
    EXPECT_FLOAT_EQ(stone.effective_size, 1.0F + 0.5F * (4 + 8 + 12 + 16));
    EXPECT_EQ(nearest_worms_black[at("K16")].size(), 1);
    EXPECT_TRUE(nearest_worms_black[at("K17")].empty());

    new_board(19);
    make_worms();
    EXPECT_TRUE(nearest_worms_black[at("K16")].empty());
}

TEST(Worms, SharesPointsAmongAtMostFourWorms) {
    analyze(R"(. . X . .
               . . . . .
               X . a . X
               . . . . .
               . . X . .)",
            5);
    EXPECT_EQ(nearest_worms_black[marked('a')].size(), 4);
    // By symmetry the four stones divide the 21 empty points evenly: 21 / 4 = 5.25 for each, and a
    // size of 1 + 2.625 = 3.625.
    EXPECT_FLOAT_EQ(worm[at("C5")].effective_size, 1.0F + 0.5F * 21 / 4);
    // B2 is two steps from a, just like the other four stones. The fifth worm empties the list
    // instead of being left out of it.
    place_stones(BLACK, "B2");
    make_worms();
    EXPECT_TRUE(nearest_worms_black[marked('a')].empty());
}

TEST(Worms, JudgesShape) {
    // The second and third cases change one point of the crosscut, C3: empty, it leaves Black a
    // way to connect; black, it makes the neighbours of D4 one string. In the last two, the extra
    // empty point E1 is what keeps C1 from being inessential.
    const struct {
        const char* idea;
        const char* diagram;
        const char* stone;
        int cutstone, genus;
        bool inessential;
    } cases[] = {
        {"crosscut", ". . X O\n. . O X\n. . . .\n. . . .", "D4", CUTTING_STONE, 0, false},
        {"the cut can be mended", ". . X O\n. . . X\n. . . .\n. . . .", "D4", POTENTIAL_CUTTING_STONE, 0,
         false},
        {"one string twice", ". . X O\n. . X X\n. . . .\n. . . .", "D4", 0, 0, false},
        {"two eyes", "X X X X\n. X . X", "D1", 0, 2, false},
        {"a stone in an eye", "X X X X X\nX . O . X", "C1", 0, 0, true},
        {"room on the edge", "X X X X X X\nX . O . . X", "C1", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        analyze(c.diagram);
        const worm_data& record = worm[at(c.stone)];
        EXPECT_EQ(record.cutstone, c.cutstone);
        EXPECT_EQ(record.genus, c.genus);
        EXPECT_EQ(record.inessential, c.inessential);
    }
}

TEST(Worms, ListsTheNetBesideTheLadder) {
    analyze(R"(. . . . . .
               . . . . n .
               . . X O a .
               . . X O X .
               . . . X X .
               . . . . . .)",
            13);
    place_stones(BLACK, "C5");
    engine_reset();
    make_worms();
    for (Point stone : points_at("D3 D4")) {
        EXPECT_EQ(known_attack_code(marked('n'), stone), WIN);
        EXPECT_EQ(known_defense_code(marked('n'), stone), WIN);
    }
    EXPECT_EQ(worm[at("E2")].lunch, at("D4"));
    EXPECT_TRUE(find_safe_stones(WHITE)[at("D4")]);
    EXPECT_FALSE(find_safe_stones(BLACK)[at("D4")]);
}

TEST(Worms, AKoStoneIsNoLunch) {
    analyze(R"(. . . X O .
               . . X O . O
               . . . X O .
               . . . . . .
               . . . . . .)");
    // Black at E4 takes D4 but is left with D4 as its one liberty, which is a ko. That is enough
    // for an attack code, but not for a lunch of the neighbouring C4.
    EXPECT_NE(worm[at("D4")].attack_codes[0], FAILS);
    EXPECT_EQ(worm[at("C4")].lunch, NO_MOVE);
}

TEST(Worms, FindsThreatsExceptInTheAftermath) {
    constexpr const char* LOST_STONE = R"(. . . . .
                                          . . X X .
                                          . X O . .
                                          . . . . .)";
    analyze(LOST_STONE);
    ASSERT_EQ(worm[at("C2")].defense_codes[0], FAILS);
    EXPECT_NE(worm[at("C2")].defense_threat_codes[0], FAILS);
    EXPECT_NE(worm[at("B2")].attack_threat_codes[0], FAILS);

    const ScopedValue aftermath(aftermath_playout_active, true);
    analyze(LOST_STONE);
    EXPECT_EQ(worm[at("C2")].defense_threat_codes[0], FAILS);
}

TEST(Worms, ATriedStoneOnACapturedWormKeepsItsRecord) {
    analyze(R"(. . . . .
               X X . . .
               O O . . .)");
    const TriedMove capture(at("C1"), BLACK, "test");
    const TriedMove retake(at("B1"), BLACK, "test");
    ASSERT_TRUE(capture && retake);
    // Both stones of the analysed worm are off the board by now, and B1 holds a newly tried stone.
    // The empty A1 still leads to the worm's record, while B1 must not pass the old worm's attack
    // on to the new stone.
    change_attack(at("A1"), at("E3"), WIN);
    EXPECT_EQ(known_attack_code(at("E3"), at("A1")), WIN);
    EXPECT_EQ(known_attack_code(at("E3"), at("B1")), FAILS);
}

/// White at a leaves the two black stones four liberties in a closed pocket, and then they are lost. An
/// attack pattern against the stone at B3 points at a, but a string of five liberties is beyond the attack
/// patterns, and reading does not look at it either: it keeps no attack.
TEST(Worms, AttackPatternsPassOverAStringOfFiveLiberties) {
    analyze(R"(O O O O O O O . .
               O O O O O O O . .
               O X . a . O O . .
               O . O X X . O . .
               O O O . . . O . .)");
    const worm_data& stones = worm[at("D2")];
    // The liberties are D3, which is a, and E3, F2, D1 and E1. White at a brings them down to
    // four, within reach of the reading below.
    ASSERT_EQ(stones.liberties, 5);
    EXPECT_EQ(stones.attack_codes[0], FAILS);
    EXPECT_EQ(stones.attack_points[0], NO_MOVE);

    const TriedMove net(marked('a'), WHITE, "test");
    EXPECT_EQ(attack(at("D2")), WIN);
}

}  // namespace
}  // namespace zorvik
