// The endgame, defence and attack databases, each pattern in a real position where one fact decides it.

#include <gtest/gtest.h>

#include "engine/movegen/sources/shapes.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"
#include "engine/records/worm_data.h"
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

// The same with the White wall a point further off, and White's stone at C3 above the cut.
constexpr const char* HALF_EYE_BELOW_A_WHITE_STONE = R"(. . . . . . . . .
                                                      . . . . . . . . .
                                                      . . . . . . . . .
                                                      O O O O O . . . .
                                                      X X X X O . . . .
                                                      . X . X O . . . .
                                                      X X O O O . . . .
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
        {"EY1", WHITE, HALF_EYE_BESIDE_THE_CUT, "D2"},      {"EY2", BLACK, HALF_EYE_BESIDE_THE_CUT, "D2"},
        {"EY3", WHITE, HALF_EYE_SHORT_OF_THE_WALL, "D3"},   {"EY4", BLACK, HALF_EYE_SHORT_OF_THE_WALL, "D3"},
        {"EY5", WHITE, HALF_EYE_BELOW_A_WHITE_STONE, "E2"},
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

TEST(EndgamePatterns, TakeTheFourthSideOfAWholeEyeOpenOnlyThere) {
    // Where no position gives the eye's value with the rest, it is set by hand (-1: as analysed).
    const struct {
        const char* idea;
        const char* black;
        const char* white;
        int eyes;
        const char* move;
    } cases[] = {
        {"as analysed", "", "", -1, "E5"},
        {"the eye is worth nothing", "", "", 0, ""},
        {"White's stones on two diagonals have made it false", "", "E6 E4", 1, ""},
        {"Black's stone beside it closes the side inside his eye space", "F5", "", -1, ""},
    };
    for (const auto& c : cases) {
        set_up_board(EYE_OPEN_ON_ONE_SIDE);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        if (c.eyes >= 0) black_eye[marked('a')].value = settled_eyes(c.eyes);
        EXPECT_EQ(accepted_at(endpat, "CE22", WHITE), c.move) << c.idea;
    }
}

// Black's hane at D1 under White's stone at D2; White pulls back at *, short of the block at a.
constexpr const char* HANE_UNDER_A_STONE = R"(. . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . X X . . .
                                            . . * O X . . . .
                                            . . a X . . . . .)";

TEST(EndgamePatterns, PullBackFromAHaneOnlyWhereTheBlockWouldBeCaughtOrLeaveTheStoneShort) {
    const struct {
        const char* idea;
        const char* black;
        const char* white;
        const char* pull_back;
    } cases[] = {
        {"the block and the wall stand", "", "D3 D4 E4 F4", ""},
        {"the block is caught between two black stones", "B1", "D3 D4 E4 F4", "C2"},
        {"the stone is in atari, though the block would stand beside a wall", "D3", "B2 B3 B4", "C2"},
    };
    for (const auto& c : cases) {
        set_up_board(HANE_UNDER_A_STONE);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        change_dragon_status(at("D2"), ALIVE);  // weak, but the pattern is for stones that can live
        EXPECT_EQ(accepted_at(endpat, "EE7", WHITE), c.pull_back) << c.idea;
    }
}

// Black's wall bends at D4 round his eye space below; White's push at * comes in at its margin, above the
// point a inside it.
constexpr const char* BEND_ROUND_AN_EYE_SPACE = R"(. . . . . . . . .
                                                 . . . . . . . . .
                                                 . . . . . . . . .
                                                 . . . . . . . . .
                                                 O O O O O O . . .
                                                 X X X X * O . . .
                                                 . . . . a X . . .
                                                 . . . . . X . . .
                                                 . . . . . X . . .)";

TEST(EndgamePatterns, PushIntoABendOnlyAtTheMarginOfARealEyeSpaceBehindIt) {
    // Where no position gives a point's place in the eye space with the rest, it is set by hand.
    enum change { AS_ANALYSED, PUSH_INSIDE, POINT_AT_MARGIN, POINT_FALSE };
    const struct {
        const char* idea;
        const char* white;
        change how;
        const char* push;
    } cases[] = {
        {"as analysed", "", AS_ANALYSED, "E4"},
        {"the point behind is a false eye", "", POINT_FALSE, ""},
        {"the push would be inside the eye space", "", PUSH_INSIDE, ""},
        {"the point behind is at its margin itself", "", POINT_AT_MARGIN, ""},
    };
    for (const auto& c : cases) {
        set_up_board(BEND_ROUND_AN_EYE_SPACE);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        ASSERT_TRUE(is_marginal_eye_space(marked('*')) && in_proper_eye_space(marked('a'))) << c.idea;
        if (c.how == PUSH_INSIDE) black_eye[marked('*')].marginal = white_eye[marked('*')].marginal = false;
        if (c.how == POINT_AT_MARGIN) black_eye[marked('a')].marginal = true;
        if (c.how == POINT_FALSE) half_eye[marked('a')].type = FALSE_EYE;
        EXPECT_EQ(accepted_at(endpat, "CE23", WHITE), c.push) << c.idea;
    }
}

// White's wall on the third line, and Black's stones at its foot on the second; the descent at * saves
// White's point at a from the hane there.
constexpr const char* HANE_TOWARDS_AN_EYE_POINT = R"(. . . . . . . . .
                                                   . . . . . . . . .
                                                   . . . . . . . . .
                                                   . . . . . . . . .
                                                   . . . . . . . . .
                                                   . . . . . . . . .
                                                   O O O O . . . . .
                                                   . . . O X X . . .
                                                   . . a * . . . . .)";

TEST(EndgamePatterns, DescendOnlyWhereTheHaneWouldStandAndTakeARealEyePoint) {
    // Where no position gives the eye point's value or shape with the rest, it is set by hand.
    enum change { AS_ANALYSED, NO_EYE, FALSE_POINT, POINT_AT_MARGIN, BLACK_CAPTURABLE };
    const struct {
        const char* idea;
        const char* white;
        change how;
        const char* descent;
    } cases[] = {
        {"as analysed", "", AS_ANALYSED, "D1"},
        {"the eye space is worth nothing", "", NO_EYE, ""},
        {"the point is a false eye", "", FALSE_POINT, ""},
        {"the point is at the margin of the eye space", "", POINT_AT_MARGIN, ""},
        {"the black stones can be captured", "", BLACK_CAPTURABLE, ""},
        {"White's stones at C2 and H2 would catch the hane", "C2 H2", AS_ANALYSED, ""},
    };
    for (const auto& c : cases) {
        set_up_board(HANE_TOWARDS_AN_EYE_POINT);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        const Point point = marked('a');
        ASSERT_TRUE(in_proper_eye_space(point)) << c.idea;
        if (c.how == NO_EYE) white_eye[point].value = settled_eyes(0);
        if (c.how == FALSE_POINT) half_eye[point].type = FALSE_EYE;
        if (c.how == POINT_AT_MARGIN) white_eye[point].marginal = true;
        if (c.how == BLACK_CAPTURABLE) worm[at("E2")].attack_codes[0] = WIN;
        EXPECT_EQ(accepted_at(endpat, "EE3", WHITE), c.descent) << c.idea;
    }
}

// White's hane at * under Black's wall, Black's block at a inside his eye space and White's connection at B1.
constexpr const char* HANE_INTO_AN_EYE_SPACE = R"(. . . . . . . . .
                                                . . . . . . . . .
                                                . . . . . . . . .
                                                . . . . . . . . .
                                                . . . . . . . . .
                                                . . . X X X X . .
                                                . . O X . . X . .
                                                . . O X . . X . .
                                                . . . * a . X . .)";

TEST(EndgamePatterns, HaneAndConnectOnlyInsideBlacksEyeSpaceAndWhereTheConnectedStonesStand) {
    enum change { AS_ANALYSED, BLOCK_AT_MARGIN };
    const struct {
        const char* idea;
        const char* black;
        const char* white;
        change how;
        const char* hane;
    } cases[] = {
        {"as analysed", "", "A4 B4 C4", AS_ANALYSED, "D1"},
        {"the block is at the margin of the eye space", "", "A4 B4 C4", BLOCK_AT_MARGIN, ""},
        {"the white stones would be caught after the connection", "C4 B3", "", AS_ANALYSED, ""},
    };
    for (const auto& c : cases) {
        set_up_board(HANE_INTO_AN_EYE_SPACE);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        change_dragon_status(at("C2"), ALIVE);  // weak, but the pattern is for stones that can live
        if (c.how == BLOCK_AT_MARGIN) black_eye[marked('a')].marginal = true;
        EXPECT_EQ(accepted_at(endpat, "EE14", WHITE), c.hane) << c.idea;
    }
}

// White's stone at D2 beside Black's at E2; Black's hane at * would be answered at C1 and connected at E1.
constexpr const char* HANE_BESIDE_A_STONE = R"(. . . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .
                                             . . . . . . . . .
                                             . . . . X . . . .
                                             . . . O X . . . .
                                             . . . * . . . . .)";

TEST(EndgamePatterns, DescendFirstOnlyWhereTheHaneWouldStandAndThreatenACutThatHolds) {
    // Once Black has connected, his cut at C2 would be the threat that makes the hane sente.
    const struct {
        const char* idea;
        const char* black;
        const char* white;
        const char* descent;
    } cases[] = {
        {"as analysed", "E4 E5", "D3", "D1"},
        {"the stone has two liberties only", "E4 E5 D3", "", "D1"},
        {"White's stone at C3 would take the cut", "E4 E5", "D3 C3", ""},
        {"White's stones at F2 and F3 would take the hane", "", "D3 F2 F3", ""},
    };
    for (const auto& c : cases) {
        set_up_board(HANE_BESIDE_A_STONE);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        // The stones on both sides may be short of liberties, but the pattern is for stones that can live.
        for (const char* stone : {"D2", "E2"})
            if (dragon[at(stone)].status != ALIVE) change_dragon_status(at(stone), ALIVE);
        EXPECT_EQ(accepted_at(endpat, "EE37", WHITE), c.descent) << c.idea;
    }
}

// White's hane at * under Black's wall; after Black's block at E1 and White's connection at C1, White's cut
// at E2 is the threat that makes the hane sente.
constexpr const char* HANE_UNDER_A_WALL = R"(. . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . O X . . . . .
                                           . . O X . . . . .
                                           . . . * . . . . .)";

TEST(EndgamePatterns, HaneAsSenteOnlyWhereTheStonesAndTheCutWouldStandAfterTheBlock) {
    const struct {
        const char* idea;
        const char* black;
        const char* white;
        const char* hane;
    } cases[] = {
        {"as analysed", "D4", "C4", "D1"},
        {"Black's stone at E3 would take the cut", "D4 E3", "C4", ""},
        {"the white stones would be caught after the connection", "C4 D4 B3 B2", "", ""},
    };
    for (const auto& c : cases) {
        set_up_board(HANE_UNDER_A_WALL);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        change_dragon_status(at("C2"), ALIVE);  // weak, but the pattern is for stones that can live
        EXPECT_EQ(accepted_at(endpat, "EE16", WHITE), c.hane) << c.idea;
    }
}

// Black's one-point jump at E6 and E4 in the wall of his eye space; White pushes into it at *, towards a.
constexpr const char* JUMP_IN_A_WALL = R"(. . . . . . . . .
                                        . . . . . . . . .
                                        . X X X X . . . .
                                        . X . . X . O . .
                                        . X . a * O O . .
                                        . X . . X . O . .
                                        . X X X X . O . .
                                        . . . . . . . . .
                                        . . . . . . . . .)";

TEST(EndgamePatterns, PushIntoAJumpOnlyTowardsARealEyePointWorthSomething) {
    // Where no position gives the point's value or shape with the rest, it is set by hand.
    enum change { AS_ANALYSED, NO_EYE, FALSE_POINT, POINT_AT_MARGIN };
    for (const change how : {AS_ANALYSED, NO_EYE, FALSE_POINT, POINT_AT_MARGIN}) {
        set_up_board(JUMP_IN_A_WALL);
        examine(STAGE_FULL);
        const Point point = marked('a');
        ASSERT_TRUE(in_proper_eye_space(point));
        if (how == NO_EYE) black_eye[point].value = settled_eyes(0);
        if (how == FALSE_POINT) half_eye[point].type = FALSE_EYE;
        if (how == POINT_AT_MARGIN) black_eye[point].marginal = true;
        EXPECT_EQ(accepted_at(endpat, "CE21", WHITE), how == AS_ANALYSED ? "E5" : "") << how;
    }
}

// Black's corridor on the first line, and White's push into it at * from B1; a and b lie inside it.
constexpr const char* CORRIDOR_ON_THE_EDGE = R"(. . . . . . . . .
                                              . . . . . . . . .
                                              . . . . . . . . .
                                              . . . . . . . . .
                                              . . . . . . . . .
                                              . O O X X X X X .
                                              . O X . . . . X .
                                              . O X X X X X X .
                                              . O * a b . . . .)";

TEST(EndgamePatterns, PushIntoACorridorOnTheEdgeOnlyAtItsMarginAndTowardsRealEyePoints) {
    // EE18 takes the point a on which Black blocks; EE19 pushes on towards a and b. Where no position gives a
    // point's place, value or shape with the rest, it is set by hand.
    enum change { AS_ANALYSED, PUSH_INSIDE, PUSH_FALSE, NO_EYE, A_FALSE, A_AT_MARGIN, B_AT_MARGIN };
    const struct {
        const char* pattern;
        change how;
        const char* push;
    } cases[] = {
        {"EE18", AS_ANALYSED, "C1"}, {"EE18", PUSH_FALSE, ""},  {"EE18", NO_EYE, ""},
        {"EE18", A_FALSE, ""},       {"EE18", A_AT_MARGIN, ""}, {"EE19", AS_ANALYSED, "C1"},
        {"EE19", PUSH_INSIDE, ""},   {"EE19", A_AT_MARGIN, ""}, {"EE19", B_AT_MARGIN, ""},
    };
    for (const auto& c : cases) {
        set_up_board(CORRIDOR_ON_THE_EDGE);
        examine(STAGE_FULL);
        const Point push = marked('*');
        const Point a = marked('a');
        ASSERT_TRUE(is_marginal_eye_space(push) && in_proper_eye_space(a) &&
                    in_proper_eye_space(marked('b')));
        switch (c.how) {
            case AS_ANALYSED: break;
            case PUSH_INSIDE: black_eye[push].marginal = white_eye[push].marginal = false; break;
            case PUSH_FALSE: half_eye[push].type = FALSE_EYE; break;
            case NO_EYE: black_eye[a].value = settled_eyes(0); break;
            case A_FALSE: half_eye[a].type = FALSE_EYE; break;
            case A_AT_MARGIN: black_eye[a].marginal = true; break;
            case B_AT_MARGIN: black_eye[marked('b')].marginal = true; break;
        }
        EXPECT_EQ(accepted_at(endpat, c.pattern, WHITE), c.push) << c.pattern << ' ' << c.how;
    }
}

TEST(EndgamePatterns, PushIntoACorridorOnlyTowardsPointsInsideTheEyeSpace) {
    // White's stone at F5 pushes at * into Black's corridor b a *; the shape fits it from above and from
    // below.
    enum change { AS_ANALYSED, A_AT_MARGIN, B_AT_MARGIN };
    for (const change how : {AS_ANALYSED, A_AT_MARGIN, B_AT_MARGIN}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . X X X X . . . .
                        . X b a * O . . .
                        . X X X X . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        examine(STAGE_FULL);
        ASSERT_TRUE(in_proper_eye_space(marked('a')) && in_proper_eye_space(marked('b')));
        if (how == A_AT_MARGIN)
            black_eye[marked('a')].marginal = true;  // set by hand, as no position gives it
        if (how == B_AT_MARGIN) black_eye[marked('b')].marginal = true;
        EXPECT_EQ(accepted_at(endpat, "CE24", WHITE), how == AS_ANALYSED ? "E5 E5" : "") << how;
    }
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

// Black crawls along the first line towards White's point at a; White blocks at *.
constexpr const char* CRAWL_TOWARDS_A_POINT = R"(. . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               O O O O X . . . .
                                               O . O O X . . . .
                                               O O O X . . . . .
                                               . a * X . . . . .)";

TEST(EndgamePatterns, BlockAPushOnlyWhereThePointBehindTheBlockIsAWholeEye) {
    enum change { AS_ANALYSED, FALSE_EYE_BEHIND, NO_EYE_BEHIND };
    for (const change how : {AS_ANALYSED, FALSE_EYE_BEHIND, NO_EYE_BEHIND}) {
        set_up_board(CRAWL_TOWARDS_A_POINT);
        examine(STAGE_FULL);
        const Point behind = marked('a');
        ASSERT_TRUE(in_proper_eye_space(behind));
        if (how == FALSE_EYE_BEHIND) half_eye[behind].type = FALSE_EYE;
        if (how == NO_EYE_BEHIND) white_eye[behind].value = settled_eyes(0);
        EXPECT_EQ(accepted_at(endpat, "EE4", WHITE), how == AS_ANALYSED ? "C1" : "") << how;
    }
}

TEST(EndgamePatterns, JumpAlongTheEdgeOnlyWhereBlackCannotCutTheJumpOff) {
    // White's stone at C1 jumps to * under Black's wall. Black's cut between them is captured at once, unless
    // a black stone at F1 leaves the jump without liberties of its own.
    for (const auto& [black, jump] : {std::pair{"", "E1"}, {"F1", ""}}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        O O O . X . . . .
                        . . O . X . . . .
                        . . O . X X . . .
                        . . O . * . . . .)");
        place_stones(BLACK, black);
        examine(STAGE_FULL);
        EXPECT_EQ(accepted_at(endpat, "EE23", WHITE), jump) << black;
    }
}

// Black's wall on the E line; his push at * would go under White's stones on the D line.
constexpr const char* PUSH_UNDER_A_WALL = R"(. . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . X . . . .
                                           . . . O X . . . .
                                           . . . O X . . . .
                                           . . . * X . . . .)";

TEST(EndgamePatterns, BlockFirstOnlyWhereThePushWouldLeaveACutThatHolds) {
    // After Black's push at *, White's block at C1 and Black's cut at C2, the cutting stone lives unless a
    // white stone beside it takes a liberty.
    for (const auto& [white, block] : {std::pair{"", "D1"}, {"C3", ""}, {"B2", ""}, {"C4 B3", "D1"}}) {
        set_up_board(PUSH_UNDER_A_WALL);
        place_stones(WHITE, white);
        examine(STAGE_FULL);
        EXPECT_EQ(accepted_at(endpat, "EE38", WHITE), block) << white;
    }
}

// White's living group and Black's stones at the edge. Once White holds E1, the black stone at D1 has two
// liberties, one of them at * beside White's wall: White's move there ataris it, and Black has to connect at
// a point of his own.
constexpr const char* STONE_BESIDE_THE_WALL = R"(. . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               O O . . . . . . .
                                               . O . X . . . . .
                                               O O X . . . . . .
                                               . O X . . . . . .
                                               . O * X . . . . .)";

TEST(EndgamePatterns, ThrowInOnlyWhereTheStoneHasTwoLibertiesAndIsNotCaughtAlready) {
    // White's move at * makes the atari (EE39); Black's takes it away (EE40).
    const struct {
        const char* white;
        const char* move;
    } cases[] = {
        {"E1", "C1"},
        {"", ""},          // with a third liberty the atari is no threat
        {"E1 D3 C4", ""},  // the black stones have two liberties, and White can take them as they are
    };
    for (const auto& c : cases) {
        for (const auto& [name, color] : {std::pair{"EE39", WHITE}, {"EE40", BLACK}}) {
            set_up_board(STONE_BESIDE_THE_WALL);
            place_stones(WHITE, c.white);
            examine(STAGE_FULL);
            EXPECT_EQ(accepted_at(endpat, name, color), c.move) << name << ' ' << c.white;
        }
    }
}

// A white stone on the second line, with Black's hane at * to come.
constexpr const char* DESCENT_UNDER_A_STONE = R"(. . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . . . . . .
                                               . . . . O X . . .
                                               . . . . * . . . .)";

TEST(EndgamePatterns, DescendFirstOnlyWhereTheHaneWouldThreatenTheStoneAboveIt) {
    // After Black's hane at *, White's stone above it could not get away from the next black move.
    const struct {
        const char* black;
        const char* white;
        const char* descent;
    } cases[] = {
        {"C2", "E4", "E1"},
        {"D3", "E4", ""},     // Black can take it already
        {"C2", "E4 D3", ""},  // it escapes towards D3 either way
    };
    for (const auto& c : cases) {
        set_up_board(DESCENT_UNDER_A_STONE);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        EXPECT_EQ(accepted_at(endpat, "EF1", WHITE), c.descent) << c.black << " / " << c.white;
    }
}

// White's corner point at a is half an eye: the diagonal at B2 is open to Black.
constexpr const char* HALF_EYE_IN_THE_CORNER = R"(. . . . . . . . .
                                                . . . . . . . . .
                                                . . . . . . . . .
                                                . . . . . . . . .
                                                O O O . . . . . .
                                                O O . X . . . . .
                                                O O X . . . . . .
                                                O . X . . . . . .
                                                a * . X . . . . .)";

TEST(EndgamePatterns, TakeTheCornerPointOnlyWhereItIsHalfAnEye) {
    for (const half_eye_type type : {HALF_EYE, NO_HALF_EYE, FALSE_EYE}) {
        set_up_board(HALF_EYE_IN_THE_CORNER);
        examine(STAGE_FULL);
        ASSERT_TRUE(is_half_eye(half_eye, marked('a')));
        half_eye[marked('a')].type = type;
        EXPECT_EQ(accepted_at(endpat, "EE41", WHITE), type == HALF_EYE ? "B1" : "") << static_cast<int>(type);
    }
}

TEST(EndgamePatterns, GiveTheirMovesTheValuesThatTheInfluenceMayOverlook) {
    // A point that the move settles is territory at least; what it threatens, or takes away, counts besides.
    using Field = float move_candidate::*;
    const Field territory = &move_candidate::min_territorial_value;
    const Field followup = &move_candidate::followup_value;
    const Field reverse_followup = &move_candidate::reverse_followup_value;
    const struct {
        const char* pattern;
        const char* diagram;
        const char* black;
        const char* white;
        Color color;
        Field field;
        float value;
    } cases[] = {
        {"EY1", HALF_EYE_BESIDE_THE_CUT, "", "", WHITE, territory, 1.0F},
        {"EY2", HALF_EYE_BESIDE_THE_CUT, "", "", BLACK, territory, 1.0F},
        {"EY3", HALF_EYE_SHORT_OF_THE_WALL, "", "", WHITE, territory, 1.0F},
        {"EY4", HALF_EYE_SHORT_OF_THE_WALL, "", "", BLACK, territory, 1.0F},
        {"EY5", HALF_EYE_BELOW_A_WHITE_STONE, "", "", WHITE, territory, 1.0F},
        {"CE22", EYE_OPEN_ON_ONE_SIDE, "", "", WHITE, territory, 0.5F},
        {"EE41", HALF_EYE_IN_THE_CORNER, "", "", WHITE, territory, 0.5F},
        {"EE4", CRAWL_TOWARDS_A_POINT, "", "", WHITE, territory, 0.5F},
        {"EE39", STONE_BESIDE_THE_WALL, "", "E1", WHITE, followup, 1.0F},
        {"EE40", STONE_BESIDE_THE_WALL, "", "E1", BLACK, reverse_followup, 1.0F},
        {"EF1", DESCENT_UNDER_A_STONE, "C2", "E4", WHITE, reverse_followup, 3.0F},
        {"EE38", PUSH_UNDER_A_WALL, "", "", WHITE, reverse_followup, 2.0F},
    };
    for (const auto& c : cases) {
        set_up_board(c.diagram);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_FULL);
        candidate_moves.fill({});
        find_endgame_pattern_moves(c.color);
        EXPECT_EQ(candidate_moves[marked('*')].*c.field, c.value) << c.pattern;
    }
}

TEST(EndgamePatterns, ReachTowardsADeadStoneOnlyFromALivingGroupAndCountWhatItWouldBringOut) {
    // White's move at * threatens to bring the dead stone at F5 out through a; Black can still cut it off.
    const struct {
        const char* idea;
        const char* changed;
        status_code status;
        const char* reach;
    } cases[] = {
        {"as analysed", "", DEAD, "D5"},
        {"the stone lives anyway", "F5", ALIVE, ""},
        {"the group reaching out is dead itself", "C5", DEAD, ""},
    };
    for (const auto& c : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        O O O . X X X . .
                        . . O . X . . . .
                        . . O * a O X . .
                        . . O . X . . . .
                        O O O . X X X . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        examine(STAGE_FULL);
        ASSERT_EQ(dragon[at("F5")].status, DEAD);
        if (*c.changed != '\0') change_dragon_status(at(c.changed), c.status);
        EXPECT_EQ(accepted_at(endpat, "CF3", WHITE), c.reach) << c.idea;
    }

    // The threat is worth twice the stone's effective size, and two points more.
    examine(STAGE_FULL);
    worm[at("F5")].effective_size = 2.5F;
    candidate_moves.fill({});
    find_endgame_pattern_moves(WHITE);
    EXPECT_EQ(candidate_moves[at("D5")].followup_value, 7.0F);
}

TEST(DefensePatterns, JumpFromTwoStonesOnlyWhereTheyNeedItAndTheJumpStandsTheAttachment) {
    // White jumps from the two stones to * (above or below the line they make); Black attaches at the point
    // beside the jump.
    const std::pair<const char*, const char*> cases[] = {
        {"D3", "F5 F4"},            // the stones have two liberties and can be caught
        {"", ""},                   // with a third they are safe, and need no help
        {"D3 E6 G5", "F4"},         // the jump to F5 gives way to the attachment at F4; the one to F4 holds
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

TEST(DefensePatterns, CounterattackOnlyANeighbourShortOfLiberties) {
    // White's stone at C5 is to be saved by an attack on the black one beside it, which has three liberties,
    // two once White holds D6, and one once White holds D4 as well.
    const struct {
        const char* pattern;
        const char* white;
        const char* moves;
    } cases[] = {
        {"Def18", "", ""},  // capture or atari a neighbour of at most two liberties
        {"Def18", "D6", "E5 D4"}, {"Def18", "D6 D4", "E5"},
        {"Def22", "", ""},  // net one of exactly two
        {"Def22", "D6", "E4 E4"}, {"Def22", "D6 D4", ""},
        {"Def23", "", ""},  // jump in front of one of exactly two
        {"Def23", "D6", "F5 D3"}, {"Def23", "D6 D4", ""},
    };
    for (const auto& c : cases) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . O X . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .
                        . . . . . . . . .)");
        place_stones(WHITE, c.white);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(defpat, c.pattern, WHITE), c.moves) << c.pattern << ' ' << c.white;
    }
}

constexpr const char* BLACK_BESIDE_WHITE = R"(. . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . X O . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .)";
constexpr const char* BLACK_ABOVE_WHITE = R"(. . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . X . . . . .
                                           . . . O . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .
                                           . . . . . . . . .)";
constexpr const char* WHITE_BESIDE_BLACK = R"(. . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . O X . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .
                                            . . . . . . . . .)";

TEST(AttackPatterns, NetOrCrowdOnlyStringsWithTheLibertiesThatTheyCount) {
    // A black stone and a white one side by side; more stones change the liberties that each pattern counts.
    const struct {
        const char* pattern;
        const char* diagram;
        const char* black;
        const char* white;
        const char* moves;
    } cases[] = {
        // The net holds a stone of two liberties; with a third it walks out.
        {"Attack1", BLACK_BESIDE_WHITE, "E6", "", "F4"},
        {"Attack1", BLACK_BESIDE_WHITE, "", "", ""},
        // The loose net holds one of three, from a black stone above it.
        {"Attack2", BLACK_ABOVE_WHITE, "", "", "C4 E4"},
        {"Attack2", BLACK_ABOVE_WHITE, "C5", "", ""},  // two are too few: the net is for three
        {"Attack2", BLACK_ABOVE_WHITE, "", "C5", ""},  // and five too many
        // Black first saves his own stone of two liberties, beside a white string of three at most.
        {"Attack13", WHITE_BESIDE_BLACK, "", "", ""},  // the black stone has three
        {"Attack13", WHITE_BESIDE_BLACK, "", "D6", "E5 D4"},
        {"Attack13", WHITE_BESIDE_BLACK, "", "D6 B5", "D4"},  // the white string at C5 has five
    };
    for (const auto& c : cases) {
        set_up_board(c.diagram);
        place_stones(BLACK, c.black);
        place_stones(WHITE, c.white);
        examine(STAGE_WORMS);
        EXPECT_EQ(accepted_at(attpat, c.pattern, BLACK), c.moves)
            << c.pattern << ' ' << c.black << " / " << c.white;
    }
}

}  // namespace
}  // namespace zorvik
