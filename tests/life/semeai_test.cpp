#include "engine/life/semeai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/board/game.h"
#include "engine/board/scoped_value.h"
#include "engine/life/owl/eye_scores.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/predicates.h"
#include "engine/life/owl/surroundings.h"
#include "engine/life/semeai/contact.h"
#include "engine/life/semeai/moves.h"
#include "engine/reading/depths.h"
#include "engine/records/dragon_data.h"
#include "tests/life/owl_support.h"

namespace zorvik {
namespace {

enum outcome { LOSES = -1, SEKI = 0, WINS = 1 };

outcome outcome_of(const semeai_result& result) {
    if (result.resulta == FAILS) return LOSES;
    return result.resultb == FAILS ? SEKI : WINS;
}

struct group {
    int outside;
    bool eye;
};

/// The race by counting alone, for the side to move.
outcome by_counting(group mover, group other, int shared, bool after_pass = false) {
    if (other.outside + other.eye + shared == 1) return WINS;
    int best = after_pass ? SEKI : -by_counting(other, mover, shared, true);
    if (other.outside > 0) best = std::max(best, -by_counting({other.outside - 1, other.eye}, mover, shared));
    if (shared > 0 && mover.outside + mover.eye + shared > 1)
        best = std::max(best, -by_counting(other, mover, shared - 1));
    return static_cast<outcome>(best);
}

constexpr Point BLACK_GROUP = point_at(0, 6);
constexpr Point WHITE_GROUP = point_at(0, 10);

// Two solid bands across the board, each walled in by a living group:
//
//     . . . . O O X X X X O O O X X . . . .
//     . . . . O . X X X X O O O X X . . . .
//     . . . . O . X X X . O O O X X . . . .
//     . . . . O . X . X . O O O . X . . . .
//     -------------------------------------
void set_up_race(group black, group white, int shared) {
    std::string diagram;
    for (int row = 18; row >= 0; --row) {
        diagram += row < black.outside ? "....O." : "....OO";
        diagram += row == 0 && black.eye ? "X.X" : "XXX";
        diagram += row < shared ? "." : "X";
        diagram += row == 0 && white.eye ? "O.O" : "OOO";
        diagram += row < white.outside ? ".X....\n" : "XX....\n";
    }
    set_up_board(diagram);
}

/// The owl goals of the two bands, as the race reader sets them, after a fresh analysis.
struct race_goals {
    owl_data& black;
    owl_data& white;
};

race_goals examine_race() {
    examine_afresh();
    owl_data& black = owl_setup_goal(BLACK_GROUP);
    owl_data& white = owl_stack_slot(false);
    owl_goal_from_dragons(WHITE_GROUP, NO_MOVE, white);
    return {black, white};
}

TEST(Semeai, ComesOutAsLibertyCountingSays) {
    const group groups[] = {{0, false}, {1, false}, {2, false}, {4, false}, {0, true}, {1, true}, {3, true}};
    for (group black : groups) {
        for (group white : groups) {
            for (int shared = 0; shared <= 3; ++shared) {
                if (std::min(black.outside + black.eye, white.outside + white.eye) + shared == 0) continue;
                SCOPED_TRACE(testing::Message()
                             << "outside " << black.outside << ":" << white.outside << ", eyes " << black.eye
                             << ":" << white.eye << ", shared " << shared);
                set_up_race(black, white, shared);
                examine_afresh();
                EXPECT_EQ(outcome_of(owl_analyze_semeai(BLACK_GROUP, WHITE_GROUP)),
                          by_counting(black, white, shared));
                EXPECT_EQ(outcome_of(owl_analyze_semeai(WHITE_GROUP, BLACK_GROUP)),
                          by_counting(white, black, shared));
            }
        }
    }
}

TEST(Semeai, CountsASquareEyeAsFiveLiberties) {
    for (const auto& [outside, black_first, white_first] :
         {std::tuple(4, WINS, LOSES), std::tuple(5, WINS, WINS), std::tuple(6, LOSES, WINS)}) {
        SCOPED_TRACE(outside);
        set_up_race({0, false}, {outside, false}, 0);
        for (Point pos : points_at("H1 J1 H2 J2")) remove_setup_stone(pos);
        examine_afresh();
        EXPECT_EQ(outcome_of(owl_analyze_semeai(BLACK_GROUP, WHITE_GROUP)), black_first);
        EXPECT_EQ(outcome_of(owl_analyze_semeai(WHITE_GROUP, BLACK_GROUP)), white_first);
    }
}

TEST(Semeai, ReadsTheStringsAloneByTheirLiberties) {
    const struct {
        group black, white;
        int shared;
    } races[] = {{{2, false}, {1, false}, 0},
                 {{1, false}, {2, false}, 0},
                 {{0, false}, {0, false}, 2},
                 {{1, false}, {1, false}, 1}};
    for (const auto& race : races) {
        SCOPED_TRACE(testing::Message() << "outside " << race.black.outside << ":" << race.white.outside
                                        << ", shared " << race.shared);
        set_up_race(race.black, race.white, race.shared);
        examine_afresh();
        const semeai_result result = owl_analyze_semeai(BLACK_GROUP, WHITE_GROUP, SEMEAI_TACTICAL);
        EXPECT_EQ(outcome_of(result), by_counting(race.black, race.white, race.shared));
        EXPECT_TRUE(result.certain);
    }
}

TEST(Semeai, ALongRaceCutShortIsUncertain) {
    set_up_race({4, false}, {4, false}, 2);
    examine_afresh();
    EXPECT_TRUE(owl_analyze_semeai(BLACK_GROUP, WHITE_GROUP).certain);

    examine_afresh();
    const ScopedValue few_nodes(semeai_node_limit, 3);
    EXPECT_FALSE(owl_analyze_semeai(BLACK_GROUP, WHITE_GROUP).certain);
}

TEST(Semeai, ReadsOnFromAGivenMove) {
    set_up_race({2, false}, {2, false}, 0);
    examine_afresh();
    EXPECT_EQ(outcome_of(owl_analyze_semeai_after_move(at("F1"), WHITE, BLACK_GROUP, WHITE_GROUP)), LOSES);
    EXPECT_EQ(outcome_of(owl_analyze_semeai_after_move(at("R17"), WHITE, BLACK_GROUP, WHITE_GROUP)), WINS);

    // The move may capture either dragon.
    set_up_race({1, false}, {1, false}, 0);
    examine_afresh();
    EXPECT_EQ(outcome_of(owl_analyze_semeai_after_move(at("F1"), WHITE, BLACK_GROUP, WHITE_GROUP)), LOSES);
    EXPECT_EQ(outcome_of(owl_analyze_semeai_after_move(at("O1"), BLACK, BLACK_GROUP, WHITE_GROUP)), WINS);
}

TEST(Semeai, TacticalAnswerDoesNotStandInForTheRealOne) {
    set_up_race({0, true}, {0, false}, 5);
    examine_afresh();
    owl_analyze_semeai(WHITE_GROUP, BLACK_GROUP, SEMEAI_TACTICAL);
    EXPECT_EQ(outcome_of(owl_analyze_semeai(WHITE_GROUP, BLACK_GROUP)), LOSES);
}

/// Counting one side's eyes lays out the other's spaces anew; their values wait for his own count.
TEST(Semeai, CountingOneSidesEyesLaysOutTheOthersAnew) {
    set_up_race({3, true}, {3, true}, 1);
    auto [black, white] = examine_race();
    owl_escape_value_map(white);

    owl_eye_and_lunch_scores(black, OWL_DEFENDER, {&white});
    EXPECT_EQ(owl_max_eyes_at(at("H1")), 1);
    owl_eye_and_lunch_scores(white, OWL_ATTACKER, {&black});
    current_owl_data = &black;
    EXPECT_TRUE(owl_proper_eye_point(at("H1")));
    EXPECT_GT(owl_eye_inner_size(at("H1")), 0);
    EXPECT_EQ(owl_max_eyes_at(at("H1")), 0);

    owl_eye_and_lunch_scores(black, OWL_DEFENDER, {&white});
    EXPECT_EQ(owl_max_eyes_at(at("H1")), 1);
}

/// White's outside liberty also takes the last liberty of a lone white stone in the wall. The stone goes, but
/// that settles nothing in the race, and the move is worth no more than a capture of it is.
TEST(Semeai, ALibertyThatCapturesAWormOutrightEarnsNoBonusForIt) {
    set_up_race({1, false}, {1, true}, 2);
    const Point liberty = at("O1");
    const Point lone_stone = at("P1");
    remove_setup_stone(lone_stone);
    place_setup_stone(lone_stone, WHITE);
    place_setup_stone(at("Q1"), BLACK);
    auto [black, white] = examine_race();

    semeai_race race;
    race.worms.push_back({lone_stone, false});
    SemeaiMoves moves(race, {BLACK_GROUP, black}, {WHITE_GROUP, white});
    ASSERT_EQ(moves.add_captures(), NO_MOVE);
    moves.add_liberty_filling();
    const auto listed = std::ranges::find(moves.list(), liberty, &owl_move::pos);
    ASSERT_NE(listed, moves.list().end());
    EXPECT_STREQ(listed->name, "attack semeai worm");
    EXPECT_EQ(listed->value, 95);
}

/// A liberty is worth what its kind is worth, and three more for every quarter of a liberty that it wins on
/// balance, a liberty of White's counting 100 and one of Black's 75.
TEST(Semeai, RatesALibertyByItsKindAndTheLibertiesItWins) {
    const struct {
        const char* idea;
        group black, white;
        int shared;
        const char* name;
        int value;
    } cases[] = {
        {"White loses one of his two", {2, false}, {2, false}, 0, "safe outside liberty", 50 + 3 * 100 / 25},
        {"each loses one of those they share",
         {3, false},
         {0, false},
         2,
         "safe common liberty",
         10 + 3 * (100 - 75) / 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        set_up_race(c.black, c.white, c.shared);
        auto [black, white] = examine_race();

        const semeai_race race;
        SemeaiMoves moves(race, {BLACK_GROUP, black}, {WHITE_GROUP, white});
        moves.add_liberty_filling();
        ASSERT_EQ(moves.list().size(), 1);
        EXPECT_STREQ(moves.list()[0].name, c.name);
        EXPECT_EQ(moves.list()[0].value, c.value);
    }
}

/// A lone black stone in White's wall can be captured, and saved by Black's outside liberty.
TEST(Semeai, SavesAWormOfTheRaceBeforeItTakesALiberty) {
    set_up_race({3, false}, {1, false}, 2);
    const Point lone_stone = at("E1");
    remove_setup_stone(lone_stone);
    place_setup_stone(lone_stone, BLACK);
    place_setup_stone(at("D1"), WHITE);
    auto [black, white] = examine_race();

    semeai_race race;
    race.worms.push_back({lone_stone, false});
    SemeaiMoves moves(race, {BLACK_GROUP, black}, {WHITE_GROUP, white});
    moves.add_rescues();
    ASSERT_EQ(moves.list().size(), 1);
    EXPECT_EQ(moves.list()[0].pos, at("F1"));
    EXPECT_STREQ(moves.list()[0].name, "defend semeai worm");
    EXPECT_EQ(moves.list()[0].value, 85);
}

TEST(Semeai, PairsAreInContactOnlyByAStoneOrALiberty) {
    const struct {
        const char* diagram;
        bool in_contact;
    } cases[] = {{". X . . O\n. X . . O\n. X . . O\n. X . . O\n. X . . O", false},
                 {". X . O .\n. X . O .\n. X . O .\n. X . O .\n. X . O .", true},
                 {". X O . .\n. X O . .\n. X O . .\n. X O . .\n. X O . .", true}};
    for (const auto& [diagram, in_contact] : cases) {
        SCOPED_TRACE(diagram);
        set_up_board(diagram);
        examine_afresh();
        const Point black = dragon[at("B1")].origin;
        const Point white =
            dragon[*std::ranges::find(board_points(), WHITE, [](Point pos) { return board[pos]; })].origin;
        EXPECT_EQ(semeai_pair_in_contact(black, white), in_contact);
        EXPECT_EQ(semeai_pair_in_contact(white, black), in_contact);
    }
}

TEST(Semeai, RevisesTheStatusesOfTheDragons) {
    const struct {
        int black_outside, white_outside, shared;
        status_code black, white;
    } cases[] = {{5, 5, 0, CRITICAL, CRITICAL}, {5, 3, 0, ALIVE, DEAD}, {0, 0, 2, ALIVE, ALIVE}};
    for (const auto& c : cases) {
        set_up_race({c.black_outside, false}, {c.white_outside, false}, c.shared);
        examine_afresh(STAGE_DRAGONS);
        EXPECT_EQ(dragon[BLACK_GROUP].status, c.black);
        EXPECT_EQ(dragon[WHITE_GROUP].status, c.white);
    }
}

/// Black's two stones in the corner look dead, but Black at B1 gives them an eye at A1 and a liberty at C1
/// shared with White, whose only other eye is D2: a seki. A living dragon with a moyo of more than ten points
/// does not depend on this corner, and its dead stones there are not looked at again.
TEST(Semeai, LooksForSekiInTheEyeOfADragonWithASmallMoyoOnly) {
    set_up_board(R"(. . . . . . . . .
                    . . . . . . . . .
                    . . . . . . . . .
                    . . . . . . . . .
                    X X X X X X . . .
                    O O O O O X . . .
                    O O O O O X . . .
                    X X O . O X . . .
                    . . . O O X . . .)");
    const Point stones = at("A2");
    const Point host = at("A4");
    for (const auto& [moyo, status] : {std::pair(10, CRITICAL), std::pair(11, DEAD)}) {
        SCOPED_TRACE(moyo);
        examine_afresh(STAGE_DRAGONS);
        // White lives, as the race between the two has shown; Black's stones are dead, as the owl judged
        // them.
        change_dragon_status(host, ALIVE);
        change_dragon_status(stones, DEAD);
        dragon2_of(host).moyo_size = moyo;
        dragon2_of(stones).semeai_defense_point = NO_MOVE;
        dragon2_of(stones).semeai_attack_point = NO_MOVE;
        analyze_all_semeais();
        EXPECT_EQ(dragon[stones].status, status);
        // White takes the seki away at the same point.
        const Point seki_point = status == CRITICAL ? at("B1") : NO_MOVE;
        EXPECT_EQ(dragon2_of(stones).semeai_defense_point, seki_point);
        EXPECT_EQ(dragon2_of(stones).semeai_attack_point, seki_point);
    }
}

/// Black's four stones on the third line are small beside White's fifteen, and a small dragon cares more
/// about killing than about living. After White's D1 Black could settle for a seki; it fights a ko instead,
/// in which it must find the first threat.
TEST(Semeai, ASmallDragonFightsAKoRatherThanSettleForSeki) {
    set_up_board(R"(. . . . . . . . .
                    . . . . . . . . .
                    . . . . . . . . .
                    X X X X X X X . .
                    O O O O O O X . .
                    O . O O O O X . .
                    X X X X O O X . .
                    . . . . X O X . .
                    . O . . . O X . .)");
    examine_afresh(STAGE_DRAGONS);
    const Point black = at("A3");
    const Point white = at("A5");
    ASSERT_EQ(dragon[black].size, 4);
    ASSERT_EQ(dragon[white].size, 15);
    const semeai_result race = owl_analyze_semeai(white, black);
    EXPECT_EQ(race.move, at("D1"));
    EXPECT_EQ(race.resulta, KO_A);
    EXPECT_EQ(race.resultb, KO_A);
}

}  // namespace
}  // namespace zorvik
