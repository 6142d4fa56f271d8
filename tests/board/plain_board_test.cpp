// The incremental board against one that finds everything out by flood fill.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

using PointSet = std::set<Point>;

// A set would silently swallow a point that is listed twice, so the sizes are compared before the
// set is used.
PointSet as_set(const PointList& points) {
    PointSet set(points.begin(), points.end());
    EXPECT_EQ(std::ssize(set), points.size()) << "a point is listed twice";
    return set;
}

// A new object copies the global board as it is at that moment, but starts without a ko and
// without prisoners. It therefore matches the engine only if it is made when there are none, as
// right after new_board.
struct plain_board {
    PointMap<Color> cells = board;
    Point ko = NO_MOVE;
    ByColor<int> prisoners{};

    PointSet string(Point start) const {
        PointSet stones = {start};
        for (std::vector<Point> open = {start}; !open.empty();) {
            const Point stone = open.back();
            open.pop_back();
            for (Point pos : neighbors(stone)) {
                // Insertion succeeds only the first time a stone is met, so each stone is expanded
                // once and the fill comes to an end.
                if (cells[pos] == cells[start] && stones.insert(pos).second) open.push_back(pos);
            }
        }
        return stones;
    }

    // Collecting in a set counts a point once even if several stones of the string touch it.
    PointSet around(Point start, Color content) const {
        PointSet found;
        for (Point stone : string(start)) {
            for (Point pos : neighbors(stone)) {
                if (cells[pos] == content) found.insert(pos);
            }
        }
        return found;
    }

    PointSet liberties(Point start) const { return around(start, EMPTY); }

    /// Plays the move, whatever the ko, unless it is suicide.
    bool play(Point move, Color color) {
        // The stone stays in cells even if the result is false. A caller that may meet a suicide
        // has to play on a copy and drop it.
        cells[move] = color;
        PointSet captured;
        for (Point pos : neighbors(move)) {
            // One string can touch the move on two sides; merging into a set still counts its
            // stones once.
            if (cells[pos] == OTHER_COLOR(color) && liberties(pos).empty()) captured.merge(string(pos));
        }
        // Captured stones must leave before the new stone's own liberties are looked at, since
        // their points may be the only ones it has.
        for (Point stone : captured) cells[stone] = EMPTY;
        prisoners[color] += static_cast<int>(captured.size());
        ko = captured.size() == 1 && string(move).size() == 1 && liberties(move).size() == 1
                 ? *captured.begin()
                 : NO_MOVE;
        return !liberties(move).empty();
    }
};

void expect_same_position(const plain_board& plain) {
    ASSERT_EQ(board, plain.cells);
    EXPECT_EQ(ko_point, plain.ko);
    EXPECT_EQ(captured_by_white, plain.prisoners.white);
    EXPECT_EQ(captured_by_black, plain.prisoners.black);
    // The engine updates its hash move by move, so it is compared with one calculated from the
    // whole board.
    EXPECT_EQ(position_hash, hash_recalc(board, ko_point));
}

void expect_same_strings(const plain_board& plain) {
    for (Point pos : board_points()) {
        // Each string is checked once, from its origin, which has to be its lowest point: the
        // first element of the ordered set.
        if (board[pos] == EMPTY || string_origin(pos) != pos) continue;
        ASSERT_EQ(as_set(list_string_stones(pos)), plain.string(pos));
        EXPECT_EQ(pos, *plain.string(pos).begin());
        EXPECT_EQ(as_set(findlib(pos)), plain.liberties(pos));
        EXPECT_EQ(countlib(pos), std::ssize(plain.liberties(pos)));

        PointSet opponents;
        for (Point stone : plain.around(pos, OTHER_COLOR(board[pos]))) opponents.insert(string_origin(stone));
        EXPECT_EQ(as_set(neighbor_strings(pos)), opponents);
    }
}

void expect_same_prospects(const plain_board& plain, Point move, Color color, int limit) {
    // The two liberty counts differ in captures. One takes the stone as simply added, with its
    // victims still standing; the other counts after they have been removed.
    plain_board uncaptured = plain;
    uncaptured.cells[move] = color;
    plain_board after = plain;
    // Besides checking for suicide, this line plays the move on after, which the checks below rely
    // on.
    EXPECT_EQ(move_is_suicide(move, color), !after.play(move, color));
    EXPECT_EQ(move_is_self_atari(move, color), after.liberties(move).size() <= 1);

    for (const auto& [count, truth] : {std::pair(&approx_liberty_count, uncaptured.liberties(move)),
                                       std::pair(&accuratelib, after.liberties(move))}) {
        const int expected = std::min(limit, static_cast<int>(truth.size()));
        PointList libs;
        // Without a list to fill, a count may exceed the limit, so it is cut before comparing.
        // With a list it has to stop exactly at the limit, and which liberties it lists is then
        // left open: they need only belong to the true ones.
        EXPECT_EQ(std::min(limit, count(move, color, limit, nullptr)), expected);
        EXPECT_EQ(count(move, color, limit, &libs), expected);
        EXPECT_TRUE(std::ranges::includes(truth, as_set(libs)));
    }
}

TEST(PlainBoard, AgreesThroughRandomPlayUndoAndReading) {
    std::mt19937 generator(1);
    for (int size = MIN_BOARD; size <= MAX_BOARD; ++size) {
        new_board(size);
        // The last element mirrors the present position and there is one more for each move before
        // it, so an undo on the engine's side is a pop_back here.
        std::vector<plain_board> line(1);
        for (int step = 0; step < 100 + 5 * size * size && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", step " << step);
            const Point move = board_points()[generator() % board_points().size()];
            const Color color = generator() % 2 == 0 ? BLACK : WHITE;

            if (generator() % (stackp > 0 ? 3 : 20) == 0 && stackp + history_length > 0) {
                stackp > 0 ? popgo() : void(take_back_moves(1));
                line.pop_back();
            } else if (board[move] == EMPTY) {
                expect_same_prospects(line.back(), move, color, 1 + static_cast<int>(generator() % 12));
                plain_board next = line.back();
                // The plain board ignores the ko, so a forbidden retake is worked out separately,
                // before next.play changes next.ko. Filling a ko with one's own stone is not a
                // retake.
                const bool retakes =
                    move == next.ko && !move_is_suicide(move, color) && move_is_ko_capture(move, color);
                const bool legal = next.play(move, color) && !retakes;
                ASSERT_EQ(is_legal(move, color), legal);
                // Once a move has been tried, later ones are tried as well until the stack is
                // empty again, because moves are committed or taken back only with nothing on the
                // stack.
                if (stackp > 0 || generator() % 8 == 0) {
                    ASSERT_EQ(trymove(move, color, "test"), legal);
                } else if (legal) {
                    commit_move(move, color);
                }
                if (legal) line.push_back(next);
            }
            expect_same_position(line.back());
            if (size <= 9 || step % 16 == 0) expect_same_strings(line.back());
        }
        while (stackp > 0) popgo();
    }
}

TEST(PlainBoard, AgreesOnABoardFullOfLoneStones) {
    new_board(MAX_BOARD);
    // Leaving out the first point, A19, keeps one point empty. The colours alternate like a
    // chessboard, which makes 360 strings of one stone. Black at A19 takes A18 and B19, whose last
    // liberty it was, and so has two liberties and no ko.
    for (Point pos : board_points().subspan(1))
        place_setup_stone(pos, (row_of(pos) + column_of(pos)) % 2 == 0 ? BLACK : WHITE);
    plain_board plain;
    expect_same_strings(plain);

    const TriedMove tried(at("A19"), BLACK, "test");
    ASSERT_TRUE(tried && plain.play(at("A19"), BLACK));
    expect_same_position(plain);
    expect_same_strings(plain);
}

}  // namespace
}  // namespace zorvik
