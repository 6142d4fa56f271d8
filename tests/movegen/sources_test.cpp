// The sources of moves that need no patterns, and the test for blunders.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "engine/board/move_stack.h"
#include "engine/board/random.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/blunders.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/sources/backfilling.h"
#include "engine/movegen/sources/endgame.h"
#include "engine/movegen/sources/fill_liberty.h"
#include "engine/movegen/sources/fuseki.h"
#include "engine/reasons/store.h"
#include "tests/movegen/endgame_positions.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

// Matches by exact equality, so a value that is even slightly off leaves its point out. The points
// keep the order of board_points(), which matters where a test compares the whole list.
PointList points_where(float move_candidate::*field, float value) {
    PointList points;
    for (Point pos : board_points()) {
        if (candidate_moves[pos].*field == value) points.push_back(pos);
    }
    return points;
}

// The corner value is 25 * size / 19 with the fraction dropped, as in 25 * 13 / 19 = 17, except on
// 9x9, where the rows expect 5. An empty center means that no point may hold 45. The pass at the
// end of a row hands the turn back to Black after an odd number of stones.
TEST(Fuseki, OutOfTheBookTakesTheCenterAndTheEmptyCorners) {
    const ScopedValue no_book(fusekidb_enabled, false);
    const struct {
        int size;
        const char* moves;
        const char* center;
        float corner_value;
        int corners;
    } cases[] = {
        // Below 5x5 the centre square runs off the board, and only its points on the board must be empty.
        {2, "", "B2", 2, 0},        {3, "", "B2", 3, 0},       {3, "A1 pass", "", 3, 0},
        {4, "", "C3", 5, 0},        {7, "", "D4", 9, 0},       {7, "B2 pass", "", 9, 0},
        {8, "", "E5", 10, 0},       {9, "C3 G7", "", 5, 2},    {9, "E5 pass", "", 5, 0},
        {11, "", "F6", 14, 4},      {13, "D4 K10", "", 17, 2}, {19, "D4 Q16 R4 pass", "", 25, 1},
        {19, "H8 pass", "", 25, 3},
    };
    for (const auto& [size, moves, center, corner_value, corners] : cases) {
        new_board(size);
        play_moves(moves);
        // All the cases share candidate_moves, and points_where() scans the whole board, so the
        // reasons are reset before each call of the generator.
        reset_move_reasons();
        find_fuseki_moves(BLACK);
        EXPECT_EQ(vertices_of(points_where(&move_candidate::min_value, 45)), center) << size;
        // Two corners that mirror each other may be given the same move.
        const int proposed = points_where(&move_candidate::min_value, corner_value).size();
        // This counts points, not corners, so two corners that are given the same move add only
        // one. Four open corners must yield two to four points, three at least (3 + 1) / 2 = 2,
        // and one exactly one. With no open corner both bounds are 0, and no point may hold the
        // corner value.
        EXPECT_GE(proposed, (corners + 1) / 2) << size;
        EXPECT_LE(proposed, corners) << size;
    }
}

TEST(Fuseki, BlackOpensInTheUpperRightCorner) {
    const ScopedValue no_book(fusekidb_enabled, false);
    for (int seed = 1; seed <= 10; ++seed) {
        // The generator draws among several moves, so each seed samples one draw and keeps it
        // repeatable.
        const ScopedSeed seeded(seed);
        new_board(19);
        reset_move_reasons();
        find_fuseki_moves(BLACK);
        for (Point pos : points_where(&move_candidate::min_value, 25)) {
            EXPECT_LE(row_of(pos), 4);
            // Rows count from 0 at the top and columns from 0 at the left, so the corner itself is
            // row 0, column 18. The move must lie at least as near to the right edge as to the
            // top: R16 (row 3, column 16) passes because 16 >= 15, while Q17 (row 2, column 15)
            // fails because 15 < 16.
            EXPECT_GE(column_of(pos), 18 - row_of(pos));
        }
    }
}

/// Up to 11x11 the stones go low, to the 3-3 point, and never to the fifth line; up to 15x15 the 3-4 points
/// are the commonest, and on larger boards the 4-4 point. Above 11x11 a stone now and then takes the fifth
/// line.
TEST(Fuseki, DrawsTheCornerPointsThatSuitTheBoardSize) {
    const ScopedValue no_book(fusekidb_enabled, false);
    const struct {
        int size;
        std::pair<int, int> commonest;
        bool fifth_line;
    } cases[] = {
        {11, {3, 3}, false}, {12, {3, 4}, true}, {15, {3, 4}, true}, {16, {4, 4}, true}, {19, {4, 4}, true},
    };
    for (const auto& [size, commonest, fifth_line] : cases) {
        // Counts how often each pair of lines comes up over the hundred seeds of one board size.
        std::map<std::pair<int, int>, int> drawn;
        for (int seed = 1; seed <= 100; ++seed) {
            const ScopedSeed seeded(seed);
            new_board(size);
            reset_move_reasons();
            find_fuseki_moves(BLACK);
            // The division is done in integers before the cast: 11x11 gives 275 / 19 = 14, not
            // 14.47. Dividing as floats would look for a different value, and the match is exact.
            for (Point pos : points_where(&move_candidate::min_value, static_cast<float>(25 * size / 19))) {
                const int row_line = std::min(row_of(pos), size - 1 - row_of(pos)) + 1;
                const int column_line = std::min(column_of(pos), size - 1 - column_of(pos)) + 1;
                // Sorting the two lines makes 3-4 and 4-3 the same entry. It also puts the higher
                // line second, which is where the check for the fifth line looks.
                ++drawn[std::minmax(row_line, column_line)];
            }
        }
        // The projection compares the counts, not the keys, and the result is the pair of lines
        // that was drawn most often.
        EXPECT_EQ(std::ranges::max_element(drawn, {}, [](const auto& entry) { return entry.second; })->first,
                  commonest)
            << size;
        // Where the fifth line is expected, one draw in a hundred is enough; where it is not, a
        // single draw fails the test.
        EXPECT_EQ(std::ranges::any_of(drawn, [](const auto& entry) { return entry.first.second == 5; }),
                  fifth_line)
            << size;
    }
}

// In the second diagram the black stone at E1 has two liberties, D1 and the dame at F1. Filling F1
// first would leave two stones with D1 as their last liberty, and White could capture them there.
// Black therefore has to connect at D1 before the dame can be filled.
TEST(FillLiberty, FillsADameOrPreparesTo) {
    const struct {
        const char* idea;
        const char* diagram;
    } cases[] = {
        {"a plain dame", R"(. . . X O . . .
                            . . . X O . . .
                            . . . X O . . .
                            . . X X O . . .
                            . . X * O . . .
                            . . X X O . . .
                            . . . X O . . .
                            . . . X O . . .)"},
        {"connect before the last liberty goes", R"(. . . X O . . . .
                                                    . . . X O . . . .
                                                    . . . X O . . . .
                                                    . . . X O . . . .
                                                    . . . X O . . . .
                                                    . . . X O . . . .
                                                    . . . X O O . . .
                                                    . . . X O O O . .
                                                    . . . * X . O . .)"},
    };
    for (const auto& [idea, diagram] : cases) {
        analyze_diagram(diagram);
        EXPECT_EQ(fill_liberty(BLACK), marked('*')) << idea;
    }

    analyze_diagram(R"(. X O . .
                       X X O O O
                       . X O X .
                       X X O O O
                       . X O . .)");
    // No empty point here is a dame. Black at E3 would only join the stone at D3, and the two
    // would have no liberty left; the other empty points lie within one side's own walls.
    EXPECT_EQ(fill_liberty(BLACK), NO_MOVE);
    EXPECT_EQ(fill_liberty(WHITE), NO_MOVE);
}

/// Black cannot yet fill the dame at a, where the stone would be captured: b must come first.
constexpr const char* DAME_BEHIND_A_LIBERTY = R"(. . . X O . . . .
                                                 . . . X O . . . .
                                                 . . . X O . . . .
                                                 . . . X O . . . .
                                                 . . . X O . . . .
                                                 . . . X O . . . .
                                                 . . . X O O . . .
                                                 . . . X O O O . .
                                                 . c . b X a O . .)";

// The three marks cover the cases: a would be captured at b, b joins the wall to the stone beside
// it, and c stands in the open.
TEST(FillLiberty, BackfillsOnlyWhereTheStoneWouldBeCaptured) {
    analyze_diagram(DAME_BEHIND_A_LIBERTY);
    PointMarks forbidden{};
    EXPECT_EQ(find_backfilling_move(marked('a'), BLACK, forbidden), marked('b'));
    // With b ruled out there is no substitute, so the search must report NO_MOVE rather than fall
    // back on a move that does not help.
    forbidden[marked('b')] = 1;
    EXPECT_EQ(find_backfilling_move(marked('a'), BLACK, forbidden), NO_MOVE);
    // A stone that cannot be captured needs nothing first.
    EXPECT_EQ(find_backfilling_move(marked('c'), BLACK, {}), NO_MOVE);
    EXPECT_EQ(find_backfilling_move(marked('b'), BLACK, {}), NO_MOVE);
}

/// A defence of the fill, or a back-capture, is the move to play, though it was found in another position.
TEST(FillLiberty, ProposesOnlyMovesThatCanBePlayedNow) {
    // One generator serves all the games, so each game depends on the numbers drawn by those
    // before it. To repeat a failure, run the loop from the start.
    std::mt19937 generator(1);
    for (int game = 0; game < 200; ++game) {
        // The boards run from 5x5 to 9x9 in turn, and the length passed for each game is the
        // number of points, from 25 to 81.
        const int size = 5 + game % 5;
        play_random_game(size, size * size, generator);
        engine_reset();
        examine_position(STAGE_FULL);
        for (Color color : {BLACK, WHITE}) {
            const Point move = fill_liberty(color);
            // The message is built only when the check fails, so vertices_of() is not called with
            // NO_MOVE here.
            EXPECT_TRUE(move == NO_MOVE || is_legal(move, color)) << game << " " << vertices_of({move});
        }
    }
}

TEST(Endgame, FindsTheConnectionThatADameWillForce) {
    analyze_diagram(SHORT_OF_LIBERTIES);
    find_endgame_moves(WHITE);
    // White is tried first because both calls use the same analysis and the same candidate_moves:
    // a value filed for Black could otherwise show up in White's check.
    EXPECT_TRUE(points_where(&move_candidate::min_territorial_value, 0.1F).empty());
    find_endgame_moves(BLACK);
    EXPECT_EQ(points_where(&move_candidate::min_territorial_value, 0.1F), PointList{marked('b')});
}

/// The dame at a ataris the two white stones above it, and White must connect at b inside his own corner:
/// whoever is to move, a is worth a point.
TEST(Endgame, ADameThatForcesAConnectionInsideIsWorthAPoint) {
    for (Color color : {BLACK, WHITE}) {
        // The position is analysed anew for each color, so that the second pass does not find the
        // value filed by the first.
        analyze_diagram(R"(b O O X X X O
                           O a X X X O O
                           O O . . X O .
                           O . O O X . O
                           O O O O X X X
                           O . . O X . X
                           X X X . . . X)");
        find_endgame_moves(color);
        EXPECT_EQ(points_where(&move_candidate::min_territorial_value, 1), PointList{marked('a')}) << color;
        // Besides the guaranteed value, the move must carry a territorial reason, whatever its
        // target.
        EXPECT_TRUE(move_reason_known(marked('a'), REASON_EXPAND_TERRITORY, ANY_TARGET));
    }
}

/// The moves worth a point or more that the endgame generator files, as "G7:1".
std::string shortage_moves() {
    std::string moves;
    for (Point pos : board_points()) {
        const float value = candidate_moves[pos].min_territorial_value;
        // Leaves out small values such as the 0.1 of the forced connection tested above.
        if (value < 1) continue;
        if (!moves.empty()) moves += ' ';
        // The cast drops any fraction, so 1.5 would read as 1.
        moves += vertices_of({pos}) + ':' + std::to_string(static_cast<int>(value));
    }
    return moves;
}

/// All but the first of these positions ended random games.
TEST(Endgame, ValuesTheShortageOfLibertiesOfSettledStrings) {
    // In the first position the white string H7, H6, J6 has only the liberties G7 and J5, which is
    // why a black stone at J5 forces the connection.
    const struct {
        const char* idea;
        const char* diagram;
        Color color;
        const char* found;
    } cases[] = {
        {"once Black fills J5, the three white stones at H7 must connect at G7",
         R"(. . . . . O O X .
            . . . . . O O X X
            . . . . . O . O X
            . . . . . O X O O
            O O O O O X X X .
            X X X X X X . X X
            . . . . . . X . X
            . . . . . . X X X
            . . . . . . X . .)",
         BLACK, "G7:1"},
        {"a capture inside White's corner, where Black's stone has three liberties, is worth a point",
         R"(. O O O . O X X X X O . O
            O O O O O O O X X . X O O
            . O O . O X X X X X X O O
            X X O X . O O X O X X O .
            X O . . . O . X O O X O O
            X X O O O X X X O X X X O
            X . X X O O X O O O X O X
            . X X X X X X O . O . O X
            X O O . X X X X O . O O .
            . X X X O O O O O X . X O
            O X . X O O O O X X O O .
            X X X O O . X O O X O . O
            . O O O X . O . O . O O .)",
         BLACK, "E10:1"},
        {"a capture inside the eye space by a stone of two liberties is worth nothing",
         R"(. X X . . X O . O
            X X X X X O . O .
            O O O O X X O . O
            X O O X O O O O O
            . O X X X O O O .
            O O O O X X X X .
            . O X X X X . X O
            . . O O . X X O .
            O . X O X X O O O)",
         BLACK, ""},
        {"captures that start outside the eye space are no shortage of liberties",
         R"(. X . X O O O X X X X .
            X X X X X X O O O X . X
            X . X X O O . O X X X X
            X X O . X O O O X O X X
            X O O X X X X O X O . O
            X X X . O O O X X O O .
            O X X O O O X . X X X O
            . O O X . O O X X X X O
            . O O O X O . O O X . X
            O O . O O . O . X O X X
            X . O O O X O O X O O .
            O O O . X . X X X X X O)",
         WHITE, "D7:1"},
        {"a dame that forces nothing once the string has filled its outer liberties",
         R"(. O O X X X X O O
            O O X X . X . O X
            X X . . X O O . .
            . . O O X X O . O
            X . O O O O . O X
            X O . O . O O O X
            . O O O . X O O X
            X O X O O O . O X
            O O X . O . O X .)",
         BLACK, "G8:1 D7:1"},
        {"a string that keeps two liberties is squeezed only where an answer inside is forced",
         R"(X X X O . O O . O O O . O
            X O O O O O . O X O O O O
            . X X X O . X X X X O O O
            X O O X X X . X . O O X O
            O O . X X . . . X O . X O
            O . O O X . X X X X X X O
            X O . O X . . X . X X X O
            X . X O O X X X X X X X O
            X . O O X O O O X . . X X
            X X O O . X O X . X X X X
            X X X O X O . X X . X . X
            . O X O O X X O . X . X O
            . X . X X . O X X . X O .)",
         BLACK, ""},
        {"a string that keeps two liberties after filling its own dame may be squeezed from each side",
         R"(. O X X . X X X O
            O X O O X X X O .
            X X X O X X X O O
            X X O . O O . O O
            . O X O X X . O .
            X X . X X O O X X
            . X X X X . O X X
            O X O O O O X X O
            X X O . O O O O O)",
         BLACK, "G5:1 F3:1"},
        {"strings that can be captured now are left to the tactics",
         R"(O O X X O . O O X X X . O
            X . X O O O X O X . X X X
            X O X . O O . O O X X O O
            . X X O . O X O X O O O .
            X . X X O X . X . X O O O
            . X . X X . X O X O O X X
            X . X . X X X O O X O O X
            X X X X X O O . X . X O X
            O X O O O O O O X X X X .
            . X O O O O X X . X X . X
            X O O X O O X X X X X . X
            X X X X O X X X X X O X O
            X . X O O O . X . . . . O)",
         BLACK, ""},
    };
    for (const auto& [idea, diagram, color, found] : cases) {
        analyze_diagram(diagram);
        find_endgame_moves(color);
        // The whole string is compared, so an additional move or a different order fails too. An
        // empty string still allows moves worth less than a point.
        EXPECT_EQ(shortage_moves(), found) << idea;
    }
}

TEST(Blunders, AreMeasuredAndTheirRemedyNamed) {
    analyze_diagram(SHORT_OF_LIBERTIES);
    Point defense = NO_MOVE;
    EXPECT_GE(tactical_blunder_size(marked('a'), BLACK, &defense), 2);
    EXPECT_EQ(defense, marked('b'));
    // The variable still holds b from the call before, so the next check also shows that a safe
    // move clears it.
    EXPECT_TRUE(confirm_move_safety(marked('b'), BLACK, &defense));
    EXPECT_EQ(defense, NO_MOVE);

    // Four in a row live; three do not.
    analyze_diagram(R"(O O O O O O .
                       X X X X X O .
                       a . . . X O .)",
                    7);
    // Black has six stones around an eye space of four points, A1 to D1. Playing at a leaves three
    // in a row, and White kills by taking the middle one, C1. The bound of 12 counts each of the
    // six stones twice.
    EXPECT_GE(tactical_blunder_size(marked('a'), BLACK), 2 * 6);
}

/// After a the owl gives up the two black stones to White's atari at b, and only the race saves them. The
/// move loses nothing, yet the point that the owl would attack is still named as the one to defend.
TEST(Blunders, NameTheOwlsAttackOnADragonThatARaceSaves) {
    analyze_diagram(R"(. X a O . X . . .
                       . b O X . X O . .
                       X O . . O X . . .
                       O . X X . . O O .
                       . . X . . . . . .
                       . . . . X . . . .
                       . . . . . . . . .
                       . . . . . . . . .
                       . . . . . . . . .)");
    Point defense = NO_MOVE;
    // A size of 0 does not imply that no defense is named, so the two results have to be read
    // separately.
    EXPECT_EQ(tactical_blunder_size(marked('a'), BLACK, &defense), 0);
    EXPECT_EQ(defense, marked('b'));
}

}  // namespace
}  // namespace zorvik
