// The endgame, defence and attack databases, each pattern in a real position where one fact decides it.

#include <gtest/gtest.h>

#include "engine/movegen/sources/shapes.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"
#include "tests/support/shipped_patterns.h"

namespace zorvik {
namespace {

// Black's eye at a, on the edge, is half an eye: White's stone at * would make it false, Black's would make
// it real. Black has two eyes above in any case, and the White wall is strong.
constexpr const char* HALF_EYE_BESIDE_THE_CUT = R"(. . . . . . . . .
                                                 . . . . . . . . .
                                                 . . . . . . . . .
                                                 O O O O O . . . .
                                                 X X X X O . . . .
                                                 . X . X O . . . .
                                                 X X X X O . . . .
                                                 . X * O O . . . .
                                                 . a X O O . . . .)";

// The same with a point between the cut and the White wall.
constexpr const char* HALF_EYE_SHORT_OF_THE_WALL = R"(. . . . . . . . .
                                                    . . . . . . . . .
                                                    O O O O O . . . .
                                                    X X X X O . . . .
                                                    . X . X O . . . .
                                                    X X X X O . . . .
                                                    X X . O O . . . .
                                                    . X * . O . . . .
                                                    . a X X O . . . .)";

TEST(EndgamePatterns, TakeTheDiagonalOfAHalfEyeOnlyWhereItDecidesAPointThatCounts) {
    enum change { AS_ANALYSED, NOT_HALF, NO_EYE, COUNTED_ANYWAY, WALL_WEAK };
    const struct {
        const char* name;
        Color color;  // White spoils Black's eye, Black mends it
        const char* diagram;
        const char* wall;
    } positions[] = {
        {"EY1", WHITE, HALF_EYE_BESIDE_THE_CUT, "D2"},
        {"EY2", BLACK, HALF_EYE_BESIDE_THE_CUT, "D2"},
        {"EY3", WHITE, HALF_EYE_SHORT_OF_THE_WALL, "D3"},
        {"EY4", BLACK, HALF_EYE_SHORT_OF_THE_WALL, "D3"},
    };
    for (const auto& position : positions) {
        for (const change how : {AS_ANALYSED, NOT_HALF, NO_EYE, COUNTED_ANYWAY, WALL_WEAK}) {
            set_up_board(position.diagram);
            examine(STAGE_FULL);
            const Point eye = marked('a');
            ASSERT_TRUE(is_half_eye(half_eye, eye)) << position.name;
            switch (how) {
                case AS_ANALYSED: break;
                case NOT_HALF: half_eye[eye].type = FALSE_EYE; break;           // already lost
                case NO_EYE: black_eye[eye].value = settled_eyes(0); break;     // no eye to decide
                case COUNTED_ANYWAY: territorial_false_eye[eye] = true; break;  // never has to be filled
                case WALL_WEAK: dragon2_of(at(position.wall)).weakness = 0.6F; break;
            }
            const char* expected = how == AS_ANALYSED ? "C2" : "";
            EXPECT_EQ(accepted_at(endpat, position.name, position.color), expected)
                << position.name << ' ' << how;
        }
    }
}

// Black's one-point eye at a, open towards * only, is worth an eye; White's stones are too far off to spoil
// its diagonals.
constexpr const char* EYE_OPEN_ON_ONE_SIDE = R"(. . . . . . . . .
                                              . . . . . . . . .
                                              . X X X X . . . .
                                              . X . X . . O . .
                                              . X X a * . O . .
                                              . X . X . . O . .
                                              . X X X X . O . .
                                              . . . . . . . . .
                                              . . . . . . . . .)";

TEST(EndgamePatterns, CountAMoveThatSettlesAnEyePointAsTerritoryAtLeast) {
    // The influence alone may not see the point that a move at * settles.
    const struct {
        const char* patterns;
        const char* diagram;
        Color color;
        float minimum;
    } cases[] = {
        {"EY1", HALF_EYE_BESIDE_THE_CUT, WHITE, 1.0F},    {"EY2", HALF_EYE_BESIDE_THE_CUT, BLACK, 1.0F},
        {"EY3", HALF_EYE_SHORT_OF_THE_WALL, WHITE, 1.0F}, {"EY4", HALF_EYE_SHORT_OF_THE_WALL, BLACK, 1.0F},
        {"CE22", EYE_OPEN_ON_ONE_SIDE, WHITE, 0.5F},
    };
    for (const auto& c : cases) {
        analyze_diagram(c.diagram);
        find_endgame_pattern_moves(c.color);
        EXPECT_EQ(candidate_moves[marked('*')].min_territorial_value, c.minimum) << c.patterns;
    }
}

TEST(EndgamePatterns, TakeTheFourthSideOfAWholeEyeOpenOnlyThere) {
    set_up_board(EYE_OPEN_ON_ONE_SIDE);
    examine(STAGE_FULL);
    ASSERT_TRUE(is_marginal_eye_space(marked('*')));
    EXPECT_EQ(accepted_at(endpat, "CE22", WHITE), "E5");
}

TEST(EndgamePatterns, CloseACorridorAtItsMouthOnlyWhereTheHaneThereCannotCatchTheWall) {
    // White's corridor a b * on the first line is closed at *. Once Black's stones above leave the wall four
    // liberties, his hane at * would capture it, and then the block is no endgame move but a fight.
    for (const auto& [black, block] : {std::pair{"", "D1"}, {"A5 B5 C5 D5 E5", ""}}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . X . . .
                        O O O O O X . . .
                        O . O O X X . . .
                        O O O O X . . . .
                        O a b * X . . . .)");
        place_stones(BLACK, black);
        examine(STAGE_FULL);
        ASSERT_TRUE(in_proper_eye_space(marked('a')) && in_proper_eye_space(marked('b')) &&
                    is_marginal_eye_space(marked('*')))
            << black;
        EXPECT_EQ(accepted_at(endpat, "EE1", WHITE), block) << black;
    }
}

TEST(DefensePatterns, JumpFromTwoStonesOnlyWhereTheyNeedItAndTheJumpStandsTheAttachment) {
    // White jumps from the two stones to * (above or below the line they make); Black attaches at the point
    // beside the jump.
    const std::pair<const char*, const char*> cases[] = {
        {"D3", "F5 F4"},            // the stones have two liberties and can be caught
        {"", ""},                   // with a third they are safe, and need no help
        {"D3 E7 F6 G5 E3 F3", ""},  // the jump is hemmed in, and the attachment takes them
    };
    for (const auto& [black, jumps] : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . X . . . . .
                        . . X O . . . . .
                        . . X O . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        place_stones(BLACK, black);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(defpat, "Def2", WHITE), jumps) << black;
    }
}

TEST(AttackPatterns, NetOnlyAStringWithTwoLiberties) {
    // Black's net at * holds the white stone while it has two liberties; with a third it walks out.
    for (const auto& [black, net] : {std::pair{"E6", "F4"}, {"", ""}}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . X O . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        place_stones(BLACK, black);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(attpat, "Attack1", BLACK), net) << black;
    }
}

}  // namespace
}  // namespace zorvik
