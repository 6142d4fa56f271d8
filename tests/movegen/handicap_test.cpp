/*
 * Places handicap stones on empty boards of several sizes and reads them back from the board. The
 * returned count is compared with what black_stones() finds, so neither a wrong return value nor a
 * stray stone goes unnoticed. Fixed handicaps are checked point by point, free ones by number and
 * distance from the edge.
 */
#include "engine/movegen/handicap.h"

#include <gtest/gtest.h>

#include "engine/board/random.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/genmove.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

PointList black_stones() {
    PointList stones;
    for (Point pos : board_points()) {
        if (board[pos] == BLACK) stones.push_back(pos);
    }
    return stones;
}

TEST(Handicap, FixedStonesGoOnTheStarPointsThatTheBoardHas) {
    // The centre joins in for five or seven stones but not for six. Twelve on 19x19 stops at nine,
    // 8x8 has four points to offer, and a request for one stone places none.
    const struct {
        int size;
        int asked;
        const char* stones;
    } cases[] = {
        {19, 1, ""},
        {19, 3, "D16 Q16 D4"},
        {19, 5, "D16 Q16 K10 D4 Q4"},
        {19, 6, "D16 Q16 D10 Q10 D4 Q4"},
        {19, 12, "D16 K16 Q16 D10 K10 Q10 D4 K4 Q4"},
        {13, 2, "K10 D4"},
        {9, 7, "C7 G7 C5 E5 G5 C3 G3"},
        {8, 9, "C6 F6 C3 F3"},
        {6, 2, ""},
    };
    for (const auto& [size, asked, stones] : cases) {
        new_board(size);
        const int placed = fixed_handicap(asked);
        EXPECT_EQ(vertices_of(black_stones()), stones);
        EXPECT_EQ(placed, black_stones().size());
    }
}

TEST(Handicap, FreeStonesAreCountedAndKeepOffTheTwoLowestLines) {
    for (const auto& [size, asked] : {std::pair{19, 2}, {19, 9}, {19, 30}, {15, 12}, {13, 9}, {9, 5}}) {
        for (int seed = 1; seed <= 5; ++seed) {
            const ScopedSeed seeded(seed);
            new_board(size);
            EXPECT_EQ(place_free_handicap(asked), asked);
            EXPECT_EQ(black_stones().size(), asked);
            for (Point stone : black_stones())
                EXPECT_GE(distance_to_edge(stone), 2) << vertices_of(black_stones());
        }
    }
}

TEST(Handicap, ASmallBoardTakesWhatItHasRoomFor) {
    const ScopedValue mirror(play_mirror_go, true);  // A mirror move comes without an analysis.
    for (int size = 1; size <= 6; ++size) {
        new_board(size);
        // Asking for one more stone than there are points forces an early stop. At least one point
        // must stay empty, so on 1x1 nothing may be placed.
        const int placed = place_free_handicap(size * size + 1);
        EXPECT_EQ(placed, black_stones().size());
        EXPECT_LT(placed, size * size);
    }
}

}  // namespace
}  // namespace zorvik
