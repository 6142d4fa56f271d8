// The endgame, defence and attack databases, each pattern in a real position where one fact decides it.

#include <gtest/gtest.h>

#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"
#include "tests/support/diagram.h"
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

}  // namespace
}  // namespace zorvik
