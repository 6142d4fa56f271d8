#include "engine/life/owl.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/analysis/influence.h"
#include "engine/board/hash.h"
#include "engine/board/move_stack.h"
#include "engine/board/scoped_value.h"
#include "engine/board/strings.h"
#include "engine/board/vertex.h"
#include "engine/life/owl/eye_scores.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/life_estimate.h"
#include "engine/life/owl/lunch_eyes.h"
#include "engine/life/owl/owl_data.h"
#include "engine/life/owl/pattern_moves.h"
#include "engine/life/owl/predicates.h"
#include "engine/life/owl/surroundings.h"
#include "engine/life/semeai.h"
#include "engine/matchpat/databases.h"
#include "engine/reading/depths.h"
#include "engine/reasons/queries.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"
#include "tests/life/owl_support.h"

namespace zorvik {
namespace {

// In every diagram the black dragon has a stone on B2.

constexpr const char* STRAIGHT_THREE = R"(
    O O O O O .
    X X X X O .
    a * . X O .)";

constexpr const char* STRAIGHT_FOUR = R"(
    O O O O O O .
    X X X X X O .
    . . . . X O .)";

constexpr const char* SQUARE_FOUR = R"(
    O O O O O O .
    O X X X X O .
    O X . . X O .
    O X . . X O .)";

Point examined_dragon(const char* diagram) {
    set_up_board(diagram, 13);
    examine_afresh();
    return at("B2");
}

/// A pattern may ask about lunches before any were looked for in the position; it is told all the same.
TEST(Owl, FindsTheLunchesWhenAPatternAsksFirst) {
    set_up_board(R"(
        O O O O O O .
        X X X X X O .
        . O X . X O .)",
                 13);
    examine_afresh();
    owl_data& owl = owl_setup_goal(at("B2"));
    current_owl_data = &owl;
    ASSERT_FALSE(owl.lunches_are_current);
    EXPECT_TRUE(owl_is_lunch(at("B1")));
    EXPECT_FALSE(owl_is_lunch(at("F2")));
    EXPECT_FALSE(owl_is_lunch(at("D1")));
}

TEST(Owl, ReadsSimpleLifeAndDeath) {
    const struct {
        const char* name;
        result_code attack;
        result_code defense;
        const char* diagram;
    } cases[] = {
        {"three on the second line die", WIN, FAILS, R"(
            O O O O O .
            X X X O O .
            . . . . O .)"},
        {"five are unsettled", WIN, WIN, R"(
            O O O O O O O .
            X X X X X O O .
            . . . . . . O .)"},
        {"six live", FAILS, WIN, R"(
            O O O O O O O O .
            X X X X X X O O .
            . . . . . . . O .)"},
        {"the second eye is false", WIN, FAILS, R"(
            O O O O O O .
            X X X O O O .
            . X . X X O .)"},
        {"the second eye hangs on a diagonal", WIN, WIN, R"(
            O O O O O O .
            X X X X . O .
            . X X . X O .)"},
        {"capturing three stones makes the second eye", WIN, WIN, R"(
            O O O O O O O O .
            X X X X X X X O .
            . X X O O O . O .)"},
        {"a way out to a living group", WIN, WIN, R"(
            X X X X X . .
            . X . X X . .
            X X X X X . .
            O . O O O O O
            O X X O . O .
            O O O O O O O)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Point target = examined_dragon(c.diagram);
        EXPECT_EQ(owl_attack(target), c.attack);
        EXPECT_EQ(owl_defend(target), c.defense);
    }
}

TEST(Owl, DumpsThePatternsThatFitAtANode) {
    owl_data& owl = owl_setup_goal(examined_dragon(STRAIGHT_FOUR));
    owl_life_estimate(owl, OWL_ATTACKER);
    OwlPatternList patterns(owl_attackpat, WHITE, owl);
    const owl_move* first = patterns.next_move();
    ASSERT_NE(first, nullptr);

    testing::internal::CaptureStderr();
    patterns.dump();
    const std::string dump = testing::internal::GetCapturedStderr();
    int listed = 0;
    int used = 0;
    ASSERT_EQ(
        std::sscanf(dump.c_str(), "List size %*d. %d Patterns in list, %d have been used.", &listed, &used),
        2)
        << dump;
    const auto fit =
        testing::MatchesRegex(R"(  Pattern [^ ]+ \(orient\. [0-7]\) at [A-T][0-9]+, value [0-9]+\.00\.)");
    std::istringstream lines(dump);
    int fits = 0;
    for (std::string line; std::getline(lines, line);) fits += testing::Value(line, fit) ? 1 : 0;
    EXPECT_EQ(fits, listed) << dump;
    EXPECT_GE(used, 1);
    EXPECT_NE(dump.find(" at " + location_string(first->pos) + ", value "), std::string::npos) << dump;
}

TEST(Owl, JudgesGivenMoves) {
    const Point target = examined_dragon(STRAIGHT_THREE);
    const Point vital = marked('*');
    const Point wrong = marked('a');

    EXPECT_EQ(owl_does_attack(vital, target), WIN);
    EXPECT_EQ(owl_does_attack(wrong, target), FAILS);
    EXPECT_EQ(owl_does_defend(vital, target), WIN);
    EXPECT_EQ(owl_does_defend(wrong, target), FAILS);
    EXPECT_EQ(owl_confirm_safety(vital, target), WIN);

    Point repair = NO_MOVE;
    EXPECT_EQ(owl_confirm_safety(at("K10"), target, &repair), FAILS);
    EXPECT_EQ(repair, vital);
}

TEST(Owl, FilesTheVitalPointOfACriticalDragonForEitherSide) {
    const Point target = examined_dragon(STRAIGHT_THREE);
    examine_afresh(STAGE_DRAGONS);
    owl_move_reasons(WHITE);
    EXPECT_EQ(owl_attack_code_of_move(marked('*'), dragon[target].origin), WIN);
    EXPECT_EQ(owl_defense_code_of_move(marked('*'), dragon[target].origin), FAILS);
    owl_move_reasons(BLACK);
    EXPECT_EQ(owl_defense_code_of_move(marked('*'), dragon[target].origin), WIN);
}

TEST(Owl, FindsTwoMovesInARow) {
    Point first = NO_MOVE;
    Point second = NO_MOVE;
    EXPECT_EQ(owl_threaten_attack(examined_dragon(STRAIGHT_FOUR), &first, &second), WIN);
    EXPECT_EQ(vertices_of({first, second}), "B1 C1");

    EXPECT_EQ(owl_threaten_defense(examined_dragon(SQUARE_FOUR), &first, &second), WIN);
    EXPECT_EQ(squared_distance(first, second), 2);
}

TEST(Owl, ConnectsTwoEyesIntoOneLife) {
    const Point left = examined_dragon(R"(
        O O O O O O O O O .
        O X X X * X X X O .
        O X . X O X . X O .)");
    EXPECT_EQ(owl_connection_defends(marked('*'), left, at("F2")), WIN);
}

TEST(Owl, TellsACaptureThatGivesLifeFromADeadShape) {
    examined_dragon(R"(
        O O O O O O O .
        X X X X X X O .
        O O O . X X O .)");
    EXPECT_FALSE(owl_substantial(at("A1")));
    examined_dragon(R"(
        O O O O O O O .
        X X X X X X O .
        O O O O . X O .)");
    EXPECT_TRUE(owl_substantial(at("A1")));
}

/// The moves that settle an eye space are worth 50 where they decide between one eye and two, 60 where the
/// second eye is also in doubt, and 30 where they only take away a doubtful margin. To capture or to save a
/// lunch is worth its stones and 60, 70 or 75 as the capture gives one eye, one or two, or two.
TEST(Owl, ScoresTheMovesThatDecideTheEyes) {
    const struct {
        const char* idea;
        const char* diagram;
        const char* move;
        int value;
        const char* attack_name;
        const char* defense_name;
    } cases[] = {
        {"straight three", STRAIGHT_THREE, "B1", 50, "vital move", "vital move"},
        {"five with a margin", R"(
            O O O O O O O .
            X X X X X O O .
            . . . . . . O .)",
         "E1", 60, "vital move", "vital move"},
        {"a margin beside two eyes", R"(
            O O O O O O O O .
            X X X X X X O O .
            . . X . . . . O .)",
         "F1", 30, "marginal eye space", "marginal eye space"},
        {"a stone that gives one eye", R"(
            O O O O O O .
            X X X X X O .
            . . . O . O .)",
         "E1", 1 + 60, "save lunch", "eat lunch"},
        {"three stones that give one eye or two", R"(
            O O O O O O O O .
            X X X X X X X O .
            . X X O O O . O .)",
         "G1", 3 + 70, "save lunch", "eat lunch"},
        {"five stones that give two eyes", R"(
            O O O O O O O O O .
            X X X X X X X X O .
            O O O O O . X X O .)",
         "F1", 5 + 75, "save lunch", "eat lunch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        for (const auto& [side, name] :
             {std::pair(OWL_ATTACKER, c.attack_name), std::pair(OWL_DEFENDER, c.defense_name)}) {
            owl_data& owl = owl_setup_goal(examined_dragon(c.diagram));
            const eye_count count = owl_eye_and_lunch_scores(owl, side);
            ASSERT_FALSE(count.vital_moves.empty());
            const owl_move& best = count.vital_moves[0];
            EXPECT_EQ(vertices_of({best.pos}), c.move);
            EXPECT_EQ(best.value, c.value);
            EXPECT_STREQ(best.name, name);
        }
    }
}

/// What capturing a string is worth in eyes, by its size alone and, for one or two stones, by whether its
/// points would be false eyes for the captor.
TEST(Owl, CountsTheEyesOfALunchByItsSize) {
    // C1 would be a false eye for Black, and B1 is on the 1-2 point.
    constexpr const char* FALSE_ON_THE_EDGE = R"(
        . . . . .
        . . . O O
        . . . O O
        . O O . .)";
    const struct {
        const char* idea;
        const char* diagram;
        const char* lunch;
        bool corner_rule;
        int min, probable, max;
    } cases[] = {
        {"seven stones", ". . . . . . . . .\n. O O O O O O O .\n. . . . . . . . .", "B2", false, 2, 2, 2},
        {"six", ". . . . . . . .\n. O O O O O O .\n. . . . . . . .", "B2", false, 1, 2, 2},
        {"five", ". . . . . . .\n. O O O O O .\n. . . . . . .", "B2", false, 1, 2, 2},
        {"four", ". . . . . .\n. O O O O .\n. . . . . .", "B2", false, 0, 1, 2},
        {"three", ". . . . .\n. O O O .\n. . . . .", "B2", false, 0, 1, 2},
        {"two", ". . . .\n. O O .\n. . . .", "B2", false, 0, 1, 1},
        {"one", ". . .\n. O .\n. . .", "B2", false, 0, 1, 1},
        {"one between two strong stones", R"(
            . . . . . .
            . O O . . .
            . O O . . .
            . . . O . .
            . . . . O O
            . . . . O O)",
         "D3", false, 0, 0, 0},
        {"two of which one is false, in the corner", FALSE_ON_THE_EDGE, "B1", true, 0, 1, 1},
        {"two of which one is false", FALSE_ON_THE_EDGE, "B1", false, 0, 0, 0},
        {"one that is false, in the corner", R"(
            . . . .
            . . O O
            . . O O
            . O . .)",
         "B1", true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        set_up_board(c.diagram, 9);
        examine_afresh();
        const lunch_eyes eyes = lunch_eyes_by_size(at(c.lunch), c.corner_rule);
        EXPECT_EQ(std::tuple(eyes.min, eyes.probable, eyes.max), std::tuple(c.min, c.probable, c.max));
    }
}

/// A string of seven stones is worth capturing in any case; one with more than ten liberties is not read at
/// all. Between them, the capture counts if the stones that fill the liberties live.
TEST(Owl, TellsASubstantialStringByItsSizeAndLiberties) {
    const struct {
        const char* idea;
        const char* stones;
        bool substantial;
    } cases[] = {
        {"seven in a row", "D7 E7 F7 G7 H7 J7 K7", true},
        {"six in a row, with fourteen liberties", "D7 E7 F7 G7 H7 J7", false},
        {"six in a block, with ten liberties", "E6 F6 G6 E7 F7 G7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        new_board(13);
        place_stones(WHITE, c.stones);
        examine_afresh();
        EXPECT_EQ(owl_substantial(points_at(c.stones)[0]), c.substantial);
    }
}

TEST(Owl, KillsAnUnconditionallyDeadStoneOutright) {
    const Point target = examined_dragon(R"(
        O O O O O O .
        O X O . O O .
        O . O O . O .)");
    ASSERT_EQ(worm[target].unconditional_status, DEAD);
    Point move = target;
    EXPECT_EQ(owl_attack(target, &move), WIN);
    EXPECT_EQ(move, NO_MOVE);
    EXPECT_EQ(owl_defend(target), FAILS);
}

TEST(Owl, GivesTheDragonTheBenefitOfTheDoubtAtTheNodeLimit) {
    const Point target = examined_dragon(STRAIGHT_THREE);
    const ScopedValue limit(owl_node_limit, 1);
    bool certain = true;
    EXPECT_EQ(owl_attack(target, nullptr, &certain), FAILS);
    EXPECT_FALSE(certain);
}

auto engine_state() {
    return std::tuple(board, position_hash.bits, stackp, depth, depth_offset, owl_node_limit,
                      semeai_node_limit, connection_node_limit);
}

/// Puts every question to one dragon. The outputs start as a stone, which no answer may name as a move.
void ask_everything(Point d) {
    SCOPED_TRACE(vertices_of({d}));
    Point attack_point = d;
    Point defense_point = d;
    Point kworm = NO_MOVE;
    const auto check_worm = [&](result_code result) {
        EXPECT_EQ(result == GAIN || result == LOSS, kworm != NO_MOVE);
    };
    check_worm(owl_attack(d, &attack_point, nullptr, &kworm));
    check_worm(owl_defend(d, &defense_point, nullptr, &kworm));
    PointList moves{attack_point, defense_point, d, d, d};
    owl_threaten_attack(d, &moves[2]);
    owl_threaten_defense(d, &moves[3], &moves[4]);
    owl_substantial(d);

    if (attack_point != NO_MOVE) {
        check_worm(owl_does_attack(attack_point, d, &kworm));
        check_worm(owl_does_defend(attack_point, d, &kworm));
        check_worm(owl_confirm_safety(attack_point, d, nullptr, &kworm));
    }
    if (const PointList opponents = neighbor_strings(d); !opponents.empty()) {
        moves.push_back(owl_analyze_semeai(d, opponents[0]).move);
        moves.push_back(owl_analyze_semeai(d, opponents[0], SEMEAI_TACTICAL).move);
        for (Color color : {BLACK, WHITE})
            owl_analyze_semeai_after_move(attack_point, color, d, opponents[0], SEMEAI_OWL_NEW_DRAGONS);
    }
    for (Point move : moves) EXPECT_TRUE(move == NO_MOVE || board[move] == EMPTY) << vertices_of({move});
}

TEST(Owl, AnswersWithEmptyPointsAndLeavesEverythingAsItWas) {
    const ScopedValue owl_limit(owl_node_limit_override, 40);
    const ScopedValue semeai_limit(semeai_node_limit_override, 20);
    std::mt19937 generator(1);
    for (int game = 0; game < 8; ++game) {
        SCOPED_TRACE(game);
        const ScopedValue lost_worms(experimental_owl_ext, game % 2 == 1);
        if (game == 1)
            play_sample_game(70);
        else
            play_random_game(9, 35 + 4 * game, generator);
        examine_afresh();

        const auto before = engine_state();
        for (Point d : dragon_origins()) ask_everything(d);
        EXPECT_TRUE(engine_state() == before);
    }
}

/// A black corner that White's stone at D1 cuts off from the string on the E line, which has room to run.
constexpr const char* CORNER_CUT_OFF_BY_D1 = R"(
        . . . . . . . . .
        O O O O O . . . .
        X X X O X . . . .
        . . X O X . . . .
        . X X . X . . . .
        . . X O X . . . .)";

/// Lets the goal see a way out only at the points given, worth 2, 1 and 4 each.
void set_way_out(owl_data& owl, const char* to_area, const char* to_open, const char* to_moyo) {
    owl.escape_values.fill(0);
    for (Point pos : points_at(to_area)) owl.escape_values[pos] = ESCAPE_TO_AREA;
    for (Point pos : points_at(to_open)) owl.escape_values[pos] = ESCAPE_TO_OPEN;
    for (Point pos : points_at(to_moyo)) owl.escape_values[pos] = ESCAPE_TO_MOYO;
}

/// White's stone at D1 cuts the black corner off from the string on the E line, which has room to run. Four
/// steps from the corner there is nothing to reach; four from the corner and the string together lie G6, H5
/// and J2 to J4. Taking the stone gives a second eye only by the way out that it opens: more than two points
/// of it, and it makes the corner live outright when the way out is wider than four and there was none
/// before.
TEST(Owl, ALunchIsWorthMoreEyesForTheWayOutItsCaptureOpens) {
    set_up_board(CORNER_CUT_OFF_BY_D1, 13);
    const struct {
        const char* idea;
        const char* to_area;  // Worth 2 each.
        const char* to_open;  // Worth 1 each.
        const char* to_moyo;  // Worth 4 each.
        int probable, max;
    } cases[] = {
        {"nothing to reach", "", "", "", 1, 1},
        {"two points of way out", "J3", "", "", 1, 1},
        {"three points of way out", "J3", "J4", "", 1, 2},
        {"four points of way out", "J3 J4", "", "", 1, 2},
        {"five points of way out", "", "J4", "J3", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        examine_afresh();
        owl_data& owl = owl_setup_goal(at("B2"));
        set_way_out(owl, c.to_area, c.to_open, c.to_moyo);
        const lunch_eyes eyes = owl_lunch_eye_estimate(at("D1"), owl);
        EXPECT_EQ(eyes.min, 0);
        EXPECT_EQ(eyes.probable, c.probable);
        EXPECT_EQ(eyes.max, c.max);
    }
}

/// Four steps from the black string on the E line lie G6, H5 and J2 to J4. Three moves into the reading, the
/// string is out once those points are worth five; sooner the reading does not believe it.
TEST(Owl, TheGoalIsOutWithFivePointsOfWayOutThreeMovesDeep) {
    set_up_board(CORNER_CUT_OFF_BY_D1, 13);
    const struct {
        const char* idea;
        const char* moves;
        const char* to_area;  // Worth 2 each.
        const char* to_open;  // Worth 1 each.
        const char* to_moyo;  // Worth 4 each.
        bool escaped;
    } cases[] = {
        {"four points of way out", "N13 N12 N11", "J3 J4", "", "", false},
        {"five points of way out", "N13 N12 N11", "", "J4", "J3", true},
        {"five points, two moves deep", "N13 N12", "", "J4", "J3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        examine_afresh();
        owl_data& owl = owl_setup_goal(at("E2"));
        set_way_out(owl, c.to_area, c.to_open, c.to_moyo);
        std::vector<std::unique_ptr<TriedMove>> played;
        Color color = WHITE;
        for (Point move : points_at(c.moves)) {
            played.push_back(std::make_unique<TriedMove>(move, color, "test"));
            ASSERT_TRUE(*played.back());
            color = OTHER_COLOR(color);
        }
        EXPECT_EQ(owl_goal_has_escaped(owl), c.escaped);
    }
}

/// A hundred and ten moves into the sample game, Black at B3 would kill the white stone at A3, but Black's
/// own stone at A4 dies all the same:
///
///     5 . X O . O
///     4 X O . O .
///     3 O * . O .
///     2 . . . . .
///       A B C D E
///
/// So small a dragon is not worth the attack. One of an effective size of 8 would be, whatever the price.
TEST(Owl, AnAttackThatCostsTheAttackersIsWorthItOnlyOnALargeDragon) {
    play_sample_game(110);
    engine_reset();
    examine_position(STAGE_DRAGONS);
    const Point stone = dragon[at("A3")].origin;
    const Point attack = at("B3");
    ASSERT_EQ(dragon[stone].status, CRITICAL);
    ASSERT_EQ(dragon2_of(stone).owl_attack_point, attack);
    ASSERT_EQ(dragon[at("A4")].status, CRITICAL);
    const status_code safety = dragon2_of(stone).safety;

    for (const auto& [size, worth_it] :
         {std::pair(dragon[stone].effective_size, false), std::pair(7.99F, false), std::pair(8.0F, true)}) {
        SCOPED_TRACE(size);
        dragon2_of(stone).safety = safety;
        dragon[stone].effective_size = size;
        reset_move_reasons();
        owl_move_reasons(BLACK);
        EXPECT_EQ(dragon2_of(stone).safety, worth_it ? safety : INESSENTIAL);
        EXPECT_EQ(owl_attack_code_of_move(attack, stone), worth_it ? WIN : FAILS);
    }
}

}  // namespace
}  // namespace zorvik
