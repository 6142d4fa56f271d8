// Textbook groups with the attacker to move.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/board/scoped_value.h"
#include "engine/board/vertex.h"
#include "engine/life/owl.h"
#include "engine/life/owl/life_estimate.h"
#include "engine/reading/depths.h"
#include "tests/life/owl_support.h"

namespace zorvik {
namespace {

// The hane at b kills, and so does the placement at a.
constexpr const char* DEATH_IN_THE_HANE = R"(
    . . O O O O O O O O O .
    . O O X X X X X X X O O
    . O . a . . . . . b . O)";

// Capturing the stone at a makes an eye, and to save it is worth 61.
constexpr const char* STONE_THAT_GIVES_AN_EYE = R"(
    O O O O O O .
    X X X X X O .
    . . . O a O .)";

// Only the attacks that the vital shapes know kill the wall.
constexpr const char* WALL_SHORT_OF_LIBERTIES = R"(
    . O O O O O O O
    O O X X X O O O
    O X . X X X O .
    O X a b . X O .)";

/// Any letter is a move that gets the result.
const struct {
    const char* name;
    result_code result;
    const char* diagram;
} GROUPS[] = {
    {"there is death in the hane", WIN, DEATH_IN_THE_HANE},
    {"but not for eight on the second line", FAILS, R"(
        . . O O O O O O O O O O .
        . O O X X X X X X X X O O
        . O . . . . . . . . . . O)"},
    {"the L group with a leg", WIN, R"(
        O O . . . . .
        . O O O O . .
        a X X X O . .
        b c . X O O .
        . . . X . O .)"},
    {"a placement in the bulky five", WIN, R"(
        . . O O O O O O . .
        . O O X X X X O O .
        . O X X . . X X O .
        . O X . a . X . O .)"},
    {"the rectangular six in the corner, without outside liberties", WIN, R"(
        O O O O O .
        X X X X O .
        . a . X O .
        . . . X O .)"},
    {"the same on the side", FAILS, R"(
        . O O O O O O O
        . O X X X X X O
        . O X . . . X O
        . O X . . . X O)"},
    {"the 1-2 point", WIN, R"(
        O O O O O .
        X X X O O .
        . . X X O .
        . a . X O .)"},
    {"the bent four in the corner is a ko", KO_A, R"(
        O O O . . .
        X X O O O .
        . X X X O .
        . a . X O .)"},
    {"a throw-in shortens the row", WIN, R"(
        . O O O O O O O O O
        . O X X X X X O O O
        . O X . . . a X . O)"},
    {"a second stone is thrown in", WIN, R"(
        O O O O O O O O .
        X X X X X O O O .
        . X . a O X . O .)"},
    {"the diagonal of an eye on the edge", WIN, R"(
        O O O O O O .
        X X X X a O .
        . X X . X O .)"},
    {"a wall that is short of liberties", WIN, WALL_SHORT_OF_LIBERTIES},
};

TEST(OwlAttack, FindsTheKillingMoveOfTextbookGroups) {
    for (const auto& group : GROUPS) {
        SCOPED_TRACE(group.name);
        set_up_board(group.diagram, 19);
        examine_afresh();
        const PointList killing = lettered_points(group.diagram);

        Point move = NO_MOVE;
        EXPECT_EQ(owl_attack(longest_black_string(), &move), group.result);
        EXPECT_TRUE(killing.empty() || killing.contains(move)) << "played " << vertices_of({move});
    }
}

TEST(OwlAttack, TriesAVitalPointBeforeTheShapesAtTheRootOnlyWhenItIsWorthSeventy) {
    // The placement is worth 60 as a vital point. The first move of a reading is played in the game, so the
    // hane, which the shapes propose, goes first.
    set_up_board(DEATH_IN_THE_HANE, 19);
    examine_afresh();
    Point move = NO_MOVE;
    EXPECT_EQ(owl_attack(longest_black_string(), &move), WIN);
    EXPECT_EQ(move, marked('b'));
}

TEST(OwlAttack, TriesAVitalPointWorthSeventyBeforeTheShapesAtTheRoot) {
    // The atari from inside at a is a vital shape worth 70; the shapes would start with b, which kills too.
    set_up_board(WALL_SHORT_OF_LIBERTIES, 19);
    examine_afresh();
    Point move = NO_MOVE;
    EXPECT_EQ(owl_attack(longest_black_string(), &move), WIN);
    EXPECT_EQ(move, marked('a'));
}

/// Below seventy, a vital move waits for the shapes at the root, and goes before them deeper in.
TEST(OwlAttack, SavesALunchWorthSixtyOneBeforeTheShapesOnlyBelowTheRoot) {
    set_up_board(STONE_THAT_GIVES_AN_EYE, 19);
    const std::string saving = "save lunch at " + location_string(marked('a'));
    for (const auto& [moves_deep, lunch_first] : {std::pair{0, false}, {1, true}}) {
        SCOPED_TRACE(moves_deep);
        const auto tried = tried_at_node(STONE_THAT_GIVES_AN_EYE, OWL_ATTACKER, moves_deep);
        ASSERT_FALSE(tried.empty());
        EXPECT_EQ(tried[0] == saving, lunch_first) << tried[0];
    }
}

TEST(OwlAttack, ASecureEyeIsLostOncePerPointAtWhichTheShapesSeeAFlaw) {
    // Two shapes see the flaw at a, the atari from inside; the wall still has one of its two eyes.
    for (const auto& [strength, secure_eyes] : {std::pair{7, 2}, std::pair{8, 1}}) {
        SCOPED_TRACE(strength);
        const ScopedValue playing_at(level, strength);
        set_up_board(WALL_SHORT_OF_LIBERTIES, 19);
        examine_afresh();
        const life_estimate life = owl_life_estimate(owl_setup_goal(longest_black_string()), OWL_ATTACKER);
        EXPECT_EQ(life.eyemin, secure_eyes);
    }
    engine_reset();
}

/// The shapes of the attack are looked for only where the probable eyes could still come to two. In a row
/// with room for one eye the throw-in at a, which a shape knows, is worth no more than the margin there.
TEST(OwlAttack, LooksForTheVitalShapesOnlyWhereTwoEyesCouldBe) {
    const struct {
        const char* name;
        const char* diagram;
        int value;
    } cases[] = {
        {"a row with room for one eye", R"(
            . O O O O O O O O O
            . O X X X X X O O O
            . O X . . . a X . O)",
         30},
        {"a wall that could have two", WALL_SHORT_OF_LIBERTIES, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_up_board(c.diagram, 19);
        examine_afresh();
        const life_estimate life = owl_life_estimate(owl_setup_goal(longest_black_string()), OWL_ATTACKER);
        ASSERT_FALSE(life.vital_moves.empty());
        EXPECT_EQ(life.vital_moves[0].pos, marked('a'));
        EXPECT_EQ(life.vital_moves[0].value, c.value);
    }
}

TEST(OwlAttack, LooksForTheVitalShapesOfTheAttackFromLevelEightOn) {
    for (const auto& [strength, result] : {std::pair{8, WIN}, std::pair{7, FAILS}}) {
        SCOPED_TRACE(strength);
        const ScopedValue playing_at(level, strength);
        set_up_board(WALL_SHORT_OF_LIBERTIES, 19);
        examine_afresh();
        EXPECT_EQ(owl_attack(longest_black_string()), result);
    }
    engine_reset();  // the depths of the usual level again
}

}  // namespace
}  // namespace zorvik
