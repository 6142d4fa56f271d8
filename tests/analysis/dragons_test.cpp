/*
 * Checks how stones are joined into dragons and how those are judged: by eyes, room to run, moyo
 * and the owl's reading. The engine keeps its results in globals such as `dragon`, `worm` and
 * `board`, so a test first makes a position, then resets the engine, examines to a chosen stage
 * and reads the globals. `STAGE_DRAGONS_NO_OWL` serves where grouping and neighbours are enough,
 * `STAGE_DRAGONS` where the outcome of reading is compared. A few tests call a judging function
 * directly with made-up figures, to pin its bounds.
 */
#include "engine/analysis/dragons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/analysis/colored_board.h"
#include "engine/analysis/dragons/health.h"
#include "engine/analysis/dragons/safe_stones.h"
#include "engine/board/drawing.h"
#include "engine/board/move_stack.h"
#include "engine/movegen/examine.h"
#include "engine/records/worm_data.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// The reset comes after the new board and before the examination. The last line of a drawing is
// row 1 and its first column is A, so in a drawing of three lines the third character of the first
// is C3.
void analyse(std::string_view diagram, examine_stage stage, int size = 9) {
    set_up_board(diagram, size);
    engine_reset();
    examine_position(stage);
}

TEST(Dragons, JoinWhatCannotBeCut) {
    struct link {
        const char* name;
        const char* diagram;  // The stones in question are at C3 and at `other`.
        const char* other;
        bool joined;
    };
    const link links[] = {
        {"diagonal", "...O \n ..O. \n .... \n ....", "D4", true},
        {"bamboo joint", "...X. \n ..O.O \n ..O.O \n ...X. \n .....", "E3", true},
        {"one-point jump", "..O.O \n ..... \n .....", "E3", true},
        {"two-space extension", "..O..O \n ...... \n ......", "F3", true},
        {"jump between two peeps", "...X. \n ...X. \n ..O.O \n ...X. \n ...X.", "E3", false},
        {"crosscut", "..XO. \n ..XO. \n .OOXX \n ..... \n .....", "D4", false},
        {"too far", "..O....O \n ........ \n ........", "H3", false},
    };
    for (const auto& [name, diagram, other, joined] : links) {
        analyse(diagram, STAGE_DRAGONS_NO_OWL);
        EXPECT_EQ(is_same_dragon(at("C3"), at(other)), joined) << name;
        // The search below takes the first white stone on the whole board, which is the expected
        // origin only if all white stones form one dragon.
        if (!joined) continue;
        // Between worms of one size, the origin is the first stone in board order.
        const Point first = *std::ranges::find(board_points(), WHITE, [](Point pos) { return board[pos]; });
        EXPECT_EQ(dragon[at("C3")].origin, first) << name;
    }
}

TEST(Dragons, ReadingSeesItsOwnConnectionsAndLeavesTheGamesAlone) {
    analyse("...X.. \n ...X.. \n ..OaO. \n ...X.. \n ...X..", STAGE_DRAGONS_NO_OWL);
    ASSERT_TRUE(is_cutting_point(marked('a'), WHITE));
    {
        // The inner block bounds the life of both tried moves, so the checks after it see the
        // examined position again. With D3 filled, C3, D3 and E3 are one string and F4 hangs on it
        // diagonally, while Black's D4 and D2 are cut apart.
        const TriedMove connection(marked('a'), WHITE, "test");
        const TriedMove diagonal(at("F4"), WHITE, "test");
        const PointMap<Point> origins = recompute_dragon_origins();
        EXPECT_EQ(origins[at("C3")], origins[at("F4")]);
        EXPECT_NE(origins[at("D4")], origins[at("D2")]);
    }
    EXPECT_TRUE(is_cutting_point(marked('a'), WHITE));
    // The origins were worked out into a map of their own; this would fail if they had replaced
    // the dragons of the game.
    EXPECT_FALSE(is_same_dragon(at("C3"), at("E3")));
}

TEST(Dragons, TheEyeSpaceDecidesTheFateOfAnEnclosedGroup) {
    struct group {
        const char* diagram;
        const char* genus;
        status_code status;
        status_code safety;
    };
    // The shapes are two separate eyes, four points in a row, three in a row and two in a row. In
    // the third, White at E1 makes two eyes and Black there leaves one, hence critical; in the
    // fourth no move makes a second eye.
    const group groups[] = {
        {"XXXXXXX \n XOOOOOX \n XO.O.OX", "2222", ALIVE, INVINCIBLE},
        {"XXXXXXXX \n XOOOOOOX \n XO....OX", "1222", ALIVE, ALIVE},
        {"XXXXXXXXX \n X.......X \n X.OOOOO.X \n XOO.a.O.X", "1122", CRITICAL, CRITICAL},
        {"XXXXXXXX \n X......X \n X.OOOO.X \n XOO..O.X", "1111", DEAD, DEAD},
    };
    for (const auto& [diagram, genus, status, safety] : groups) {
        SCOPED_TRACE(diagram);
        analyse(diagram, STAGE_DRAGONS);
        const dragon_details& white = dragon2_of(at("B1"));
        EXPECT_EQ(eye_value_to_string(white.genus), genus);
        EXPECT_EQ(white.escape_route, 0);
        EXPECT_EQ(white.hostile_neighbors, 1);
        EXPECT_EQ(dragon_crude_status(at("B1")), status);
        EXPECT_EQ(get_dragon_status(at("B1")), status);
        EXPECT_EQ(white.safety, safety);
        EXPECT_EQ(lively_dragon_exists(WHITE), status != DEAD);
        // A critical group is the case that tells the two calls apart: its stones count as safe
        // when asked for White, but not when asked for Black. Living stones are safe in both
        // answers and dead ones in neither.
        EXPECT_EQ(dragon_safe_stones_and_strength(WHITE).safe[at("B1")] != 0, status != DEAD);
        EXPECT_EQ(dragon_safe_stones_and_strength(BLACK).safe[at("B1")] != 0, status == ALIVE);
        if (status != CRITICAL) continue;
        EXPECT_EQ(white.heye, marked('a'));
        EXPECT_EQ(white.owl_attack_point, marked('a'));
    }
}

TEST(Dragons, AMoveInADeadGroupIsThrashing) {
    set_up_board("XXXXXXXX \n X......X \n X.OOOO.X \n XaO..O.X", 9);
    // The moves add up: the pass follows the stone at B1 on the same board. The group is still
    // dead then, but a pass leaves no last stone that could be thrashing.
    for (const char* move : {"B1", "pass"}) {
        play_moves(move, WHITE);
        engine_reset();
        examine_position(STAGE_DRAGONS);
        const bool passed = last_move_point() == NO_MOVE;
        EXPECT_EQ(thrashing_dragon, passed ? NO_MOVE : at("C2"));
        // F1 lies at the far end of the same string as C2, which shows that the mark covers more
        // than the stone just played.
        EXPECT_EQ(thrashing_stone[at("F1")], passed ? 0 : 1);
    }
}

// The large board keeps the right edge out of the way. Columns skip the letter I, so J5 is four
// steps from E5 and H5 only three.
TEST(Dragons, EscapeCountsThePointsFourSafeStepsAway) {
    analyse("....O.... \n ......... \n ......... \n ......... \n .........", STAGE_DRAGONS_NO_OWL, 19);
    PointMarks goal{};
    goal[at("E5")] = 1;
    const auto reaches = [&](const char* vertex) {
        // Just one point has a value, so a sum of 1 means that the escape counted exactly that
        // point.
        PointMarks value{};
        value[at(vertex)] = 1;
        return dragon_escape(goal, WHITE, value) == 1;
    };
    EXPECT_TRUE(reaches("J5"));
    EXPECT_TRUE(reaches("J6"));   // The first step may be diagonal,
    EXPECT_FALSE(reaches("J7"));  // but no other.
    EXPECT_FALSE(reaches("H5"));
    // E1 is also four steps away, but on the first line, and does not count.
    EXPECT_FALSE(reaches("E1"));
    // A way to J5 in four steps must pass H5 on the third, because a detour by a diagonal first
    // step ends on J6 or J4. Marking that one point therefore closes it.
    cut_point_marks[at("H5")] = WHITE;
    EXPECT_FALSE(reaches("J5"));
}

TEST(Dragons, WeaknessFollowsTheTwoBestAssets) {
    EXPECT_FLOAT_EQ(crude_dragon_weakness(ALIVE, {}, false, 15, 25), 0);
    EXPECT_FLOAT_EQ(crude_dragon_weakness(ALIVE, {}, false, 0, 0), 1);
    EXPECT_FLOAT_EQ(crude_dragon_weakness(ALIVE, settled_eyes(2), false, 0, 0), 0.26F);
    EXPECT_FLOAT_EQ(crude_dragon_weakness(ALIVE, settled_eyes(1), true, 0, 5), 0.53F);
    // A critical dragon has weakness 1 however good its assets are.
    EXPECT_FLOAT_EQ(crude_dragon_weakness(CRITICAL, settled_eyes(3), true, 15, 25), 1);
    // The smallest of three weaknesses weighs 0.7 and the next 0.3; the third is dropped. One
    // settled eye counts 0.8, and no moyo and no way out count 1 each, which makes 0.86. In the
    // next line the moyo and the way out give 0.2 and 0.225, and the lack of eyes no longer
    // matters.
    EXPECT_FLOAT_EQ(crude_dragon_weakness(ALIVE, settled_eyes(1), false, 0, 0), 0.7F * 0.8F + 0.3F);
    EXPECT_FLOAT_EQ(crude_dragon_weakness(ALIVE, {}, false, 7.5F, 12.5F), 0.7F * 0.2F + 0.3F * 0.225F);
}

/// Before any reading a dragon is judged by its eyes, counted as the least and the most that it can get, by
/// its room to run and by its moyo.
TEST(Dragons, AreFirstJudgedByTheirEyesTheirWayOutAndTheirMoyo) {
    // Neighbouring cases lie on either side of a bound: a way out of 4 or 5, a moyo value of 9.99
    // or 10, a moyo size of 4 or 5.
    const struct {
        const char* idea;
        int min_eyes, max_eyes;
        int escape_route, moyo_size;
        float moyo_value;
        status_code status;
    } cases[] = {
        {"two eyes", 2, 2, 0, 0, 0.0F, ALIVE},
        {"one eye or two, shut in", 1, 2, 4, 0, 0.0F, CRITICAL},
        {"one eye or two, with a way out", 1, 2, 5, 0, 0.0F, UNKNOWN},
        {"one eye or two, with a way out and a moyo", 1, 2, 5, 0, 10.0F, ALIVE},
        {"one eye or two, with a way out and not quite a moyo", 1, 2, 5, 0, 9.99F, UNKNOWN},
        {"one eye, shut in a small moyo", 1, 1, 0, 4, 0.0F, DEAD},
        {"one eye, shut in a moyo of five", 1, 1, 0, 5, 0.0F, UNKNOWN},
        {"one eye and a little room to run", 1, 1, 1, 0, 0.0F, UNKNOWN},
    };
    // The lone stone is examined only to obtain a valid record. Its fields are then overwritten by
    // hand, so the status must be computed afresh for each case rather than read from the dragon.
    analyse(". . . . .\n. . . . .\n. . X . .\n. . . . .\n. . . . .", STAGE_DRAGONS_NO_OWL);
    const Point stone = at("C3");
    dragon_details& details = dragon2_of(stone);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        details.genus = make_eye_value(c.min_eyes, c.min_eyes, c.max_eyes, c.max_eyes);
        details.escape_route = c.escape_route;
        details.moyo_size = c.moyo_size;
        details.moyo_territorial_value = c.moyo_value;
        EXPECT_EQ(compute_crude_status(stone), c.status);
    }
}

/// Holds the records against the board, and returns those of their fields that are built up by adding.
std::string checked_records() {
    int stones = 0;
    std::string fields;
    for (const dragon_details& details : dragon2) {
        int size = 0;
        // Each string must lead back to this very record, share the origin's colour and be no
        // larger than the string at the origin; equal sizes are allowed.
        for (Point str : worms_of_dragon(details.origin)) {
            EXPECT_EQ(&dragon2_of(str), &details);
            EXPECT_EQ(board[str], board[details.origin]);
            EXPECT_LE(worm[str].size, worm[details.origin].size);
            size += worm[str].size;
            // Sums like these would grow on a second run that did not start them from zero, and
            // the returned text would differ.
            fields += std::to_string(worm[str].cutstone2) + ' ';
        }
        EXPECT_EQ(dragon[details.origin].size, size);
        stones += size;
        fields += eye_value_to_string(details.genus) + ' ' + std::to_string(details.adjacent.size()) + '\n';
    }
    // Together with the links checked above, an equal total means that no stone is left out or
    // counted twice.
    EXPECT_EQ(stones, stones_on_board(WHITE | BLACK));
    return fields;
}

TEST(Dragons, PartitionTheStonesAndComeOutTheSameWhenMadeTwice) {
    // The fixed seed gives the same games on each run.
    std::mt19937 generator(1);
    for (int size = MIN_BOARD; size <= MAX_BOARD; ++size) {
        SCOPED_TRACE(size);
        if (size < MAX_BOARD) {
            // The length grows with the board up to 50 moves: 16 on a 5x5 board, 42 on 8x8, 50
            // from 9x9 on.
            play_random_game(size, std::min(size * size * 2 / 3, 50), generator);
        } else {
            play_sample_game(120);
        }
        const std::string position = plain_board_text();
        engine_reset();
        examine_position(STAGE_DRAGONS_NO_OWL);
        const std::string first = checked_records();
        make_dragons(true);
        EXPECT_EQ(checked_records(), first);
        EXPECT_EQ(plain_board_text(), position);
    }
}

/// Two black walls across an empty board, with the gap between them in Black's area: each reaches five points
/// into it, and they are neighbours when those reaches touch or meet on one point.
TEST(Dragons, AreNeighborsWithinFivePointsOfOwnAreaEachWay) {
    // The near wall on column 2 reaches columns 3 to 7. With a gap of 10 the far wall is on column
    // 13 and reaches 8 to 12, so the two touch; with 11 it reaches 9 to 13 and column 8 stays
    // free.
    for (const auto& [gap, neighbors] :
         {std::pair(9, true), std::pair(10, true), std::pair(11, false), std::pair(12, false)}) {
        SCOPED_TRACE(gap);
        new_board(19);
        const int near_wall = 2;
        const int far_wall = near_wall + gap + 1;
        for (int row = 0; row < 19; ++row) {
            place_setup_stone(point_at(row, near_wall), BLACK);
            place_setup_stone(point_at(row, far_wall), BLACK);
        }
        engine_reset();
        examine_position(STAGE_DRAGONS_NO_OWL);
        const Point near = point_at(9, near_wall);
        const Point far = point_at(9, far_wall);
        ASSERT_FALSE(is_same_dragon(near, far));
        const auto& adjacent = dragon2_of(near).adjacent;
        EXPECT_EQ(std::ranges::find(adjacent, dragon[far].id) != adjacent.end(), neighbors);
        // Both walls are black, so being neighbours must not make them hostile.
        EXPECT_EQ(dragon2_of(near).hostile_neighbors, 0);
    }
}

/// The owl reads every dragon but those that look safe by moyo and way out alone, counting the way out ten
/// points short: their weakness must be below 0.32, a hundredth less for each point of effective size, but
/// never below 0.12. Two positions of a real game have dragons just either side of the line.
TEST(Dragons, SpareTheOwlOnlyThoseThatLookSafeWithoutEyes) {
    constexpr double CLOSE = 0.01;
    int spared_close = 0;
    int read_close = 0;
    for (int moves : {20, 200}) {
        SCOPED_TRACE(moves);
        play_sample_game(moves);
        engine_reset();
        examine_position(STAGE_DRAGONS);
        for (Point origin : dragon_origins()) {
            const dragon_details& details = dragon2_of(origin);
            const double weakness = crude_dragon_weakness(ALIVE, {}, false, details.moyo_territorial_value,
                                                          static_cast<float>(details.escape_route - 10));
            // Effective size 8 tolerates 0.24, and from size 20 on the floor of 0.12 holds. The
            // tiny addition keeps a weakness equal to the bound, but for rounding, on the spared
            // side.
            const double tolerated = std::max(0.12, 0.32 - 0.01 * dragon[origin].effective_size) + 0.00001;
            const bool spared = weakness < tolerated;
            EXPECT_EQ(details.owl_status == UNCHECKED, spared) << vertices_of({origin});
            // Counts the dragons within 0.01 of the line on each side. The closing checks need one
            // of each, or the test could pass without ever trying the bound.
            if (std::abs(weakness - tolerated) < CLOSE) ++(spared ? spared_close : read_close);
        }
    }
    EXPECT_GT(spared_close, 0);
    EXPECT_GT(read_close, 0);
}

TEST(ColoredBoard, LettersTheDragonsInTheColorsOfTheirStatus) {
    analyse(".X.X. \n XXXXX \n ..... \n OOOOO \n .O.O.", STAGE_DRAGONS, 5);
    // The picture goes to standard error, so the capture must begin before it is drawn and end
    // before it is searched.
    testing::internal::CaptureStderr();
    show_colored_board(DISPLAY_OWL_STATUS);
    const std::string picture = testing::internal::GetCapturedStderr();
    // Code 32 is green and 0 resets the colour. Both black stones of the top row carry the letter
    // A, being one dragon; White's in the bottom row carry z.
    EXPECT_NE(picture.find("\n 5 . \033[32mA\033[0m . \033[32mA\033[0m . 5\033[32m "), std::string::npos)
        << picture;
    EXPECT_NE(picture.find("\n 1 . \033[32mz\033[0m . \033[32mz\033[0m . 1\033[35m "), std::string::npos)
        << picture;
}

}  // namespace
}  // namespace zorvik
