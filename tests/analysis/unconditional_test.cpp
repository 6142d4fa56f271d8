#include "engine/analysis/unconditional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/analysis/worms.h"
#include "engine/board/drawing.h"
#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// A connected set of points without stones of one colour, and the strings of that colour around it.
struct enclosed_region {
    std::vector<Point> points;
    std::set<Point> walls;

    bool is_vital_to(Point str) const {
        return walls.contains(str) && std::ranges::all_of(points, [&](Point pos) {
                   return board[pos] != EMPTY || is_liberty_of_string(pos, str);
               });
    }
};

std::vector<enclosed_region> regions_enclosed_by(Color color) {
    std::vector<enclosed_region> regions;
    std::set<Point> seen;
    for (Point start : board_points()) {
        if (board[start] == color || !seen.insert(start).second) continue;
        enclosed_region& region = regions.emplace_back();
        region.points = {start};
        for (std::size_t k = 0; k < region.points.size(); k++) {
            for (Point pos : neighbors(region.points[k])) {
                if (board[pos] == color)
                    region.walls.insert(string_origin(pos));
                else if (ON_BOARD1(pos) && seen.insert(pos).second)
                    region.points.push_back(pos);
            }
        }
    }
    return regions;
}

/// The textbook definition, which plays no moves: each string keeps two vital regions, and a region counts
/// only while all its walls stand.
std::set<Point> pass_alive_strings(Color color) {
    std::vector<enclosed_region> regions = regions_enclosed_by(color);
    std::set<Point> alive;
    for (Point pos : board_points())
        if (board[pos] == color) alive.insert(string_origin(pos));
    const auto lacks_eyes = [&](Point str) {
        return std::ranges::count_if(regions, [&](const auto& region) { return region.is_vital_to(str); }) <
               2;
    };
    while (std::erase_if(alive, lacks_eyes) > 0)
        std::erase_if(regions,
                      [&](const auto& region) { return !std::ranges::includes(alive, region.walls); });
    return alive;
}

TEST(UnconditionalLife, AgreesWithThePassAliveDefinition) {
    std::mt19937 generator(5);
    int alive_stones = 0;
    for (int game = 0; game < 1500; game++) {
        const int size = 2 + game % 8;
        play_random_game(size, size * size / 2 + static_cast<int>(generator() % (size * size)), generator);
        const hash_value hash = position_hash;
        for (Color color : {WHITE, BLACK}) {
            const std::set<Point> alive = pass_alive_strings(color);
            const PointMarks settled = unconditional_life(color);
            ASSERT_EQ(position_hash, hash);
            for (Point pos : board_points()) {
                const bool expected = board[pos] == color && alive.contains(string_origin(pos));
                ASSERT_EQ(settled[pos] == UNCONDITIONAL_STONE, expected) << plain_board_text();
                ASSERT_TRUE(!alive.empty() || !settled[pos]) << plain_board_text();
                alive_stones += expected;
            }
        }
    }
    EXPECT_GT(alive_stones, 1000);
}

TEST(UnconditionalLife, SettlesTheStatusOfWorms) {
    set_up_board(R"(. . . . . . .
                    . . . . . . .
                    . . . . . O O
                    . . . . . O e
                    X X X X X X O
                    a X O b X . .
                    X X c X X d .)");
    make_worms();
    EXPECT_TRUE(worm[at("B2")].invincible);
    EXPECT_EQ(worm[at("B2")].unconditional_status, ALIVE);
    EXPECT_EQ(worm[at("C2")].unconditional_status, DEAD);
    for (char mark : {'a', 'b', 'c'}) EXPECT_EQ(worm[marked(mark)].unconditional_status, BLACK_TERRITORY);
    for (Point pos : {marked('d'), marked('e'), at("F5")}) EXPECT_EQ(worm[pos].unconditional_status, UNKNOWN);
}

TEST(UnconditionalLife, TakesAStringLeftInAtariAndItsLastLiberty) {
    // White takes A4 and B4 and is left with a two-point eye there. He must fill one of its points and
    // be in atari, so all that lies above Black's wall is Black's: the stones and the point left.
    set_up_board(R"(X X O O
                    O . O O
                    X X X X
                    . X X .)");
    const PointMarks settled = unconditional_life(BLACK);
    for (const char* vertex : {"A4", "B4", "C4", "D4", "A3", "B3", "C3", "D3", "A1", "D1"})
        EXPECT_EQ(settled[at(vertex)], UNCONDITIONAL_TERRITORY) << vertex;
}

TEST(UnconditionalLife, FillsTheMoreOpenPointOfATwoPointEye) {
    // White gets every move that Black does not answer. Left with two liberties side by side, he fills the
    // one where Black would have more liberties or, where Black would have as many, the one where he has
    // more himself. Here that joins him to more stones with a liberty apart, so the corner is not Black's.
    const struct {
        const char* idea;
        const char* diagram;
        const char* black_point;
        std::vector<const char*> open_points;
    } cases[] = {
        {"White fills E2, where Black would have two liberties to one at D2",
         R"(. . O X .
            X X X X .
            . O X . .
            X X . X X
            . X O O X)",
         "B5",
         {"E2", "D2", "E1", "D1", "E3"}},
        {"White fills B1, where he has two liberties to one at A1",
         R"(O X X X .
            O . X X X
            X X X X .
            . . X . X
            X X . O X)",
         "B4",
         {"A1", "B1", "A2", "B2"}},
    };
    for (const auto& c : cases) {
        set_up_board(c.diagram);
        const PointMarks settled = unconditional_life(BLACK);
        EXPECT_EQ(settled[at(c.black_point)], UNCONDITIONAL_TERRITORY) << c.idea;
        for (const char* vertex : c.open_points)
            EXPECT_EQ(settled[at(vertex)], 0) << c.idea << ": " << vertex;
    }
}

TEST(UnconditionalLife, SettlesNothingForAColourThatHasNoLivingStone) {
    // Black can take the white stone at B1 and be left in atari, but White has no wall to call the board his.
    set_up_board(R"(X X X
                    X X X
                    O . X)");
    make_worms();
    for (const char* vertex : {"A2", "B1", "A1"}) EXPECT_EQ(worm[at(vertex)].unconditional_status, UNKNOWN);
}

TEST(UnconditionalLife, CapturesABoardFullOfLoneStones) {
    new_board(19);
    for (int row = 1; row < 19; row += 2)
        for (int col = 1; col < 19; col += 2) place_setup_stone(point_at(row, col), BLACK);
    make_worms();
    EXPECT_EQ(worm_origins().size(), 81);
    for (Point pos : board_points()) EXPECT_EQ(worm[pos].unconditional_status, UNKNOWN);
}

}  // namespace
}  // namespace zorvik
