/*
 * Checks the engine's influence maps, from the raw spread of one source up to territory, regions,
 * escape grades and printed maps. Many tests put a position on the global board, call analyze()
 * and read initial_white_influence and initial_black_influence, which differ in the colour that
 * moves first. Others fill an influence_data by hand and run a single step on it, so that a wrong
 * figure can only come from that step. Board and initial maps are shared state: a position must
 * stand before it is analysed, and a map must be copied if it is to outlive the next analysis.
 * Territory is counted from White's side, positive for him and negative for Black.
 */
#include "engine/analysis/influence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/analysis/influence/computation.h"
#include "engine/analysis/worms.h"
#include "engine/board/scoped_value.h"
#include "engine/board/symmetry.h"
#include "engine/movegen/examine.h"
#include "engine/records/playout.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// Runs the examination just far enough to fill the initial influence maps. The caller must have
// set up the position already; the reset comes first so that the examination starts afresh on it.
void analyze() {
    engine_reset();
    examine_position(STAGE_INITIAL_INFLUENCE);
}

/// The law of the spread with no tables and no shortcuts.
PointMap<double> plain_spread(const influence_data& q, Point source, Color color) {
    // Strength, permeability, attenuation and safe stones are the inputs. The influence map is not
    // read, so the result does not depend on what the engine's own spread has just written there.
    const PointMap<float>& permeability = q.of(color).permeability;
    PointMap<double> received{};
    received[source] = q.of(color).strength[source];
    // The vector is a breadth-first queue, walked by index because appending to it may invalidate
    // iterators. A point passes on what it holds when its turn comes; an amount that arrived later
    // would count there but go no further.
    std::vector<Point> queue = {source};
    for (std::size_t k = 0; k < queue.size(); k++) {
        const Point from = queue[k];
        for (int d = 0; d < 8; d++) {
            const Point to = from + delta[d];
            // The dot product of the step and the vector from the source is positive when the step
            // leads away from the source. Other steps are refused, so influence never turns back.
            // At the source itself the vector is zero, hence the exception below.
            const int dot = row_delta[d] * (row_of(from) - row_of(source)) +
                            col_delta[d] * (column_of(from) - column_of(source));
            if (!ON_BOARD1(to) || q.safe[to] || (from != source && dot <= 0)) continue;
            // The permeability is that of the point being left, so a barrier still receives
            // influence but passes on less or none. With strength 100, attenuation 2 and open
            // points, a point beside the source gets 50 and a diagonal one 50 / 1.7, about 29.4.
            double amount = received[from] * permeability[from] / q.of(color).attenuation[source];
            // Past the source, the amount is scaled by the squared cosine of the angle between the
            // step and the line from the source. Straight on keeps all of it; a diagonal step from
            // the point beside the source keeps 1 * 1 / 1 / 2, one half. The leading 1.0 keeps the
            // division in floating point.
            if (from != source)
                amount *= 1.0 * dot * dot / squared_distance(from, source) / squared_distance(from, to);
            // A diagonal step squeezes between two points, and the more open one decides, so this
            // factor bars the way only when both are closed. Both are on the board whenever the
            // target is.
            if (d >= 4)
                amount *=
                    std::max(permeability[from + row_delta[d] * SOUTH], permeability[from + col_delta[d]]) /
                    1.7;
            // Every amount that is added exceeds 0.02, so a zero in `received` means that the
            // point has not been reached. The next line relies on this to queue a point once only.
            if (amount <= 0.02) continue;
            if (received[to] == 0.0) queue.push_back(to);
            received[to] += amount;
        }
    }
    return received;
}

TEST(Influence, SpreadsByThePlainLaw) {
    for (int moves : {1, 30, 120}) {
        play_sample_game(moves);
        analyze();
        influence_data& q = initial_white_influence;
        for (Color color : {WHITE, BLACK}) {
            for (Point source : board_points()) {
                if (q.of(color).strength[source] == 0.0F) continue;
                // The map still holds what analyze() or the previous source left in it, and the
                // comparison is for this source alone.
                q.of(color).influence.fill(0.0F);
                spread_influence_from_source(q, source, color);
                const PointMap<double> expected = plain_spread(q, source, color);
                for (Point pos : board_points()) ASSERT_NEAR(q.of(color).influence[pos], expected[pos], 1e-3);
            }
        }
    }
}

TEST(Influence, TurnsWithTheBoardAndSwapsWithTheColors) {
    for (int symmetry = 0; symmetry < NUM_SYMMETRIES; symmetry++) {
        // The position is rebuilt each time, so that a symmetry is applied to the original board
        // and not to the result of the one before.
        new_board(19);
        play_moves("Q16 D4 Q3 D17 R5 C11 O17 K4 F3 C6 D2 C3 H3 R10");
        analyze();
        // This has to be a copy, since the second analyze() overwrites the global map.
        const PointMap<float> expected = initial_black_influence.territory_value;

        // Even symmetries also exchange the colours and odd ones do not, so each symmetry is tried
        // in one of the two ways.
        const bool swap = symmetry % 2 == 0;
        transform_position(symmetry, swap);
        analyze();
        const Color color = swap ? WHITE : BLACK;
        // The first map has Black to move and counts his points as negative, so his share of a
        // point is -expected. After a swap White stands in Black's place, has the move and must
        // get that same share: a point at -1 before is worth 1 to him now.
        for (Point pos : board_points())
            ASSERT_NEAR(territory_value_for_color(initial_influence(color),
                                                  rotate_coordinates(pos, 19, symmetry), color),
                        -expected[pos], 0.02)
                << symmetry;
    }
}

TEST(Influence, LeavesAnyPositionAsItWas) {
    std::mt19937 generator(3);
    for (int size = MIN_BOARD; size <= MAX_BOARD; size++) {
        // The length of the game varies with the size: a third of the number of points, two thirds
        // or all of it. Size 9 gives 81 * 1 / 3 = 27 moves, size 10 gives 66 and size 11 gives
        // 121.
        play_random_game(size, size * size * (1 + size % 3) / 3, generator);
        const ScopedValue style(cosmic_mode, size % 2 == 1);
        const hash_value hash = position_hash;
        analyze();
        compute_escape_influence(BLACK, find_safe_stones(WHITE));
        // Moves tried during the analysis must all have been taken back: the stack is empty and
        // the hash is that of the position before.
        ASSERT_EQ(stackp, 0);
        ASSERT_EQ(position_hash, hash);
        // An empty point is worth one point at most and a stone two, itself and the point under
        // it. The 0.001 allows for rounding.
        for (Point pos : board_points())
            ASSERT_LE(std::abs(initial_black_influence.territory_value[pos]),
                      board[pos] == EMPTY ? 1.001F : 2.001F);
    }
}

// Black owns the 14 points of the A and B files. White has 17 empty points on his side and a black
// stone at F2 with one liberty left, at G2; that stone counts two, which makes 19.
constexpr const char* DIVIDED_BOARD = R"(. . X O . . .
                                         . . X O . . .
                                         . . X O . . .
                                         . . X O . . .
                                         . . X O . O .
                                         . . X O O X .
                                         . . X O . O .)";

TEST(Influence, CountsAFinishedGame) {
    set_up_board(DIVIDED_BOARD);
    const ScopedValue fair(komi, 0.5F);
    analyze();
    const influence_data& q = initial_white_influence;
    EXPECT_FLOAT_EQ(q.territory_value[at("F2")], 2.0F);
    EXPECT_NEAR(influence_score(q), 19 - 14 + 0.5, 1.01);
    EXPECT_GT(influence_decided_fraction(WHITE), 0.9F);

    const region_summary territories = get_territory_regions(q);
    // Fatal on failure, because the checks below look up region 1 directly and would otherwise
    // describe some other region.
    ASSERT_EQ(territories.region[at("A1")], 1);
    EXPECT_EQ(territories.owner[1], BLACK);
    EXPECT_EQ(territories.size[1], 14);
    EXPECT_FLOAT_EQ(territories.territorial_value[1], 14.0F);
    EXPECT_EQ(territories.owner[territories.region[at("G7")]], WHITE);
    EXPECT_EQ(get_moyo_regions(q).region[at("A1")], 1);

    // Works on a copy, since `q` refers to the global map and serves as the base of the
    // difference. A4 is on the edge, so with A3, A5 and B4 it makes four points. Black loses them:
    // 4 to White, -4 to Black.
    move_influence = q;
    clear_territory_around(move_influence, at("A4"), BLACK);
    EXPECT_FLOAT_EQ(influence_delta_territory(q, move_influence, WHITE, at("A4")), 4.0F);
    EXPECT_FLOAT_EQ(influence_delta_territory(q, move_influence, BLACK, at("A4")), -4.0F);

    // A break-in may enter by a notch in the border that already counts for the intruder.
    clear_territory_around(move_influence, at("G7"), BLACK);
    EXPECT_EQ(move_influence.territory_value[at("G7")], 0.0F);
}

/// Influence passes a safe stone with difficulty: a quarter of it beside the stone, 0.65 of it diagonally,
/// and once for each stone that it passes. Where a pattern sees only a partial barrier, 0.7 of what is left.
TEST(Influence, IsDampedCloseToSafeStones) {
    const struct {
        const char* idea;
        const char* stones;
        const char* point;
        float white_to_move, black_to_move;
    } cases[] = {
        {"beside a stone", "K10", "K11", 0.25F, 0.25F},
        {"diagonally", "K10", "L11", 0.65F, 0.65F},
        {"two points off", "K10", "K12", 1.0F, 1.0F},
        {"diagonally from two stones", "K10 K12", "L11", 0.65F * 0.65F, 0.65F * 0.65F},
        {"in a two-point diagonal jump", "K10 M12", "L11", 0.65F * 0.65F * 0.7F, 0.0F},
    };
    // With black stones on the board White's influence is the one that is damped. In the last case
    // it keeps 0.65 * 0.65 * 0.7, about 0.3, while White is to move, but nothing when Black is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        new_board(19);
        place_stones(BLACK, c.stones);
        analyze();
        EXPECT_FLOAT_EQ(initial_white_influence.white.permeability[at(c.point)], c.white_to_move);
        EXPECT_FLOAT_EQ(initial_black_influence.white.permeability[at(c.point)], c.black_to_move);
        // Black's own stones do not hinder his influence.
        EXPECT_FLOAT_EQ(initial_white_influence.black.permeability[at(c.point)], 1.0F);
    }
}

/// A stone that could intrude in several places cannot do so everywhere at once: its intrusions together get
/// 0.6 of its strength, and a point that it reaches twice counts once, at the lower strength.
TEST(Influence, LetsTheIntrusionsOfAStoneShareSixTenthsOfItsStrength) {
    new_board(9);
    const auto q = std::make_unique<influence_data>();
    // These fields and the strengths below are set by hand because no analysis runs here. The
    // strength of a source is needed, as the share of its intrusions is taken from it.
    q->is_territorial_influence = true;
    q->color_to_move = BLACK;
    const Point busy = at("E5");
    const Point modest = at("C3");
    q->black.strength[busy] = DEFAULT_STRENGTH;
    q->black.strength[modest] = DEFAULT_STRENGTH;
    const float attenuation = 2.4F;
    for (const auto& [source, vertex, strength] :
         {std::tuple(busy, "E6", 50.0F), std::tuple(busy, "E4", 50.0F), std::tuple(busy, "E4", 40.0F),
          std::tuple(modest, "C4", 30.0F)})
        q->intrusions.push_back({source, at(vertex), strength, attenuation});

    apply_influence_patterns(*q);
    // E4 is reached twice and enters the sum once, at 40 and not 50, so the divisor is 90 and not
    // 140.
    const float correction = 0.6F * DEFAULT_STRENGTH / (50.0F + 40.0F);
    EXPECT_FLOAT_EQ(q->black.strength[at("E6")], correction * 50.0F);
    EXPECT_FLOAT_EQ(q->black.strength[at("E4")], correction * 40.0F);
    // The share is a ceiling and not a target: the single intrusion from C3 is not scaled up to
    // fill it.
    EXPECT_FLOAT_EQ(q->black.strength[at("C4")], 30.0F);
    EXPECT_FLOAT_EQ(q->black.attenuation[at("C4")], attenuation);
}

/// Full territory needs an influence of 6 in the corner, 15 on the first line, 36 on the 4-4 point and 51.25
/// on tengen. A share of that secures a share of the point, by the curve 0, 0.25, 0.45, 0.65, 0.85, 1; where
/// both colours arrive, that is multiplied by the cube of the balance between them.
TEST(Influence, ValuesTerritoryByTheInfluenceThatItNeeds) {
    // At A1 an influence of 3 is half of the 6 needed, midway between 0.45 and 0.65: 0.55. The two
    // values of 0.125 arise differently: 6 against 2 has a balance of 4 / 8, cubed, while 0.6 is a
    // tenth of the need, halfway to the 0.25 due at a fifth. When scoring, that same 0.6 secures
    // the whole point.
    const struct {
        const char* vertex;
        float white, black;
        bool scoring;
        float value;
    } cases[] = {
        {"A1", 6.0F, 0.0F, false, 1.0F},      {"A1", 3.0F, 0.0F, false, 0.55F},
        {"A1", 0.0F, 6.0F, false, -1.0F},     {"A1", 6.0F, 2.0F, false, 0.125F},
        {"A1", 0.6F, 0.0F, false, 0.125F},    {"A1", 0.6F, 0.0F, true, 1.0F},
        {"K1", 7.5F, 0.0F, false, 0.55F},     {"D4", 36.0F, 0.0F, false, 1.0F},
        {"D4", 9.0F, 0.0F, false, 0.3F},      {"K10", 51.25F, 0.0F, false, 1.0F},
        {"K10", 25.625F, 0.0F, false, 0.55F},
    };
    new_board(19);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertex << ", white " << c.white << ", black " << c.black);
        const ScopedValue scoring(scoring_active, c.scoring);
        const ScopedValue plain(current_style, influence_style{});
        const auto q = std::make_unique<influence_data>();
        q->white.influence[at(c.vertex)] = c.white;
        q->black.influence[at(c.vertex)] = c.black;
        compute_territory_values(*q);
        EXPECT_NEAR(q->territory_value[at(c.vertex)], c.value, 1e-5);
    }
}

/// A point is a colour's territory where only his influence arrives and it is worth more than 0.95 of a
/// point to him; his moyo where he has more than 5 and seven times the other's, which is under 10; his area
/// where he has more than 1 and three times the other's, which is under 40.
TEST(Influence, NamesTheOwnerOfAPointByTheInfluenceOfBoth) {
    // The limits themselves do not qualify: 5 is too little for a moyo and 1 for an area. 69
    // against 9.9 is 6.97 times as much and fails on the ratio, while 71 against 10 passes it and
    // fails because 10 is not under 10.
    const struct {
        const char* idea;
        float white, black, value;
        Color territory, moyo, area;
    } cases[] = {
        {"White's alone", 10.0F, 0.0F, 0.96F, WHITE, WHITE, WHITE},
        {"Black's alone", 0.0F, 10.0F, -0.96F, BLACK, BLACK, BLACK},
        {"not quite secure", 10.0F, 0.0F, 0.94F, EMPTY, WHITE, WHITE},
        {"reached by Black", 10.0F, 0.1F, 0.99F, EMPTY, WHITE, WHITE},
        {"too little for a moyo", 5.0F, 0.0F, 0.0F, EMPTY, EMPTY, WHITE},
        {"under seven times Black's", 69.0F, 9.9F, 0.0F, EMPTY, EMPTY, WHITE},
        {"Black's too strong for a moyo", 71.0F, 10.0F, 0.0F, EMPTY, EMPTY, WHITE},
        {"under three times Black's", 29.0F, 9.9F, 0.0F, EMPTY, EMPTY, EMPTY},
        {"too little for an area", 1.0F, 0.0F, 0.0F, EMPTY, EMPTY, EMPTY},
        {"Black's too strong for an area", 200.0F, 40.0F, 0.0F, EMPTY, EMPTY, EMPTY},
    };
    new_board(9);
    const Point pos = at("E5");
    const ScopedValue plain(current_style, influence_style{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        const auto q = std::make_unique<influence_data>();
        q->white.influence[pos] = c.white;
        q->black.influence[pos] = c.black;
        // Set by hand, so that value and influence can be varied independently of each other.
        q->territory_value[pos] = c.value;
        EXPECT_EQ(territory_owner(*q, pos), c.territory);
        EXPECT_EQ(moyo_owner(*q, pos), c.moyo);
        EXPECT_EQ(area_owner(*q, pos), c.area);
    }
}

TEST(Influence, RemembersAMoveOnlyForItsBaseAndKey) {
    set_up_board(DIVIDED_BOARD);
    analyze();
    const auto is_cached = [](Color color, hash_value key) {
        // The outputs start at zero, so a lookup that reports a hit without filling them in is not
        // taken for one.
        float territory = 0.0F;
        float followup = 0.0F;
        return cached_move_territory_lookup(at("A1"), color, &territory, &followup, initial_white_influence,
                                            key) &&
               territory == 3.0F && followup == 2.0F;
    };
    cached_move_territory_store(at("A1"), BLACK, 3.0F, 2.0F, initial_white_influence, position_hash);
    EXPECT_TRUE(is_cached(BLACK, position_hash));
    EXPECT_FALSE(is_cached(WHITE, position_hash));
    EXPECT_FALSE(is_cached(BLACK, {}));
    // The position and its hash are unchanged, yet the entry is gone: it belongs to one
    // computation of the base map.
    compute_initial_influence();
    EXPECT_FALSE(is_cached(BLACK, position_hash));
}

TEST(Influence, GradesEscapesForTheBoardAtHand) {
    const auto grades_on = [](int size, const PointMarks* inhibited = nullptr) {
        new_board(size);
        place_setup_stone(point_at(2, 2), BLACK);
        place_setup_stone(point_at(2, 6), WHITE);
        analyze();
        return compute_escape_influence(BLACK, find_safe_stones(WHITE), inhibited);
    };
    const PointMarks small = grades_on(9);
    // The two stones mirror each other across the middle of the small board, so Black can run to
    // his own side and not to White's.
    EXPECT_EQ(small[point_at(2, 1)], ESCAPE_TO_MOYO);
    EXPECT_EQ(small[point_at(2, 7)], NO_ESCAPE);
    EXPECT_EQ(grades_on(19)[point_at(15, 15)], ESCAPE_TO_OPEN);

    // The runner's own stones are no refuge to him, so the point under his stone gets no grade.
    PointMarks runner{};
    runner[point_at(2, 2)] = 1;
    EXPECT_EQ(grades_on(19, &runner)[point_at(2, 2)], NO_ESCAPE);
}

TEST(Influence, DrawsTheMapsThatAreAskedFor) {
    set_up_board(DIVIDED_BOARD);
    // The flags must be set before analyze(), which does the drawing. The moyo flag is left out,
    // and no such map may appear.
    const ScopedValue flags(moyo_print_flags, PRINT_TERRITORY | PRINT_AREA);
    testing::internal::CaptureStderr();
    analyze();
    const std::string drawn = testing::internal::GetCapturedStderr();
    EXPECT_NE(drawn.find("territory (initial black influence):"), std::string::npos);
    EXPECT_NE(drawn.find("area (initial white influence):"), std::string::npos);
    EXPECT_EQ(drawn.find("moyo"), std::string::npos);
}

/// On an empty board every point is in the open, except for one that the runner's own stones (b to d) crowd
/// in: a stone beside it weighs 3, or 2 when it stands on the edge with nothing behind it, a diagonal stone 2
/// and the edge of the board 1 for each point it takes away. A weight of 6 closes the point.
TEST(Influence, ClosesAPointThatTheRunnerCrowdsIn) {
    // The weights add up to 3 + 3, 3 + 2, 3 + 2, 2 + 2 + 2, 5, 3 + 3, 3 + 2 and 2 + 2 + 2 in the
    // order of the cases. The corner loses five of its eight neighbours, and a point on the side
    // loses three.
    const struct {
        const char* crowding;
        const char* diagram;
        escape_grade grade;
    } cases[] = {
        {"two stones beside it", ". . b .\n. c a .\n. . . .\n. . . .", NO_ESCAPE},
        {"one beside and one on the edge beside", ". b .\nc a .\n. . .\n. . .", ESCAPE_TO_OPEN},
        {"one beside and one diagonal", ". b c .\n. . a .\n. . . .\n. . . .", ESCAPE_TO_OPEN},
        {"three diagonals", ". b . c\n. . a .\n. d . .\n. . . .", NO_ESCAPE},
        {"the corner alone", "a . .", ESCAPE_TO_OPEN},
        {"the edge and one stone along it", ". a b .", NO_ESCAPE},
        {"one on the edge below and one beside", ". . . .\n. . a b\n. . c .", ESCAPE_TO_OPEN},
        {"one on the edge below and two diagonals", ". b . c\n. . a .\n. . d .", NO_ESCAPE},
    };
    for (const auto& [crowding, diagram, grade] : cases) {
        SCOPED_TRACE(crowding);
        set_up_board(diagram, 19);
        PointMarks runner{};
        // The letters after 'a' become the runner's stones, and 'a' itself is the point to be
        // graded.
        for (char mark : std::string_view(diagram))
            if (mark > 'a' && mark <= 'z') runner[marked(mark)] = 1;
        analyze();
        EXPECT_EQ(compute_escape_influence(BLACK, find_safe_stones(WHITE), &runner)[marked('a')], grade);
    }
}

}  // namespace
}  // namespace zorvik
