/*
 * Checks how eyes are found and counted, from the sums of eye values to the worth of whole eye
 * spaces. Examining a position fills the global `white_eye` and `half_eye`, which the tests then
 * pass to the valuing functions, so a verdict must be taken before the next drawing is set up. Two
 * parts are held against an independent answer: the domains against a slow, plain form of their
 * rule, and the table of shapes against a solver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/analysis/eyes/domains.h"
#include "engine/analysis/eyes/eye_graph_lookup.h"
#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/analysis/eyes/eye_values.h"
#include "engine/analysis/eyes/half_eyes.h"
#include "engine/board/liberties.h"
#include "engine/interface/eye_graph_solver.h"
#include "engine/movegen/examine.h"
#include "engine/records/worm_data.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// Takes four characters, each a digit from 0 to 9; larger counts need `make_eye_value` itself.
eye_value value_of(std::string_view digits) {
    return make_eye_value(digits[0] - '0', digits[1] - '0', digits[2] - '0', digits[3] - '0');
}

/// Analyses a drawing on a 9x9 board, and returns the origin of White's eye space at the mark `a`.
Point white_eye_space_in(std::string_view diagram) {
    // The mark must lie inside the eye space, whose origin then stands for all its points.
    set_up_board(diagram, 9);
    engine_reset();
    examine_position(STAGE_DRAGONS_NO_OWL);
    return white_eye[marked('a')].origin;
}

TEST(EyeValue, SumsFollowThePlayersChoices) {
    // Two half eyes, 0011 each, add up to 0112: if one side takes the first, the other takes the
    // second, so the middle digits are both 1.
    const std::string_view sums[][3] = {
        {"1111", "0011", "1122"}, {"0011", "0011", "0112"},  // miai
        {"0011", "0002", "0011"}, {"1122", "0111", "2233"}, {"0000", "0122", "0122"},
    };
    for (const auto& [x, y, sum] : sums) {
        EXPECT_EQ(eye_value_to_string(add_eye_values(value_of(x), value_of(y))), sum) << x << " + " << y;
        EXPECT_EQ(eye_value_to_string(add_eye_values(value_of(y), value_of(x))), sum) << y << " + " << x;
    }
    // With a count of two digits the short form would be ambiguous, so brackets and commas appear.
    EXPECT_EQ(eye_value_to_string(make_eye_value(0, 0, 10, 10)), "[0,0,10,10]");
    EXPECT_EQ(eye_move_urgency(value_of("0122")), 3);
    EXPECT_EQ(eye_move_urgency(value_of("2233")), 0);
}

// Both the engine and the plain rule below are given this test, so a difference between them can
// only come from how the domains grow.
bool has_two_liberties(Point stone) { return countlib(stone) > 1; }

/// The rule of support, applied to one point after another until nothing changes.
PointSet plain_domain(Color color) {
    const auto is_lively = [](Point pos, Color owner) {
        // The colour is compared first, so liberties are counted only for a stone of the owner.
        return board[pos] == owner && has_two_liberties(pos);
    };
    const auto touches = [&](Point pos, Color owner) {
        return std::ranges::any_of(neighbors(pos), [&](Point near) { return is_lively(near, owner); });
    };
    const Color other = OTHER_COLOR(color);
    PointSet domain;
    const auto support = [&](Point pos) {
        if (is_lively(pos, color) || is_lively(pos, other)) return board[pos] == color ? 1 : -1;
        // For points without a lively stone the result runs from -1 to 1: membership gives 1, and
        // a lively enemy neighbour or the edge takes 1 away, once even if both apply. A stone with
        // a single liberty is treated like an empty point.
        return domain[pos] - (touches(pos, other) || is_edge_point(pos) ? 1 : 0);
    };
    const auto belongs = [&](Point pos) {
        if (is_lively(pos, color) || is_lively(pos, other)) return board[pos] == color;
        for (Point vertical : {NORTH, SOUTH})
            for (Point horizontal : {WEST, EAST})
                if (const Point diagonal = pos + vertical + horizontal; ON_BOARD1(diagonal))
                    if (std::max(support(pos + vertical), support(pos + horizontal)) + support(diagonal) >
                        touches(pos, other))
                        return true;
        return touches(pos, color);
    };
    // Starting from the complement forces a first pass. Points are only ever added and support
    // only grows with them, so the loop ends, and the order within a pass does not change the
    // result.
    for (PointSet before = ~domain; before != domain;) {
        before = domain;
        for (Point pos : board_points()) domain[pos] = domain[pos] || belongs(pos);
    }
    return domain;
}

TEST(EyeDomains, GrowAsThePlainRuleSays) {
    for (worm_data& w : worm) w.attack_codes[0] = WIN;  // With no safe stone there is no false margin.
    std::mt19937 generator(1);
    for (int game = 0; game < 190; ++game) {
        const int size = 1 + game % MAX_BOARD;
        // The length runs from 0 to one less than the number of points, so empty boards can occur,
        // and a 1x1 board is always empty.
        play_random_game(size, static_cast<int>(generator() % (size * size)), generator);
        const eye_domains domains = find_eye_domains(has_two_liberties);
        ASSERT_EQ(domains.black, plain_domain(BLACK)) << "game " << game;
        ASSERT_EQ(domains.white, plain_domain(WHITE)) << "game " << game;
    }
}

TEST(EyeTable, EveryRowIsTheFirstToFitSomeShape) {
    for (const eye_graph& row : eye_graph_database) {
        std::vector<eye_vertex> space(row.vertices.begin(), row.vertices.end());
        bool reached = false;
        // Each bit stands for one vertex, so a row of four vertices is tried with up to 16
        // fillings. The row must have fewer than 32 vertices for the shift to hold.
        for (unsigned stones = 0; !reached && stones < 1U << space.size(); ++stones) {
            for (std::size_t k = 0; k < space.size(); ++k)
                space[k].flags = stones >> k & 1U ? MAY_HOLD_STONE : MAY_BE_EMPTY;
            VertexMap map;
            // The address is compared, not the content: a row fails if earlier ones catch all its
            // fillings, since it could then never be found.
            reached = find_eye_graph(space, map) == &row;
        }
        EXPECT_TRUE(reached) << row.pattern_number;
    }
}

// A row may be wrong about a rare filling, but not about a small shape with nothing in it.
TEST(EyeTable, AgreesWithTheSolverOnEmptyShapes) {
    for (const char* sketch :
         {"!...", "!..!", ".!..", "!.%..", "!..%O.", "!....", "!...!", "!...%O.", "!...%OO.", "..%..!",
          "!.....", "!....!", "...%...!", "..%....", "....%O..", "...%...."}) {
        SCOPED_TRACE(sketch);
        new_board(19);
        // The examination below works on the board as the solver leaves it, so this call has to
        // come first.
        const eye_value truth = analyze_eyegraph(sketch).value().value;
        engine_reset();
        examine_position(STAGE_DRAGONS_NO_OWL);

        const PointList origins = eye_space_origins(white_eye);
        // The largest space is taken for the sketched shape, as the board may hold others.
        const Point origin = std::ranges::max(origins, {}, [](Point pos) { return white_eye[pos].esize; });
        EXPECT_EQ(min_eyes(white_eye[origin].value), min_eyes(truth));
        EXPECT_EQ(max_eyes(white_eye[origin].value), max_eyes(truth));
    }
}

TEST(EyeSpaces, TextbookShapesHaveTheirValueAndVitalPoint) {
    struct shape {
        const char* name;
        const char* diagram;  // The vital point, if there is one, is a.
        int min;
        int max;
    };
    const shape shapes[] = {
        {"two", "OOOO \n Oa.O", 1, 1},
        {"straight three", "OOOOO \n O.a.O", 1, 2},
        {"bent three", "OOOO \n O.OO \n Oa.O", 1, 2},
        {"three with a stone in the middle", "OOOOO \n OaX.O", 1, 1},
        {"straight four", "OOOOOO \n O.a..O", 2, 2},
        {"straight four with a stone", "OOOOOO \n O.aX.O", 1, 2},
        {"bent four", "OOOOO \n O.OOO \n Oa..O", 2, 2},
        {"bent four in the corner", "OOOO \n .OOO \n .a.O", 1, 2},
        {"square four", "OOOO \n O..O \n Oa.O", 1, 1},
        {"pyramid four", "OOOOO \n OO.OO \n O.a.O", 1, 2},
        {"bulky five", "OOOOO \n O..OO \n O.a.O", 1, 2},
        {"bulky five with a stone", "OOOOO \n O..OO \n OaX.O", 1, 1},
        {"crossed five", "OOOOO \n OO.OO \n O.a.O \n OO.OO", 1, 2},
        {"rabbity six", "OOOOO \n O..OO \n O.a.O \n OO.OO", 1, 2},
        {"rabbity six with a stone", "OOOOO \n O..OO \n OaX.O \n OO.OO", 1, 1},
        {"bulky five filled but for one point", "OOOOO \n OXXOO \n OXXaO", 1, 1},
        {"five in a row with a seki", "OOOOOOO \n OaXXX.O", 2, 2},
        {"butterfly seven", "OOOOO \n O..OO \n O.a.O \n OO..O", 2, 2},
        {"rectangular six with a stone", "OOOOO \n O.X.O \n O.a.O", 1, 2},
        {"rectangular six", "OOOOO \n O...O \n O.a.O", 2, 2},
        {"rectangular six in the corner", "OOOO \n .a.O \n ...O", 1, 2},
        {"an open corridor", "OOOXX \n O.aXX", 0, 1},
        {"too large for the table", "OOOOOOO \n O.....O \n O.a...O", 2, 2},
    };
    for (const auto& [name, diagram, min, max] : shapes) {
        SCOPED_TRACE(name);
        const eye_verdict verdict = eye_space_value(white_eye_space_in(diagram), white_eye, half_eye);
        EXPECT_EQ(min_eyes(verdict.value), min);
        EXPECT_EQ(max_eyes(verdict.value), max);
        // In a settled shape the mark serves only to find the space. Straight three, worth 1 or 2,
        // must name its middle point; straight four, worth 2 either way, must name none.
        EXPECT_EQ(verdict.attack_point, min == max ? NO_MOVE : marked('a'));
        EXPECT_EQ(verdict.defense_point, verdict.attack_point);
    }
}

TEST(HalfEyes, TheDiagonalsDecide) {
    struct eye {
        const char* diagram;
        half_eye_type type;
        const char* value;
        float diagonals;  // Each counts 2 if the opponent holds it, 1 if it is open, 1 if off the board, and
                          // 3/4 if the opponent can take it only by a ko.
    };
    // In the first drawing Black holds one diagonal, which makes 2, still a full eye. An open
    // second one makes 3, a half eye, and a black stone there makes 4, a false eye. On the edge
    // two diagonals are off the board and count 2 from the start. The last drawing has three open
    // diagonals at 3/4 each, 2.25, which is already a half eye.
    const eye eyes[] = {
        {".X.O... \n .XXOO.. \n ..OaO.. \n ..OOO.. \n .......", NO_HALF_EYE, "1111", 2.0F},
        {".X.O.X. \n .XXObX. \n ..OaO.. \n ..OOO.. \n .......", HALF_EYE, "0011", 3.0F},
        {".X.O.X. \n .XXOXX. \n ..OaO.. \n ..OOO.. \n .......", FALSE_EYE, "0000", 4.0F},
        {".OOO... \n .OObXX. \n .OaOO..", HALF_EYE, "0011", 3.0F},
        {".OOO... \n .OOXXX. \n .OaOO..", FALSE_EYE, "0000", 4.0F},
        {"....... \n .OOX... \n OObOX.. \n OaOX...", HALF_EYE, "0011", 2.75F},
        {"...X... \n ..XOX.. \n ..O.OO. \n ..OOaOO \n ..ObO.O \n ..XOXOX \n ...X.X.", HALF_EYE, "0011",
         2.25F},
    };
    for (const auto& [diagram, type, value, diagonals] : eyes) {
        SCOPED_TRACE(diagram);
        const eye_verdict verdict = eye_space_value(white_eye_space_in(diagram), white_eye, half_eye);
        EXPECT_EQ(half_eye[marked('a')].type, type);
        EXPECT_FLOAT_EQ(half_eye[marked('a')].value, diagonals);
        EXPECT_EQ(false_eye_by_diagonals(marked('a'), WHITE), type == FALSE_EYE);
        EXPECT_EQ(eye_value_to_string(verdict.value), value);
        // The point to play is the open diagonal, not the eye itself.
        EXPECT_EQ(verdict.attack_point, type == HALF_EYE ? marked('b') : NO_MOVE);
    }
}

TEST(EyeSpaces, ThePessimistDistrustsMarginsAndBulk) {
    // The corridor is open towards Black at its right end, and that margin costs one eye in the
    // cautious count.
    Point origin = white_eye_space_in("OOOOOOOXX \n Oa....bXX");
    const pessimistic_eye_verdict open = eye_value_pessimistic(origin, white_eye, half_eye);
    EXPECT_EQ(open.pessimistic_min, min_eyes(open.value) - 1);
    EXPECT_NE(open.attack_point, NO_MOVE);

    // Nine points in the corner are worth two settled eyes, yet the cautious count grants only
    // one.
    origin = white_eye_space_in("OOOO \n ...O \n .a.O \n ...O");
    const pessimistic_eye_verdict square = eye_value_pessimistic(origin, white_eye, half_eye);
    EXPECT_EQ(square.value, settled_eyes(2));
    EXPECT_EQ(square.pessimistic_min, 1);

    // Ten points in a long, closed row keep three eyes even in the cautious count, so bulk is
    // distrusted only where it is compact.
    origin = white_eye_space_in("OOOOOOOOO \n a........ \n OOOOOOOO. \n OOOOOOOOO");
    EXPECT_EQ(eye_value_pessimistic(origin, white_eye, half_eye).pessimistic_min, 3);
}

}  // namespace
}  // namespace zorvik
