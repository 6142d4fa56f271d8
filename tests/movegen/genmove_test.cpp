/*
 * Runs the whole move generator on diagrams and on games played to the end, and checks the move,
 * its value and the decision to resign. Calling genmove leaves the board as it is, so a game
 * advances through commit_move, and several calls in a row can question the same position. The
 * board, the dragon data, best_moves, candidate_moves and the settings are shared engine state: a
 * test reads them after a call and changes settings through scoped guards that put them back.
 * Tests that call should_resign directly first need engine_reset and a full examine_position,
 * since it judges data that these prepare.
 */
#include "engine/movegen/genmove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/board/move_stack.h"
#include "engine/board/random.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/second_thoughts.h"
#include "engine/movegen/sources/fuseki.h"
#include "engine/movegen/valuation/top_moves.h"
#include "engine/reading/depths.h"
#include "engine/reasons/search_mask.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"
#include "engine/records/playout.h"
#include "tests/movegen/endgame_positions.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

bool resigns(Color color) {
    // The flag starts as false, so the answer does not depend on genmove writing to it when it
    // decides to play on. The move itself is dropped and the board stays as it was.
    bool resign = false;
    genmove(color, nullptr, &resign);
    return resign;
}

/// Plays both sides until they pass, and returns the moves.
std::vector<Point> play_to_the_end() {
    std::vector<Point> moves;
    Color color = BLACK;
    // Passes have to follow one another: any other move sets the count back to 0. Black is the
    // first to move, whoever played last before the call.
    for (int passes = 0; passes < 2; color = OTHER_COLOR(color)) {
        const Point move = genmove(color);
        // The limit of four moves for each point of the board, 100 on size 5, turns a game that
        // would not end into a failure instead of a hang. The move is tested before it is
        // committed, so an illegal one does not reach the board.
        if (!is_legal(move, color) || std::ssize(moves) > 4 * board_size * board_size) {
            ADD_FAILURE() << "an illegal move or an endless game on size " << board_size;
            break;
        }
        commit_move(move, color);
        moves.push_back(move);
        passes = move == PASS_MOVE ? passes + 1 : 0;
    }
    return moves;
}

TEST(Genmove, PlaysLegalGamesThatEndAndThatASeedRepeats) {
    for (const auto& [size, game_level] : {std::pair{1, 10}, {2, 0}, {3, 5}, {5, 10}, {6, 5}, {8, 0}}) {
        const ScopedValue strength(level, game_level);
        // The lambda copies size into a variable of its own, because size is a structured binding.
        // Both random sources, the engine's seed and the generator of the opening, are set up anew
        // inside it, so each call starts from the same state.
        const auto play_game = [size = size] {
            const ScopedSeed seed(size);
            std::mt19937 generator(size);
            // The integer division gives no random moves on size 1, one on size 2 and 21 on size
            // 8.
            play_random_game(size, size * size / 3, generator);
            return play_to_the_end();
        };
        // The second game runs after the first has filled the engine's memory, so equal move lists
        // also show that nothing left behind influences the play.
        EXPECT_EQ(play_game(), play_game());
    }
}

/// Whether living stones of both colours border on the region of `start`.
bool is_disputed(Point start) {
    PointMarks seen{};
    std::vector<Point> open{start};
    int colors = EMPTY;
    while (!open.empty()) {
        const Point pos = open.back();
        open.pop_back();
        for (Point neighbor : neighbors(pos)) {
            // The exchange tests and marks a point in one step, so each neighbour is handled once.
            // The start is not marked beforehand and may be visited a second time, which does not
            // change the result.
            if (!ON_BOARD1(neighbor) || std::exchange(seen[neighbor], 1) != 0) continue;
            // Dead stones are walked through as if they were empty, so a lone dead stone does not
            // make a territory look disputed. The status comes from the engine's last examination,
            // which must belong to the board as it now stands.
            if (board[neighbor] == EMPTY || dragon[neighbor].status == DEAD) {
                open.push_back(neighbor);
            } else {
                // A living stone adds its colour bit and stops the walk there. The bits of both
                // colours together make the region disputed.
                colors |= board[neighbor];
            }
        }
    }
    return colors == (BLACK | WHITE);
}

TEST(Genmove, DoesNotPassWhileABorderIsOpen) {
    const char* const open_borders[] = {
        // Both walls stop short of the edge.
        R"(. . . . . . . . .
           . . . X O . . . .
           . . . X O . . . .
           X X X X O O O O O
           . . . X O . . . .
           . . . X O . . . .
           . . . X O . . . .
           . . . X O . . . .
           . . . . . . . . .)",
        // Jumps, a knight's move and a corridor.
        R"(. . . X O . . . .
           . . . X O . . . .
           . . X . . . O . .
           . . X . O O . . .
           . . . . O . . . .
           . . X X . O O O .
           . . . X . . . O .
           . . . X O O O O .
           . . . X O . . . .)",
    };
    for (const char* diagram : open_borders) {
        for (Color mover : {BLACK, WHITE}) {
            set_up_board(diagram);
            // The body commits the move and changes the colour before the loop's last clause asks
            // for the next move, so that clause already asks for the other player. The first pass
            // by either side ends the game.
            for (Point move = genmove(mover); move != PASS_MOVE; move = genmove(mover)) {
                commit_move(move, mover);
                mover = OTHER_COLOR(mover);
            }
            // The last call of genmove returned a pass and nothing was committed after it, so the
            // dragon statuses that is_disputed reads still fit this board.
            const auto is_open = [](Point pos) { return board[pos] == EMPTY && is_disputed(pos); };
            EXPECT_EQ(std::ranges::count_if(board_points(), is_open), 0) << diagram;
        }
    }
}

TEST(Genmove, ClearsTheDeadStonesOffTheBoardOnRequest) {
    set_up_board(R"(O . X X O . .
                    . . X X O X .
                    X X X X O X .
                    . X . X O O O
                    X X X X O . O
                    X X X X O O O
                    X X X X O O .)");
    // A game ends with two passes in a row, so a length of 2 means that neither side played a
    // stone: the white stone at A7 and the black ones at F5 and F6 stay where they are.
    EXPECT_EQ(play_to_the_end().size(), 2U);

    const ScopedValue cleanup(capture_all_dead, true);
    play_to_the_end();
    // Columns A to D belong to Black and E to G to White. No stone of the other colour may be left
    // on either side.
    for (Point pos : board_points()) EXPECT_NE(board[pos], column_of(pos) <= 3 ? WHITE : BLACK);
}

TEST(Genmove, MirrorsWithinItsLimits) {
    const ScopedValue mirror(play_mirror_go, true);
    new_board(19);
    play_moves("D4");
    float value = 0;
    // A stale entry is planted so that the test can see whether genmove clears the list even when
    // it answers with the mirror move.
    best_moves[0] = at("A1");
    EXPECT_EQ(genmove(WHITE, &value), at("Q16"));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(best_moves[0], NO_MOVE);

    // The mirror point Q16 is not among the allowed points, so the restriction has to win over the
    // mirroring.
    PointMarks allowed{};
    allowed[at("C3")] = 1;
    EXPECT_NE(genmove_restricted(WHITE, allowed), at("Q16"));

    // One stone is on the board already, which is more than a limit of 0, so the normal search
    // chooses the move. Its value above 1 tells it apart from the mirror move, which reports
    // exactly 1.
    const ScopedValue limit(mirror_stones_limit, 0);
    genmove(WHITE, &value);
    EXPECT_GT(value, 1);
}

TEST(Genmove, TakesTheCenterToEndMirrorGo) {
    new_board(19);
    // White has answered each of Black's six moves at the point opposite through the centre, so
    // K10 is the one point without a partner.
    play_moves("D4 Q16 Q4 D16 C10 R10 K3 K17 F3 O17 R6 C14");
    float value = 0;
    PointMarks center{};
    center[at("K10")] = 1;
    // The restricted call shows that K10 is accepted as a move and not turned into a pass. The
    // free call after it checks the high value that the centre brings.
    EXPECT_EQ(genmove_restricted(BLACK, center), at("K10"));
    genmove(BLACK, &value);
    EXPECT_GE(value, 30);
}

TEST(Genmove, ResignsWithoutALivingGroupButNotOnAnEmptyBoard) {
    // With the opening moves switched off, the empty board has to be judged by the normal search.
    const ScopedValue no_opening(fuseki_disabled, true);
    new_board(3);
    EXPECT_FALSE(resigns(BLACK));

    set_up_board(R"(. X .
                    X X X
                    . X .)");
    // White has no stone on the board and Black lives with several eyes, so the same position
    // gives opposite answers for the two colours.
    EXPECT_TRUE(resigns(WHITE));
    EXPECT_FALSE(resigns(BLACK));
    // On a board of two points a side no group can live.
    set_up_board(R"(X .
                    . X)");
    EXPECT_FALSE(resigns(WHITE));
    const ScopedValue never(resign_allowed, false);
    EXPECT_FALSE(resigns(WHITE));
}

/// Black lives in the lower left corner, and White holds the rest of the board in stripes of stones and
/// territory up to row `top`; above it the board is still open.
std::string striped_board(int size, int top) {
    std::string diagram;
    for (int row = size; row >= 1; --row) {
        for (int column = 1; column <= size; ++column) {
            bool white = false;
            bool black = false;
            if (row >= 7) {
                // Row 7 is a solid wall against Black's row 6, and above it the even rows are
                // white. With top at 19 the rows 9, 11 and so on to 19 are White's territory, and
                // with top at 14 the five rows from 15 up are empty and open.
                white = row <= top && (row == 7 || row % 2 == 0);
            } else if (column <= 6) {
                // Row 6 and column 6 form Black's wall around a corner territory of five by five
                // points.
                black = row == 6 || column == 6;
            } else {
                // Column 7 closes White's side against Black's wall, and the odd columns to the
                // right of it continue the stripes.
                white = column == 7 || column % 2 == 1;
            }
            diagram += white ? 'O' : black ? 'X' : '.';
        }
        diagram += '\n';
    }
    return diagram;
}

// The table takes each condition to its edge: 45 points against 44.9, size 19 against 18, three
// open rows against five, and an effective size of 10 against 9.9. The score is handed in and not
// counted from the board, so a case changes one thing at a time.
TEST(Genmove, ResignsOnlyALargeBoardThatIsLostAndSettled) {
    const auto nothing = [] {};
    const struct {
        const char* idea;
        int size;
        int top;
        float score;
        std::function<void()> change;
        bool resigns;
    } cases[] = {
        {"lost by 45", 19, 19, -45, nothing, true},
        {"lost by less", 19, 19, -44.9F, nothing, false},
        {"a smaller board", 18, 18, -45, nothing, false},
        {"the five top rows still open", 19, 14, -45, nothing, false},
        {"only the three top rows open", 19, 16, -45, nothing, true},
        {"a black group in danger", 19, 19, -100, [] { change_dragon_status(at("A6"), CRITICAL); }, false},
        {"a large weak white group", 19, 19, -100, [] { dragon2_of(at("A18")).weakness = 0.5F; }, false},
        {"a weak white group of less than ten points", 19, 19, -100,
         [] {
             dragon2_of(at("A18")).weakness = 0.5F;
             // The size is written at the dragon's origin, the point that stands for the whole
             // group, while the weakness is reached through dragon2_of.
             dragon[dragon[at("A18")].origin].effective_size = 9.9F;
         },
         true},
        {"a weak white group of ten points", 19, 19, -100,
         [] {
             dragon2_of(at("A18")).weakness = 0.5F;
             dragon[dragon[at("A18")].origin].effective_size = 10;
         },
         false},
        {"a weak white group that is dead", 19, 19, -100,
         [] {
             dragon2_of(at("A18")).weakness = 0.5F;
             // The weakness alone would be a reason to go on, as in the cases above. The dead
             // status takes it away, so Black resigns.
             change_dragon_status(at("A18"), DEAD);
         },
         true},
    };
    for (const auto& c : cases) {
        set_up_board(striped_board(c.size, c.top), c.size);
        engine_reset();
        examine_position(STAGE_FULL);
        // The change has to follow examine_position, which computes the dragon data anew and would
        // overwrite it. Each case also starts from a fresh board, so no change carries over to the
        // next.
        c.change();
        EXPECT_EQ(should_resign(BLACK, c.score, at("A1")), c.resigns) << c.idea;
    }
    // With nothing left to play, a living group is reason enough to go on.
    EXPECT_FALSE(should_resign(BLACK, -100, PASS_MOVE));

    // A game with a move of ten points or more in it goes on: taking a white stone at B2, inside Black's
    // corner, is worth more than that, and one at B1 less.
    for (const auto& [white, gives_up] : {std::pair{"B2", false}, {"B1", true}}) {
        set_up_board(striped_board(MAX_BOARD, MAX_BOARD), MAX_BOARD);
        place_stones(WHITE, white);
        // This goes through genmove, so the score and the value of the best move are the engine's
        // own and not numbers given by the test.
        EXPECT_EQ(resigns(BLACK), gives_up) << white;
    }
}

TEST(Genmove, PlaysTheSmallEndgameUnlessItsPhaseIsSkippedOrTheSearchLimited) {
    struct phase {
        const char* name;
        bool skipped;
        bool limited;
        bool endgame_played;
    };
    const phase cases[] = {
        {"small moves are all that is left", false, false, true},
        {"the phase is skipped", true, false, false},
        {"the search is limited to an area", false, true, false},
    };
    for (const auto& [name, skipped, limited, endgame_played] : cases) {
        SCOPED_TRACE(name);
        set_up_board(SHORT_OF_LIBERTIES);
        const ScopedValue skipping(skip_endgame_phase, skipped);
        // The guard puts the old flag back at the end of each round, whatever the mask call does
        // to it. The mask itself is outside its care and is cleared after the loop.
        const ScopedValue limiting(limit_search_flag, false);
        if (limited) search_mask_set_diamond(marked('b'));

        float value = 0;
        // The connection at b is the move in all three cases, so the move does not show which
        // phase found it. The value does: below 1 from the endgame phase, exactly 1 from the
        // filling of liberties.
        EXPECT_EQ(genmove(BLACK, &value), marked('b'));
        if (endgame_played) {
            EXPECT_LT(value, 1) << "the value that the endgame phase found";
        } else {
            EXPECT_EQ(value, 1) << "a liberty filled as a last resort";
        }
    }
    search_mask_clear();
}

/// The position short of liberties with other stones in its three top rows.
std::string with_top_side(std::string_view top_side) {
    std::string_view below = SHORT_OF_LIBERTIES;
    // Three line breaks are searched for and the view starts after the third, so the first three
    // of the nine rows are gone while the constant stays as it is. The new top must have three
    // rows and no line break at its end, since one is added below.
    for (int row = 0; row < 3; ++row) below.remove_prefix(below.find('\n') + 1);
    return std::string(top_side) + "\n" + std::string(below);
}

TEST(Genmove, LooksForTheSmallEndgameOnlyWhileNoMoveIsWorthMoreThanSixPoints) {
    // The connection at b of the position short of liberties, with the top side still open. Black's best
    // move there is worth a little over five points in the first position, and nearly seven in the second.
    const struct {
        const char* top_side;
        bool endgame;
    } cases[] = {
        {R"(. . . X . . . . .
            . . . X . . . . .
            . . . X . O . . .)",
         true},
        {R"(. . . X X . . . .
            . . . X . . . . .
            . . . X O . . . .)",
         false},
    };
    for (const auto& [top_side, endgame] : cases) {
        set_up_board(with_top_side(top_side));
        float value = 0;
        genmove(BLACK, &value);
        // The value belongs to the best move on the whole board, which need not be b. It has to
        // lie on the expected side of 6 for the position to test what it is meant to.
        EXPECT_EQ(value <= 6, endgame) << value;
        // The candidates keep their values after genmove returns. A positive territorial value at
        // b shows that the endgame moves were looked for, even if another move was chosen.
        EXPECT_EQ(candidate_moves[marked('b')].min_territorial_value > 0, endgame) << top_side;
    }
}

TEST(Examine, KeepsNothingOfAnotherPositionOrKomi) {
    set_up_board(R"(. X O . .
                    X X O O O
                    . X O . .
                    X X O O O
                    . X O . .)");
    engine_reset();
    examine_position(STAGE_FULL);
    const float score = mean_score(WHITE);
    const ScopedValue more_komi(komi, komi + 5);
    // The board has not changed since the full examination, so a score remembered for the position
    // alone would miss the new komi. White's score must rise by exactly the 5 points added.
    examine_position(STAGE_DRAGONS);
    EXPECT_FLOAT_EQ(mean_score(WHITE), score + 5);

    for (examine_stage stage : {STAGE_DRAGONS_NO_OWL, STAGE_DRAGONS, STAGE_WEAKNESS}) {
        clear_board();
        examine_position(stage);
        EXPECT_EQ(number_of_dragons(), 0);
        // A3 was one of Black's eyes in the position before. On the empty board it may not count
        // as eye space at any of these stages, nor may an old dragon be left over.
        EXPECT_FALSE(in_proper_eye_space(at("A3")));
    }
}

}  // namespace
}  // namespace zorvik
