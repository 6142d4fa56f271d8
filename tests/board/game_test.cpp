/*
 * Checks the state of a game as moves are committed, tried, taken back and saved: the board,
 * prisoners, position hash and move history, with the liberty counts remembered between calls.
 * This state is global, so a test starts by setting up its own board, and ScopedValue changes a
 * setting for the length of a test.
 */
#include <gmock/gmock.h>

#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "engine/board/random.h"
#include "engine/board/scoped_value.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

TEST(Game, ALongGameForgetsItsOldestMovesButNotItsPosition) {
    std::mt19937 generator(3);
    play_random_game(MAX_BOARD, 300, generator);
    while (history_length < MAX_MOVE_HISTORY) commit_move(PASS_MOVE, BLACK);
    const board_state before = save_board_state();

    // This pass is move 501 and no longer fits. The 51 oldest moves are dropped from the history
    // to make room, which leaves 450, but their effect on the board and the prisoners has to stay.
    commit_move(PASS_MOVE, WHITE);
    EXPECT_EQ(history_length, 450);
    EXPECT_EQ(board, before.board);
    EXPECT_EQ(captured_by_black, before.captured_by_black);

    EXPECT_FALSE(take_back_moves(451));
    EXPECT_TRUE(take_back_moves(450));
    EXPECT_EQ(movenum, 51);
    // The undo ends at the position after move 51. Those moves were all stones, so each one is
    // either still on the board or among the prisoners.
    EXPECT_EQ(stones_on_board(WHITE | BLACK) + captured_by_black + captured_by_white, 51);
}

TEST(Game, SuicideRemovesTheStringAndCountsForTheOpponent) {
    set_up_board(
        "O O .\n"
        "X . O",
        5);
    EXPECT_FALSE(is_legal(at("B1"), BLACK));
    const ScopedValue allowed(allow_suicide, true);
    EXPECT_TRUE(is_legal(at("B1"), BLACK));
    // Even with suicide allowed, a suicide cannot be tried in reading; it can only be committed,
    // as below.
    EXPECT_FALSE(TriedMove(at("B1"), BLACK, "test"));

    commit_move(at("B1"), BLACK);
    // The stone just played goes off together with A1, which makes two prisoners for White.
    EXPECT_EQ(stones_on_board(BLACK), 0);
    EXPECT_EQ(captured_by_white, 2);
}

TEST(Game, ASavedGameComesBackOnItsOwnBoard) {
    play_sample_game(120);
    const hash_value hash = position_hash;
    {
        const SavedGame saved;
        new_board(5);
    }
    EXPECT_EQ(position_hash, hash);
    EXPECT_EQ(std::ssize(board_points()), MAX_POINTS);
    EXPECT_TRUE(take_back_moves(120));
}

TEST(Game, LibertiesAreRememberedByPositionOnOneBoardSizeOnly) {
    // The same row and column are the centre of a 9x9 board, with four liberties, and a corner of
    // a 5x5 board, with two. Both boards are empty, so a count remembered without regard to the
    // size would give 4 again.
    const Point pos = point_at(4, 4);
    new_board(9);
    EXPECT_EQ(accuratelib(pos, BLACK, 4), 4);
    new_board(5);
    EXPECT_EQ(accuratelib(pos, BLACK, 4), 2);

    // Three strings around * leave the count to a scan, which stops at the limit asked for. A count of at
    // least three answers a later question for two, in a new game as well, as long as the stones are the
    // same.
    const auto set_up = [] {
        set_up_board(R"(
            . . . X . . .
            . . X * X . .
            . . . . . . .)",
                     7);
    };
    set_up();
    EXPECT_EQ(approx_liberties(marked('*'), BLACK, 3).size(), 3);
    set_up();
    // A fresh scan would have stopped at the limit of 2. The answer 3 shows that the count from
    // before the second set_up was used.
    EXPECT_EQ(approx_liberty_count(marked('*'), BLACK, 2), 3);
}

TEST(Game, ReadingStopsAtTheTopOfTheStack) {
    new_board(9);
    const TriedSequence passes;
    testing::internal::CaptureStderr();
    while (trymove(PASS_MOVE, BLACK, "test")) {
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Truncating search"));
    EXPECT_EQ(stackp, 359);
}

TEST(Game, HashKeysAndSeedsAreTheSameInEveryRun) {
    new_board(MAX_BOARD);
    play_moves("D4");
    EXPECT_EQ(hash_to_string(position_hash), "d8c1e82685c45c93");

    // Seeding with a fixed number makes the next drawn seed a fixed number too, so a change in the
    // generator shows up here.
    set_random_seed(1);
    draw_new_random_seed();
    EXPECT_EQ(get_random_seed(), 1483425376);
}

TEST(Game, TheLastMovesAreTakenFromTheHistory) {
    new_board(9);
    EXPECT_EQ(last_move_point(), NO_MOVE);
    EXPECT_EQ(last_move_color(), EMPTY);
    play_moves("C3 D4 E5");
    EXPECT_EQ(last_move_point(), at("E5"));
    EXPECT_EQ(last_move_color(), BLACK);
    EXPECT_EQ(last_opponent_move(WHITE), at("E5"));
    EXPECT_EQ(last_opponent_move(BLACK), at("D4"));

    // A pass counts as the last move of White: the search does not go back past it to D4.
    commit_move(PASS_MOVE, WHITE);
    EXPECT_EQ(last_opponent_move(BLACK), NO_MOVE) << "the opponent passed";
    EXPECT_EQ(last_opponent_move(WHITE), at("E5"));
}
}  // namespace
}  // namespace zorvik
