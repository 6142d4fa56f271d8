// The barrier, intrusion and non-territory patterns, held against values from the endgame textbooks.

#include <gtest/gtest.h>

#include "engine/analysis/influence.h"
#include "engine/analysis/worms.h"
#include "engine/board/move_stack.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/examine.h"
#include "engine/records/playout.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// Both figures are in points from Black's side: what the move gains at once, and what a further
// black move there would add.
struct move_worth {
    float points;
    float followup;
};

/// What Black gains by playing `move` before White can move.
move_worth worth_for_black(Point move) {
    engine_reset();
    examine_position(STAGE_INITIAL_INFLUENCE);
    // The safe stones are gathered before the move is on the board, so the new stone is missing
    // from them and has to be marked by hand.
    PointMarks safe = find_safe_stones(WHITE);
    safe[move] = SAFE_MOVE_STONE;
    // `tried` keeps the stone on the board until the function returns. Both maps must be computed
    // within that time, the follow-up last, as it builds on move_influence.
    const TriedMove tried(move, BLACK, "test");
    compute_influence(WHITE, safe, nullptr, move_influence, move, "after move");
    compute_followup_influence(move_influence, followup_influence, move, "followup");
    // White is to move in the base map and in the map after the move, so the difference is the
    // worth of the added stone and not of having the turn.
    return {influence_delta_territory(initial_white_influence, move_influence, BLACK, move),
            influence_delta_territory(move_influence, followup_influence, BLACK, move)};
}

/// The lower three lines of a board that is Black's on the left and White's on the right.
void set_up_border(const std::string& lower_lines) {
    // The diagram makes a 13 by 13 board of nine equal rows, a full row of stones and the three
    // lines passed in, which must therefore be 13 points wide. The full row shuts the lower lines
    // off, so that the move is judged by what happens there.
    std::string diagram;
    for (int row = 0; row < 9; row++) diagram += ". . . . . X O . . . . . .\n";
    set_up_board(diagram + "X X X X X X O O O O O O O\n" + lower_lines);
}

TEST(Territory, ValuesTheCommonEndgameMoves) {
    const struct {
        const char* idea;
        const char* lower_lines;
        // A range and not a value, since the estimate need not hit the textbook figure. Filling
        // one's own territory must cost between half a point and one.
        float least, most;
        bool threatens;
    } cases[] = {
        {"a neutral point", R"(. . . . X * O . . . . . .
                               . . . . X X O . . . . . .
                               . . . . . X O . . . . . .)",
         0.0F, 0.0F, false},
        {"closing a corridor", R"(. . . X X X O . . . . . .
                                  . . . X X X O . . . . . .
                                  . . . . . * O . . . . . .)",
         0.9F, 1.6F, false},
        {"hane and connect on the first line", R"(. . . . X X O O . . . . .
                                                  . . . . . X O . . . . . .
                                                  . . . . . . * . . . . . .)",
         1.5F, 3.5F, false},
        {"hane and connect on the second line", R"(. . . . . X O . . . . . .
                                                   . . . . . . * . . . . . .
                                                   . . . . . . . . . . . . .)",
         5.0F, 10.0F, true},
        {"stopping the monkey jump", R"(. . X X X X O . . . . . .
                                        . . . . . * O . . . . . .
                                        . . . . . . . . . . . . .)",
         4.0F, 9.0F, true},
        {"the monkey jump", R"(. . . . . X O O O O O . .
                               . . . . . X . . . . . . .
                               . . . . . . . . * . . . .)",
         5.0F, 10.0F, true},
        {"filling one's own territory", R"(. . . . . X O . . . . . .
                                           . * . . . X O . . . . . .
                                           . . . . . X O . . . . . .)",
         -1.0F, -0.5F, false},
    };
    for (const auto& c : cases) {
        set_up_border(c.lower_lines);
        const move_worth worth = worth_for_black(marked('*'));
        // The slack of 0.01 is for the bounds that coincide: a neutral point has 0 for both and
        // could fail by rounding.
        EXPECT_GE(worth.points, c.least - 0.01F) << c.idea;
        EXPECT_LE(worth.points, c.most + 0.01F) << c.idea;
        EXPECT_EQ(worth.followup > 1.0F, c.threatens) << c.idea;
    }
}

TEST(Territory, DoesNotCountAPointThatMustBeFilled) {
    set_up_border(R"(. . . . X X O . . . . . .
                     . . . b . X O O . . . . .
                     . . . . . a X O . . . . .)");
    engine_reset();
    examine_position(STAGE_INITIAL_INFLUENCE);
    // The black stone beside `a` has its last liberty there, so Black has to fill the point to
    // save it. `b` lies further in and stays his.
    EXPECT_EQ(initial_black_influence.territory_value[marked('a')], 0.0F);
    EXPECT_EQ(territory_owner(initial_black_influence, marked('b')), BLACK);
}

TEST(Territory, ASolidWallLeavesNothingToInvade) {
    std::string diagram;
    for (int row = 0; row < 9; row++) diagram += ". . . X O . . . .\n";
    set_up_board(diagram);
    engine_reset();
    examine_position(STAGE_INITIAL_INFLUENCE);
    // The border has no gap, so the owners must be the same whoever is to move.
    for (Color color : {WHITE, BLACK}) {
        EXPECT_EQ(territory_owner(initial_influence(color), at("B5")), BLACK);
        EXPECT_EQ(territory_owner(initial_influence(color), at("G5")), WHITE);
    }
}

TEST(Territory, TheCornerUnderAStarPointIsOpenUntilTheCount) {
    // Sets up and analyses the position anew on each call, so that scoring_active takes effect
    // during the analysis.
    const auto corner_with_white_to_move = [] {
        new_board(19);
        place_stones(BLACK, "D4 D8 H4");
        engine_reset();
        examine_position(STAGE_INITIAL_INFLUENCE);
        return territory_owner(initial_white_influence, at("C3"));
    };
    EXPECT_EQ(corner_with_white_to_move(), EMPTY);
    // Declared after the first check, so that only the second call runs with scoring on. White can
    // still live in the corner before the count; afterwards the same point is Black's.
    const ScopedValue scoring(scoring_active, true);
    EXPECT_EQ(corner_with_white_to_move(), BLACK);
}

}  // namespace
}  // namespace zorvik
