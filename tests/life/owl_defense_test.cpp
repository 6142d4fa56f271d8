// Textbook groups with the defender to move.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board/vertex.h"
#include "engine/life/owl.h"
#include "engine/life/owl/life_estimate.h"
#include "engine/reading/depths.h"
#include "tests/life/owl_support.h"

namespace zorvik {
namespace {

// The shapes see a flaw at the 2-2 point b, which the defender answers on the 1-2 point a.
constexpr const char* RECTANGULAR_SIX_IN_THE_CORNER = R"(
    O O O O O .
    X X X X O .
    . b . X O .
    . a . X O .)";

// The atari from inside at a would capture two stones of the wall, and the wall has to connect there.
constexpr const char* WALL_SHORT_OF_LIBERTIES = R"(
    . O O O O O O O
    O O X X X O O O
    O X . X X X O .
    O X a b . X O .)";

// Secure of one eye and likely of two, with a margin at a.
constexpr const char* CARPENTERS_SQUARE_WITH_A_STONE = R"(
    O O . . . . .
    . O O O O . .
    a X X X O . .
    . . . X O . .
    . . . X O O .
    . . . . . O .)";

// The L group: it has room for one eye at most.
constexpr const char* ONE_EYE_AT_MOST = R"(
    O O . . . . .
    . O O O O . .
    . X X X O . .
    . . . X O O .
    . . . . . O .)";

/// The group is Black's longest string. Any lower-case letter is a move that lives; with none it is dead.
struct textbook_group {
    const char* name;
    std::string diagram;
};

const textbook_group GROUPS[] = {
    {"the L group", R"(
        O O . . . . .
        . O O O O . .
        . X X X O . .
        . . . X O O .
        . . . . . O .)"},
    {"the L group with a leg on its short side", R"(
        O O . . . . .
        . O O O O . .
        a X X X O . .
        . b . X O O .
        . c . X . O .)"},
    {"the L group with a leg on its long side", R"(
        O O . . . . .
        . O O O O . .
        X X X X O . .
        . a . X O O .
        . b . c . O .)"},
    {"the L group with a stone on the second line", R"(
        O O . . . . . .
        . O O O O . . .
        . X X X O O . .
        . a . X X O O .
        . b . . . . O .)"},
    {"the long L group", R"(
        O O . . . . . .
        . O O O O O . .
        . X X X X O . .
        . a b . X O O .
        . c d . . . O .)"},
    {"the J group", R"(
        O O . . . . . .
        . O O O O O . .
        . O X X X O . .
        a X X . X O O .
        . . . b . . O .)"},
    {"the J group with a stone on the second line", R"(
        O O . . . . . . .
        . O O O O O O . .
        . O X X X O O . .
        a X b . X X O O .
        . c . d . e . O .)"},
    {"the carpenter's square", R"(
        O O . . . . .
        . O O O O . .
        a X X X O . .
        . b . X O . .
        c d e X O O .
        . f . g . O .)"},
    {"a placement in the rectangular six", R"(
        O O O O O O
        X X X X . O
        . O . X . O
        . a . X . O)"},
    {"the door group", R"(
        . . . O O O O O O O . .
        . . . O X X X X X O . .
        . O O O X . a . X O O O
        . O . . . . . . . . . O)"},
    {"six on the second line", R"(
        . . O O O O O O O O .
        . O O X X X X X X O O
        . O . . . . . . . . O)"},
    {"seven on the second line", R"(
        . . O O O O O O O O O .
        . O O X X X X X X X O O
        . O . a . . b . . c . O)"},
    {"a hane against eight on the second line", R"(
        . . O O O O O O O O O O .
        . O O X X X X X X X X O O
        . O . O a . . b . . c . O)"},
};

TEST(OwlDefense, FindsTheLivingMoveOfTextbookGroups) {
    for (const textbook_group& group : GROUPS) {
        SCOPED_TRACE(group.name);
        set_up_board(group.diagram, 19);
        examine_afresh();
        const PointList living = lettered_points(group.diagram);

        const Point target = longest_black_string();
        Point move = NO_MOVE;
        EXPECT_NE(owl_attack(target), FAILS);
        EXPECT_EQ(owl_defend(target, &move), living.empty() ? FAILS : WIN);
        EXPECT_TRUE(living.empty() || living.contains(move)) << "played " << vertices_of({move});
    }
}

/// The defender answers a flaw that the attacker's shapes see where the shape says, which need not be the
/// attacker's own point.
TEST(OwlDefense, MendsAFlawWhereTheShapeIsAnswered) {
    set_up_board(RECTANGULAR_SIX_IN_THE_CORNER, 19);
    examine_afresh();
    const Point target = longest_black_string();
    const life_estimate attack = owl_life_estimate(owl_setup_goal(target), OWL_ATTACKER);
    ASSERT_FALSE(attack.vital_moves.empty());
    EXPECT_EQ(attack.vital_moves[0].pos, marked('b'));

    const life_estimate defense = owl_life_estimate(owl_setup_goal(target), OWL_DEFENDER);
    ASSERT_FALSE(defense.vital_moves.empty());
    EXPECT_EQ(defense.vital_moves[0].pos, marked('a'));
    EXPECT_EQ(defense.vital_moves[0].value, attack.vital_moves[0].value);
}

TEST(OwlDefense, TriesAMendWorthSeventyBeforeTheShapesAtTheRoot) {
    for (const char* diagram : {RECTANGULAR_SIX_IN_THE_CORNER, WALL_SHORT_OF_LIBERTIES}) {
        SCOPED_TRACE(diagram);
        set_up_board(diagram, 19);
        examine_afresh();
        Point move = NO_MOVE;
        EXPECT_EQ(owl_defend(longest_black_string(), &move), WIN);
        EXPECT_EQ(move, marked('a'));
    }
}

/// Deep in the reading a dragon that is likely to have two eyes counts as alive, unless the shapes of the
/// attack see a flaw in them.
TEST(OwlDefense, TrustsALivelyLookDeepInTheReadingOnlyWithoutAFlaw) {
    for (const auto& [diagram, lively] :
         {std::pair{CARPENTERS_SQUARE_WITH_A_STONE, true}, {WALL_SHORT_OF_LIBERTIES, false}}) {
        SCOPED_TRACE(diagram);
        set_up_board(diagram, 19);
        examine_afresh();
        owl_data& owl = owl_setup_goal(longest_black_string());
        const ScopedValue deep(owl_distrust_depth, -1);
        EXPECT_EQ(owl_life_estimate(owl, OWL_DEFENDER).alive(), lively);
    }
}

/// Deeper in the reading the eye moves go first, until the third move: from then on a dragon that cannot
/// make two eyes is not played for eyes any more, by either side.
TEST(OwlDefense, GivesUpTheEyesOfADragonWithRoomForOneAfterTwoMoves) {
    for (const auto side : {OWL_ATTACKER, OWL_DEFENDER}) {
        for (const auto& [moves_deep, eye_move_first] :
             {std::pair{1, true}, {2, true}, {3, false}, {4, false}}) {
            SCOPED_TRACE(testing::Message()
                         << (side == OWL_ATTACKER ? "attacker " : "defender ") << moves_deep);
            const auto tried = tried_at_node(ONE_EYE_AT_MOST, side, moves_deep);
            ASSERT_FALSE(tried.empty());
            EXPECT_EQ(tried[0] == "vital move at B2", eye_move_first) << tried[0];
        }
    }
}

/// Beyond the branching depth the owl tries only the first move of a kind, where it tried all three shapes.
TEST(OwlDefense, TriesOnlyTheFirstMoveOfAKindBeyondTheBranchingDepth) {
    for (const auto& [beyond, tried] : {std::pair{0, std::size_t{3}}, {1, std::size_t{1}}}) {
        SCOPED_TRACE(beyond);
        EXPECT_EQ(tried_at_node(ONE_EYE_AT_MOST, OWL_DEFENDER, owl_branch_depth + beyond).size(), tried);
    }
}

/// At the branching depth itself the shapes still follow a failed eye move; beyond it the owl stops after it.
TEST(OwlDefense, TriesTheShapesAfterAnEyeMoveUpToTheBranchingDepth) {
    {
        const ScopedValue branching(owl_branch_depth_override, 1);
        const auto at_depth = tried_at_node(ONE_EYE_AT_MOST, OWL_DEFENDER, 1);
        ASSERT_EQ(at_depth.size(), 3U);
        EXPECT_EQ(at_depth[0], "vital move at B2");
        EXPECT_EQ(tried_at_node(ONE_EYE_AT_MOST, OWL_DEFENDER, 2),
                  std::vector<std::string>{"vital move at B2"});
    }
    engine_reset();  // the depths of the usual level again
}

/// A dragon with one secure eye and another likely one takes a move worth 35 before the shapes, but not the
/// margin of its eye space, worth 30.
TEST(OwlDefense, LeavesTheMarginUntilAfterTheShapesWithOneEyeAndAnotherLikely) {
    const auto tried = tried_at_node(CARPENTERS_SQUARE_WITH_A_STONE, OWL_DEFENDER, 1);
    ASSERT_FALSE(tried.empty());
    EXPECT_NE(tried[0], "marginal eye space at " + location_string(marked('a')));
}

}  // namespace
}  // namespace zorvik
