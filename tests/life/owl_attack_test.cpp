// Textbook groups with the attacker to move.

#include <gtest/gtest.h>

#include "engine/life/owl.h"
#include "tests/life/owl_support.h"

namespace zorvik {
namespace {

/// Any letter is a move that gets the result.
const struct {
    const char* name;
    result_code result;
    const char* diagram;
} GROUPS[] = {
    {"there is death in the hane", WIN, R"(
        . . O O O O O O O O O .
        . O O X X X X X X X O O
        . O . a . . . . . b . O)"},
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
    {"a wall that is short of liberties", WIN, R"(
        . O O O O O O O
        O O X X X O O O
        O X . X X X O .
        O X a b . X O .)"},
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

}  // namespace
}  // namespace zorvik
