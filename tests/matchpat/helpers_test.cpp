/*
 * Checks pattern helpers on small positions, drawn or built move by move. Drawings sit in the
 * lower left corner, with `X` black and `O` white. Where a helper relies on examined worms, the
 * test runs the examination after the last stone is placed and before it asks.
 */
#include <gtest/gtest.h>

#include "engine/board/scoped_value.h"
#include "engine/movegen/examine.h"
#include "patterns/vocabulary.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

void examine(examine_stage stage) {
    engine_reset();
    examine_position(stage);
}

TEST(PatternHelpers, StoredCodesServeTheGameAndReadingServesTriedMoves) {
    set_up_board(R"(. X . .
                    X O * .
                    . X . .
                    . . . .
                    . . . .)",
                 9);
    examine(STAGE_WORMS);
    const Point stone = at("B4");
    EXPECT_EQ(attack_code(stone), WIN);
    EXPECT_EQ(survival_code(stone), WIN);
    EXPECT_EQ(survival_code(at("B3")), WIN);
    EXPECT_EQ(defense_code(at("B3")), FAILS);
    EXPECT_FALSE(no_neighbor_capturable(at("B3")));
    EXPECT_TRUE(neighbor_in_atari_attackable(at("B3")));
    const TriedMove extension(marked('*'), WHITE, "test");
    // The call that gave WIN now fails: B4 had C4 as its one liberty, and white's move there
    // leaves the string C5, D4 and C3.
    EXPECT_EQ(attack_code(stone), FAILS);
    EXPECT_FALSE(neighbor_in_atari_capturable(at("B3")));
}

TEST(PatternHelpers, SeeKosAroundAString) {
    set_up_board(R"(. X O .
                    X O . O
                    . X O .
                    . . . .)",
                 9);
    EXPECT_TRUE(adjacent_single_stone_ko(at("B4")));
    EXPECT_FALSE(adjacent_single_stone_ko(at("C4")));
    // This cuts the liberties of C4 to D4 and C3, and black at C3 would capture B3 in a ko.
    place_stones(BLACK, "C5");
    EXPECT_TRUE(liberty_is_ko_capture(at("C4")));
}

TEST(PatternHelpers, EdgeFollowupNeedsAnAtariThatCannotBeEscaped) {
    // After black's marked move the white stone has one liberty in both cases: D1 on the edge, or
    // E4, which opens to three more.
    const std::pair<const char*, bool> cases[] = {
        {". . . X . . .\n. . * O X . .\n. . . . . . .", true},
        {". . . X . . .\n. . * O . . .\n. . . X . . .\n. . . . . . .\n. . . . . . .", false}};
    for (const auto& [drawing, holds] : cases) {
        set_up_board(drawing, 9);
        if (!holds) place_stones(WHITE, "F5 F3");
        examine(STAGE_WORMS);
        EXPECT_EQ(edge_followup_helper({}, 0, marked('*'), BLACK), holds) << drawing;
        EXPECT_EQ(stackp, 0);
    }
}

TEST(PatternHelpers, LastResortEndsWhenTheBoardIsCrowded) {
    const ScopedValue all_dead(lively_white_dragons, 0);
    new_board(19);
    for (int k = 0; k < 144; k++) place_setup_stone(board_points()[2 * k], k < 73 ? WHITE : BLACK);
    EXPECT_TRUE(th_pattern_helper({}, 0, at("A1"), WHITE));
    EXPECT_FALSE(th_pattern_helper({}, 0, at("A1"), BLACK));
    // Stone 145 turns the answer for white; 144 still passed.
    place_stones(BLACK, "T1");
    EXPECT_FALSE(th_pattern_helper({}, 0, at("A1"), WHITE));
}

TEST(PatternHelpers, MirrorPlayMattersOnlyToAWhiteWithoutKomi) {
    new_board(9);
    // Each black move after E5 answers the previous one through the centre: C3 (3,3) gives G7
    // (7,7).
    play_moves("E5 C3 G7 C7 G3 B5 H5 E2 E8 D2 F8");
    const ScopedValue no_komi(komi, 0.0F);
    EXPECT_TRUE(mirror_tengen_helper(at("E5"), WHITE));
    EXPECT_FALSE(mirror_tengen_helper(at("E5"), BLACK));
    EXPECT_FALSE(mirror_tengen_helper(at("G7"), WHITE));
    komi = 0.5F;
    EXPECT_FALSE(mirror_tengen_helper(at("E5"), WHITE));
}

}  // namespace
}  // namespace zorvik
