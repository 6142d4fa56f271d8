// What the review finds out about moves that were proposed for other reasons.

#include "engine/movegen/review.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/review/induced_reasons.h"
#include "engine/movegen/review/more_tactics.h"
#include "engine/movegen/review/move_safety.h"
#include "engine/movegen/review/owl_upgrades.h"
#include "engine/reading/depths.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

using testing::HasSubstr;

/// The white stone at D5 cuts, and is captured or saved at E5.
constexpr const char* CUTTING_STONE_IN_ATARI = R"(. . . . . . . . .
                                                  . . . X . . . . .
                                                  . . O X . . . . .
                                                  . . O X . . . . .
                                                  . X X O . . . . .
                                                  . . O X . . . . .
                                                  . . O X . . . . .
                                                  . . . X . . . . .
                                                  . . . . . . . . .)";

/// Black lives or dies at B1.
constexpr const char* THREE_IN_A_ROW = R"(. O . . . . .
                                          O O O O O . .
                                          . . . . O . .
                                          X X X X O O .
                                          . . . X . O .)";

// The same point is tried with different reasons. E5 saves D5 in either case, but filed for
// territory it is not read against the worm; once a cut is added, the second search finds the
// defence.
TEST(Review, TriesOnlyFightingMovesOnTheUnsettledWorms) {
    analyze_diagram(CUTTING_STONE_IN_ATARI);
    add_expand_territory_move(at("E5"));
    find_more_attack_and_defense_moves(WHITE);
    EXPECT_EQ(tactical_defense_code_of_move(at("E5"), at("D5")), FAILS);

    add_cut_move(at("E5"), at("D6"), at("D4"));
    find_more_attack_and_defense_moves(WHITE);
    EXPECT_EQ(tactical_defense_code_of_move(at("E5"), at("D5")), WIN);

    // A new analysis drops the reasons filed so far. F5 catches the stone without touching it,
    // whereas H8 is too far away to stop White from extending to E5.
    analyze_diagram(CUTTING_STONE_IN_ATARI);
    add_connection_move(at("F5"), at("D6"), at("D4"));
    add_connection_move(at("H8"), at("D6"), at("D4"));
    find_more_attack_and_defense_moves(BLACK);
    EXPECT_EQ(tactical_attack_code_of_move(at("F5"), at("D5")), WIN);
    EXPECT_EQ(tactical_attack_code_of_move(at("H8"), at("D5")), FAILS);

    // A move that takes the worm off the board leaves nothing to read: it is not asked about.
    analyze_diagram(CUTTING_STONE_IN_ATARI);
    add_connection_move(at("E5"), at("D6"), at("D4"));
    find_more_attack_and_defense_moves(BLACK);
    EXPECT_EQ(tactical_attack_code_of_move(at("E5"), at("D5")), FAILS);
}

TEST(Review, CapturingACuttingStoneConnectsAndSavingItCuts) {
    for (Color color : {BLACK, WHITE}) {
        analyze_diagram(CUTTING_STONE_IN_ATARI);
        (color == BLACK ? add_attack_move : add_defense_move)(at("E5"), at("D5"), WIN);
        // Set by hand, because the step that examines the safety of moves is not run here.
        candidate_moves[at("E5")].move_safety = true;
        induce_secondary_move_reasons(color);
        // D8 and D4 stand for the two black strings that D5 keeps apart, D8-D6 and D4-D2. Black
        // joins them by taking D5, and White keeps them cut by saving it.
        EXPECT_THAT(listed_reasons(at("E5")),
                    HasSubstr(color == BLACK ? "connects D8 and D4" : "cuts D8 and D4"));
    }
}

TEST(Review, AMoveJoinsALivingDragonWhateverIsBeingRead) {
    analyze_diagram(CUTTING_STONE_IN_ATARI);
    ASSERT_TRUE(move_connects_to_living_dragon(at("E7"), BLACK));

    // The question is asked again with E7 already occupied and White's answer on the board. It
    // must give the same result and leave both stones and the stack depth of two as they were.
    const TriedMove played(at("E7"), BLACK, nullptr);
    const TriedMove answer(at("E5"), WHITE, nullptr);
    ASSERT_TRUE(played && answer);
    EXPECT_TRUE(move_connects_to_living_dragon(at("E7"), BLACK));
    EXPECT_EQ(stackp, 2);
    EXPECT_EQ(board[at("E7")], BLACK);
    EXPECT_EQ(board[at("E5")], WHITE);
}

TEST(Review, AMoveForTerritoryIsSafeUnlessItCanBeCaptured) {
    analyze_diagram(THREE_IN_A_ROW, 9);
    // The diagram fills the lower left corner of the 9x9 board. A5 lies between the white stones
    // A4 and B5 and can be captured, while G7 stands in the open.
    for (Point move : points_at("A5 G7")) add_expand_territory_move(move);
    add_strategical_attack_move(at("G5"), at("E4"));
    add_combination_attack_move(at("E1"), 3);
    examine_move_safety(BLACK);

    EXPECT_TRUE(candidate_moves[at("G7")].move_safety);
    EXPECT_TRUE(candidate_moves[at("E1")].move_safety);
    EXPECT_FALSE(candidate_moves[at("A5")].move_safety);
    // The reason counts as well as the point: G5 has as much room as G7, but as a strategical
    // attack on E4 it is not marked safe.
    EXPECT_FALSE(candidate_moves[at("G5")].move_safety);
}

TEST(Review, ReadsTheSafetyOfTheMovesOnlyInAVeryVerboseTrace) {
    for (int verbosity : {1, 2}) {
        analyze_diagram(THREE_IN_A_ROW, 9);
        add_defense_move(at("B1"), at("A2"), WIN);
        // At level 5 the review does not look for the vital point itself, as the next test shows,
        // so a trace line about B1 must come from the safety check. The level is lowered after the
        // analysis, which keeps its usual strength.
        const ScopedValue below_owl_review(level, 5);
        const ScopedValue tracing(trace_level, verbosity);
        testing::internal::CaptureStderr();
        review_move_reasons(BLACK, 0, 0, nullptr, false);
        const std::string trace = testing::internal::GetCapturedStderr();
        EXPECT_EQ(trace.find("owl_does_defend B1") != std::string::npos, verbosity == 2) << trace;
        // The review must also hand back the trace level as it found it.
        EXPECT_EQ(trace_level, verbosity);
    }
}

TEST(Review, FindsTheVitalPointOfAnEyeFromLevelSixOn) {
    for (Color color : {BLACK, WHITE}) {
        for (int playing_level : {5, 6}) {
            // No reason is filed beforehand, so the review has to discover B1 by itself. At level
            // 5 it must return no move at all, and at level 6 B1 for either side.
            analyze_diagram(THREE_IN_A_ROW, 9);
            const ScopedValue chosen_level(level, playing_level);
            const std::optional<valued_move> best = review_move_reasons(color, 0, 0, nullptr, false);
            ASSERT_EQ(best.has_value(), playing_level == 6);
            if (!best) continue;
            EXPECT_EQ(best->move, at("B1"));
            EXPECT_GT(best->value, 15);
        }
    }
}

TEST(Review, UpgradesOnlyTheMovesThatReallyKill) {
    analyze_diagram(THREE_IN_A_ROW, 9);
    // Both moves are offered as strategic attacks on the black dragon, named by its origin. B1
    // takes the middle of the eye space A1-C1 and kills; after E1 Black can still play B1 and
    // live.
    for (Point move : points_at("B1 E1")) {
        try_owl_upgrade(WHITE, move, REASON_STRATEGIC_ATTACK, dragon[at("A2")].origin);
    }
    EXPECT_EQ(owl_attack_code_of_move(at("B1"), ANY_TARGET), WIN);
    EXPECT_EQ(owl_attack_code_of_move(at("E1"), ANY_TARGET), FAILS);
}

TEST(Review, AttacksOnALargeScaleAndRestoresTheLimits) {
    analyze_diagram(THREE_IN_A_ROW, 9);
    // The pair copies both limits, so the comparison at the end is with the old numbers and not
    // with the variables themselves.
    const auto limits = std::pair(owl_node_limit, depth);
    add_invasion_move(at("B1"));
    find_large_scale_owl_attack_moves(WHITE);
    EXPECT_EQ(owl_attack_code_of_move(at("B1"), ANY_TARGET), WIN);
    EXPECT_EQ(std::pair(owl_node_limit, depth), limits);
}

TEST(Review, TheReasonsExplainTheChosenMove) {
    // The board is set up once for both colours, so generating Black's move must not play it: B1
    // has to be empty again for White. No analysis is made here, because genmove_restricted()
    // starts from the bare position.
    set_up_board(THREE_IN_A_ROW, 9);
    for (Color color : {BLACK, WHITE}) {
        // The search is confined to six points in and around the corner, so the open side of the
        // board cannot supply a bigger move.
        PointMarks corner{};
        for (Point pos : points_at("A1 B1 C1 E1 A3 D3")) corner[pos] = 1;
        ASSERT_EQ(genmove_restricted(color, corner), at("B1"));
        EXPECT_THAT(listed_reasons(at("B1")),
                    HasSubstr(color == BLACK ? "owl-defends A2" : "owl-attacks A2"));
    }
}

}  // namespace
}  // namespace zorvik
