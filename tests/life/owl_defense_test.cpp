// Textbook groups with the defender to move.

#include <gtest/gtest.h>

#include <string>

#include "engine/life/owl.h"
#include "tests/life/owl_support.h"

namespace zorvik {
namespace {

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

}  // namespace
}  // namespace zorvik
