// The territorial and strategic value of reasons that are filed by hand.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/analysis/influence.h"
#include "engine/board/ko.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/board/vertex.h"
#include "engine/life/owl/lunch_eyes.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/review.h"
#include "engine/movegen/valuation/changed_stones.h"
#include "engine/movegen/valuation/discard_rules.h"
#include "engine/movegen/valuation/invasion.h"
#include "engine/movegen/valuation/reports.h"
#include "engine/movegen/valuation/strategic.h"
#include "engine/movegen/valuation/territorial.h"
#include "engine/movegen/valuation/threats.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

/// Two settled halves of the board. Whoever plays at E5 decides the fate of the white stones at C5 and D5;
/// the stone at A1 is lost.
class Valuation : public testing::Test {
protected:
    void SetUp() override {
        analyze_diagram(R"(. . . . X O . O .
                           . X . . X O O O O
                           . . . . X O . O .
                           . . X X X O O O O
                           . X O O . O . . .
                           . . X X X O . . .
                           . . . . X O . . .
                           X X . X X O . . .
                           O . X . X O . . .)");
        move_reasons_color = BLACK;
    }

    /// The record of the safe move at E5 once `file` has given it its reasons and they have been valued.
    move_candidate valued(Color color, const std::function<void()>& file, float our_score = 0) const {
        candidate_moves[move] = {.move_safety = true};
        file();
        estimate_territorial_value(move, color, our_score, false);
        estimate_strategical_value(move, color, our_score, false);
        return candidate_moves[move];
    }

    float territory(Color color, const std::function<void()>& file, float our_score = 0) const {
        return valued(color, file, our_score).territorial_value;
    }

    const Point move = point_at(4, 4);
    const Point prey = point_at(4, 2);
    const Point lost = point_at(8, 0);
};

TEST_F(Valuation, CapturingAndSavingAreWorthTheStonesLessAShareForKo) {
    for (Color color : {BLACK, WHITE}) {
        dragon2_of(prey).owl_status = UNCHECKED;
        const auto value = [&](result_code code) {
            return territory(
                color, [&] { (color == BLACK ? add_attack_move : add_defense_move)(move, prey, code); });
        };
        EXPECT_NEAR(value(WIN), 4.5, 1);
        EXPECT_NEAR(value(WIN) - value(KO_A), 0.3 * worm_stake(prey), 1e-4);
        EXPECT_NEAR(value(WIN) - value(KO_B), 0.5 * worm_stake(prey), 1e-4);
    }
}

TEST_F(Valuation, StonesThatAreDeadAnywayCountOnlyAsSecondary) {
    EXPECT_EQ(valued(BLACK, [&] { add_attack_move(move, lost, WIN); }).secondary_value,
              worm[lost].effective_size);

    change_dragon_status(prey, DEAD);
    EXPECT_FLOAT_EQ(valued(WHITE, [&] { add_defense_move(move, prey, WIN); }).secondary_value,
                    0.2F * worm_stake(prey));
    EXPECT_EQ(valued(BLACK, [&] { add_attack_threat_move(move, prey); }).followup_value, 0);
}

TEST_F(Valuation, CombinationsCountTheirSizeWithinTheBounds) {
    EXPECT_EQ(territory(BLACK, [&] { add_combination_attack_move(move, 2); }), 3);
    for (float bound : {1.0F, 5.0F}) {
        const auto file = [&] {
            add_combination_attack_move(move, 2);
            (bound < 3 ? set_maximum_territorial_value : set_minimum_territorial_value)(move, bound);
        };
        EXPECT_EQ(territory(BLACK, file), bound);
    }
}

TEST_F(Valuation, ALeadPaysForMakingSureOfADeadDragon) {
    const auto file = [&] { add_owl_prevent_threat_move(move, lost); };
    EXPECT_EQ(valued(BLACK, file, -1).reverse_followup_value, dragon_stake(lost));
    EXPECT_EQ(territory(BLACK, file, 5), 0);
    EXPECT_FLOAT_EQ(territory(BLACK, file, 12), 0.5F);
    EXPECT_FLOAT_EQ(territory(BLACK, file, 50), 0.9F * dragon[lost].effective_size);
}

TEST_F(Valuation, TheLargestEffectOnADragonCountsOnce) {
    const Point white = at("F5");
    dragon2_of(white).weakness = 0.5F;
    change_dragon_status(prey, DEAD);
    const float size = dragon[white].effective_size;
    const float pressure = 0.5F * 1.8F * size * 15 / (size + 15);
    const auto file = [&] {
        add_strategical_defense_move(move, white);
        add_owl_uncertain_move(move, white);
    };
    EXPECT_FLOAT_EQ(valued(WHITE, file, 2).strategical_value, pressure);
    EXPECT_FLOAT_EQ(valued(WHITE, file, 40).strategical_value, 0.65F * 40);

    change_dragon_status(white, CRITICAL);
    EXPECT_EQ(valued(WHITE, file, 2).strategical_value, 0);
}

TEST_F(Valuation, ALargeLeadMakesConnectionsWorthMore) {
    const auto value = [&](float margin) {
        return cut_connect_strategic_value(prey, at("F5"), move, margin);
    };
    ASSERT_EQ(dragon[prey].status, CRITICAL);
    const float bonus = 0.4F * dragon[prey].effective_size;
    EXPECT_FLOAT_EQ(value(0), dragon_stake(prey) + bonus);
    EXPECT_FLOAT_EQ(value(30), dragon_stake(prey) + 2 * bonus);

    change_dragon_status(prey, UNKNOWN);
    EXPECT_GT(value(0), 0);
    EXPECT_FLOAT_EQ(value(30), 1.4F * value(0));
    EXPECT_EQ(cut_connect_strategic_value(at("F5"), prey, move, 0), 0);
}

TEST_F(Valuation, OnlyAPureInvasionIsPenalised) {
    const Point invasion = at("H3");
    add_invasion_move(invasion);
    EXPECT_FLOAT_EQ(invasion_penalty(invasion, BLACK), 12);
    EXPECT_EQ(invasion_penalty(invasion, WHITE), 0);
    add_attack_threat_move(invasion, at("F5"));
    EXPECT_EQ(invasion_penalty(invasion, BLACK), 0);
}

TEST_F(Valuation, ReasonsThatRepeatOrPromiseNothingAreDiscarded) {
    const Point white = at("F5");
    const struct {
        const char* name;
        std::function<void()> file;
        std::vector<int> statuses;
    } cases[] = {
        {"tactics within an owl attack",
         [&] { add_attack_move(move, prey, WIN), add_owl_attack_move(move, prey, NO_MOVE, WIN); },
         {REDUNDANT_TERRITORIAL, 0}},
        {"a race within an owl attack",
         [&] { add_semeai_move(move, prey), add_owl_attack_move(move, prey, NO_MOVE, KO_A); },
         {REDUNDANT, 0}},
        {"a race within a capture",
         [&] { add_semeai_move(move, prey), add_attack_move(move, prey, WIN); },
         {REDUNDANT, 0}},
        {"a double attack on a weak worm", [&] { add_either_move(move, prey, white); }, {REDUNDANT}},
        {"an owl attack on the living", [&] { add_owl_attack_move(move, white, NO_MOVE, WIN); }, {REDUNDANT}},
    };
    for (const auto& c : cases) {
        candidate_moves[move] = {.move_safety = true};
        c.file();
        discard_redundant_move_reasons(move);
        std::vector<int> statuses;
        for (const move_reason* reason : candidate_moves[move].reasons) statuses.push_back(reason->status);
        EXPECT_EQ(statuses, c.statuses) << c.name;
    }

    // A move that is not known to be safe keeps its tactics only if it stays in touch with a living group.
    for (const auto& [vertex, status] : {std::pair<const char*, int>{"B4", 0}, {"H3", REDUNDANT}}) {
        add_attack_move(at(vertex), prey, WIN);
        discard_redundant_move_reasons(at(vertex));
        EXPECT_EQ(candidate_moves[at(vertex)].reasons[0]->status, status) << vertex;
    }
}

TEST_F(Valuation, TheInfluenceOfAMoveIsThatOfItsOwnColourAndPosition) {
    plain_genmove(BLACK);
    ASSERT_TRUE(compute_move_influence(move, BLACK));
    EXPECT_EQ(territory_owner(move_influence, prey), BLACK);
    ASSERT_TRUE(compute_move_influence(move, WHITE));
    EXPECT_NE(territory_owner(move_influence, prey), BLACK);

    play_moves("E5", BLACK);
    EXPECT_TRUE(compute_move_influence(at("H3"), WHITE));
    EXPECT_FALSE(compute_move_influence(move, WHITE));
    EXPECT_FALSE(compute_move_influence(PASS_MOVE, WHITE));
}

TEST_F(Valuation, DoubtfulReadingsCostAShareOfTheStake) {
    // Liberties for a dragon that the owl still kills count only where the stones win a race.
    const auto defense = [&] {
        add_semeai_move(move, prey);
        add_defense_move(move, prey, WIN);
    };
    dragon2_of(prey).owl_status = UNCHECKED;
    const float sure = territory(WHITE, defense);
    dragon2_of(prey).owl_status = CRITICAL;
    EXPECT_NEAR(sure - territory(WHITE, defense), 0.45 * worm_stake(prey), 1e-4);
    EXPECT_FLOAT_EQ(valued(WHITE, [&] { add_defense_move(move, prey, WIN); }).secondary_value,
                    0.2F * worm_stake(prey));

    // Stones in atari are better taken than left to the owl.
    ASSERT_EQ(worm[prey].attack_codes[0], WIN);
    const auto owl_attack = [&] { add_owl_attack_move(move, prey, NO_MOVE, WIN); };
    const float capture = territory(BLACK, [&] {
        owl_attack();
        add_attack_move(move, prey, WIN);
    });
    EXPECT_NEAR(capture - territory(BLACK, owl_attack), 0.05 * worm_stake(prey), 1e-4);
    const ScopedValue large_scale(large_scale_flag, true);
    EXPECT_NEAR(capture - territory(BLACK, owl_attack), 0.05 * worm_stake(prey) + 2, 1e-4);
}

TEST_F(Valuation, ADefenceAgainstACombinationIsWorthItsSize) {
    const auto expansion = [&] { add_expand_territory_move(move); };
    EXPECT_FLOAT_EQ(territory(WHITE,
                              [&] {
                                  expansion();
                                  add_combination_defense_move(move, 3);
                              }) -
                        territory(WHITE, expansion),
                    3);
}

TEST_F(Valuation, AStoneThatCutsSeveralTimesIsWorthTenForEachFurtherCut) {
    for (const auto& [code, share] : {std::pair{WIN, 1.0F}, {KO_A, 0.6F}, {KO_B, 0.4F}}) {
        const auto strategy = [&](int cuts) {
            worm[prey].cutstone2 = cuts;
            return valued(WHITE, [&] { add_defense_move(move, prey, code); }).strategical_value;
        };
        EXPECT_FLOAT_EQ(strategy(3) - strategy(1), 20 * share) << result_name(code);
    }

    // Nor does it matter how often stones cut that cannot be saved in any case.
    worm[prey].defense_codes[0] = FAILS;
    const auto capture = [&](int cuts) {
        worm[prey].cutstone2 = cuts;
        return valued(BLACK, [&] { add_attack_move(move, prey, WIN); }).strategical_value;
    };
    EXPECT_EQ(capture(3), capture(1));
}

/// The white dragon at C5 is lost alone; the one at F5 is beyond harm or beyond help.
TEST_F(Valuation, AConnectionIsWorthWhatTheDragonRisksAloneLessItsShareOfTheJointRisk) {
    const Point white = at("F5");
    const float size = dragon[prey].effective_size;
    const auto value = [&](float margin) { return cut_connect_strategic_value(prey, white, move, margin); };
    const struct {
        status_code partner;
        float share;
    } cases[] = {{INVINCIBLE, 0.4F}, {DEAD, 0.1F}};
    for (const auto& c : cases) {
        dragon2_of(prey).safety = CRITICAL;
        dragon2_of(white).safety = c.partner;
        EXPECT_FLOAT_EQ(value(0), dragon_stake(prey) + c.share * size) << status_name(c.partner);
        EXPECT_FLOAT_EQ(value(20), dragon_stake(prey) + 2 * c.share * size) << status_name(c.partner);
    }

    change_dragon_status(prey, UNKNOWN);
    dragon2_of(prey).safety = CRITICAL;
    dragon2_of(white).safety = INVINCIBLE;
    EXPECT_FLOAT_EQ(value(0), 1.05F * 2 * size * 15 / (size + 15));
}

TEST_F(Valuation, RescuingACriticalDragonAddsOnlyItsBonusToTheOwlDefence) {
    const Point white = at("F5");
    const float bonus = 0.4F * dragon[prey].effective_size;
    const auto rescue = [&] {
        add_connection_move(move, prey, white);
        add_owl_defense_move(move, prey, WIN);
    };
    EXPECT_FLOAT_EQ(valued(WHITE, rescue).strategical_value, bonus);
    EXPECT_FLOAT_EQ(valued(WHITE, rescue, 20).strategical_value, bonus);
    EXPECT_FLOAT_EQ(valued(WHITE, rescue, 30).strategical_value, 2 * bonus);
    EXPECT_EQ(valued(WHITE, [&] { add_connection_move(move, prey, white); }).strategical_value, 0);
}

TEST_F(Valuation, ADoubleThreatIsWorthTheSmallerTarget) {
    const Point white = at("F5");
    ASSERT_LT(worm_stake(prey), worm_stake(white));
    for (const auto& [color, file] :
         {std::pair<Color, std::function<void()>>{BLACK, [&] { add_either_move(move, prey, white); }},
          {WHITE, [&] { add_all_move(move, prey, white); }}}) {
        EXPECT_FLOAT_EQ(valued(color, file).strategical_value, worm_stake(prey)) << color_name(color);
    }

    // Nothing for a combination, which the territorial value counts, or for dead stones.
    const auto with_combination = [&] {
        add_either_move(move, prey, white);
        add_combination_attack_move(move, 1);
    };
    EXPECT_EQ(valued(BLACK, with_combination).strategical_value, 0);
    change_dragon_status(prey, DEAD);
    change_dragon_status(white, DEAD);
    EXPECT_EQ(valued(WHITE, [&] { add_all_move(move, prey, white); }).strategical_value, 0);
}

TEST_F(Valuation, AConnectionCountsOnlyForAStoneThatLives) {
    // A cutting stone may do its work and die; a connecting one must live to connect.
    change_dragon_status(prey, UNKNOWN);
    const Point white = at("F5");
    const float value = cut_connect_strategic_value(prey, white, move, 0);
    ASSERT_GT(value, 0);
    const struct {
        bool safe;
        void (*file)(Point, Point, Point);
        Color color;
        float strategy;
    } cases[] = {
        {true, add_connection_move, WHITE, value},
        {false, add_connection_move, WHITE, 0},
        {false, add_cut_move, BLACK, value},
    };
    for (const auto& c : cases) {
        candidate_moves[move] = {.move_safety = c.safe};
        c.file(move, prey, white);
        estimate_territorial_value(move, c.color, 0, false);
        estimate_strategical_value(move, c.color, 0, false);
        EXPECT_FLOAT_EQ(candidate_moves[move].strategical_value, c.strategy) << c.safe << color_name(c.color);
    }
}

TEST_F(Valuation, PressingADragonIsWorthNothingOnceItIsLost) {
    const Point white = at("F5");
    dragon2_of(white).weakness = 0.5F;
    const float size = dragon[white].effective_size;
    const auto strategy = [&] {
        return valued(BLACK, [&] { add_strategical_attack_move(move, white); }).strategical_value;
    };
    EXPECT_FLOAT_EQ(strategy(), 0.5F * 1.8F * size * 15 / (size + 15));
    for (status_code safety : {DEAD, INESSENTIAL, TACTICALLY_DEAD}) {
        dragon2_of(white).safety = safety;
        EXPECT_EQ(strategy(), 0) << status_name(safety);
    }
}

/// Black's dragon is three worms. Saving it without the worm at F3 gains the other two, counted once.
TEST(ChangedDragons, CountWhatChangesHandsOnce) {
    analyze_diagram(R"(. . O O . . O . .
                       . . . . . . . . .
                       . . . . . . . . .
                       . . . . X X . . .
                       . . . X . . X X X
                       . . . . . . X . O)",
                    9);
    const Point group = at("D2");
    const Point lost = at("F3");
    ASSERT_TRUE(is_same_dragon(group, lost));
    ASSERT_FALSE(is_same_worm(group, lost));

    const auto changed_size = [](const char* vertex, Color color, influence_sources& sources) {
        return mark_changed_dragon(at(vertex), color, *candidate_moves[at(vertex)].reasons.front(), sources);
    };
    add_loss_move(at("E5"), group, lost);
    influence_sources saved{};
    EXPECT_FLOAT_EQ(changed_size("E5", BLACK, saved),
                    dragon[group].effective_size - worm[lost].effective_size);
    EXPECT_EQ(saved.safe[lost], 0);
    EXPECT_NE(saved.safe[group], 0);

    add_owl_attack_move(at("F5"), group, NO_MOVE, WIN);
    influence_sources killed{};
    EXPECT_EQ(changed_size("F5", WHITE, killed), dragon[group].effective_size);
    EXPECT_EQ(killed.safe[group], 0);
}

/// Plays `moves`, White first, where two black strings form a large eye, and analyses the position.
void play_into_the_eye(const char* moves) {
    set_up_board(R"(. . . . . . .
                    . X X X . . .
                    . X . . X . .
                    . . . . X . .
                    . X X X X . .
                    . . . . . . .)",
                 9);
    play_moves(moves, WHITE);
    engine_reset();
    examine_position(STAGE_FULL);
    candidate_moves.fill({});
}

/// Making sure of a dead stone is worth more while it is the last move.
TEST(DeadDragons, TheStoneJustPlayedIsWorthAttackingThoughItSeemsDead) {
    for (const auto& [moves, value, reverse_followup] :
         {std::tuple{"C4", 1.5F, 0.0F}, {"C4 pass G2", 0.0F, 2.0F}}) {
        play_into_the_eye(moves);
        const Point stone = at("C4");
        ASSERT_EQ(dragon[stone].status, DEAD);

        const Point move = at("D4");
        add_owl_prevent_threat_move(move, stone);
        estimate_territorial_value(move, BLACK, -1, false);
        EXPECT_FLOAT_EQ(candidate_moves[move].territorial_value, value * dragon[stone].effective_size)
            << moves;
        EXPECT_FLOAT_EQ(candidate_moves[move].reverse_followup_value,
                        reverse_followup * dragon[stone].effective_size)
            << moves;
    }
}

/// A stone that thrashes about where it cannot live is kept dead by pressing it and by closing the shape.
TEST(DeadDragons, AThrashingStoneIsWorthKeepingDead) {
    play_into_the_eye("C4");
    const Point stone = at("C4");
    const Point move = at("D4");
    const ScopedValue thrashing(thrashing_stone[stone], 1);
    const struct {
        const char* name;
        std::function<void()> file;
        float factor;
    } cases[] = {
        {"pressing it", [&] { add_strategical_attack_move(move, stone); }, 1.7F},
        {"closing the shape", [&] { add_connection_move(move, at("B4"), at("B2")); }, 1.6F},
    };
    for (const auto& c : cases) {
        candidate_moves[move] = {.move_safety = true};
        c.file();
        estimate_strategical_value(move, BLACK, 0, true);
        EXPECT_FLOAT_EQ(candidate_moves[move].strategical_value, c.factor * dragon[stone].effective_size)
            << c.name;
        estimate_strategical_value(move, BLACK, 0, false);
        EXPECT_EQ(candidate_moves[move].strategical_value, 0) << c.name;
    }
}

/// White's stone at C4 thrashes between Black's wall and the two stones at E3 that White has cut off, and is
/// taken for dead. Joining the two keeps it so; that is worth less where the two stones matter only for the
/// eye that White would make by taking them. The connection is not known to be safe: only the stone at C4
/// counts.
TEST(DeadDragons, JoiningTheStonesAroundAThrashingStoneIsWorthLessWhereOneSideIsOnlyAnEye) {
    set_up_board(R"(. . . . . . .
                    . X X X O . .
                    . X . . X O .
                    . X . . X O .
                    . X X O O . .
                    . . . . . . .)",
                 9);
    play_moves("C4", WHITE);
    engine_reset();
    examine_position(STAGE_FULL);
    candidate_moves.fill({});
    const Point stone = at("C4");
    const Point wall = at("B5");
    const Point cut_off = at("E4");
    ASSERT_FALSE(is_same_dragon(wall, cut_off));
    ASSERT_TRUE(are_neighbor_dragons(wall, stone) && are_neighbor_dragons(cut_off, stone));
    ASSERT_NE(lunch_eyes_by_size(cut_off, true).max, 0);
    change_dragon_status(stone, DEAD);
    const ScopedValue thrashing(thrashing_stone[stone], 1);

    const Point move = at("D4");
    for (const auto& [safety, factor] : {std::pair{CRITICAL, 1.7F}, {INESSENTIAL, 0.8F}}) {
        dragon2_of(cut_off).safety = safety;
        candidate_moves[move] = {};
        add_connection_move(move, wall, cut_off);
        estimate_strategical_value(move, BLACK, 0, true);
        EXPECT_FLOAT_EQ(candidate_moves[move].strategical_value, factor * dragon[stone].effective_size)
            << status_name(safety);
    }
}

/// The white stone at C2 can only be taken in a ko, which the influence takes for settled.
TEST(KoStones, AnOwlAttackAtTheLibertyOfALoneKoStoneCountsHalfAPointLess) {
    analyze_diagram(R"(. . . . . .
                       . . X O . .
                       . X O . O .
                       . . X O . .)",
                    9);
    const Point stone = at("C2");
    ASSERT_TRUE(point_is_ko(stone));
    const auto territory = [&](Point move, bool owl_attack) {
        candidate_moves[move] = {.move_safety = true};
        add_attack_move(move, stone, WIN);
        if (owl_attack) add_owl_attack_move(move, stone, NO_MOVE, WIN);
        estimate_territorial_value(move, BLACK, 0, false);
        return candidate_moves[move].territorial_value;
    };
    for (const auto& [vertex, penalty] : {std::pair{"D2", 0.5F}, {"E3", 0.0F}}) {
        EXPECT_NEAR(territory(at(vertex), false) - territory(at(vertex), true), penalty, 1e-4) << vertex;
    }
}

TEST(PlayedStones, AStoneThatCanBeCapturedRadiatesNoInfluence) {
    analyze_diagram(R"(. . . . .
                       . O . . .
                       O * O . .
                       . . . . .)",
                    9);
    const Point move = marked('*');
    const auto territory = [&](bool safe) {
        candidate_moves[move] = {.move_safety = safe};
        add_expand_territory_move(move);
        estimate_territorial_value(move, BLACK, 0, false);
        return candidate_moves[move].territorial_value;
    };
    EXPECT_EQ(territory(true), territory(false));
}

TEST(Threats, AnAtariIsWorthItsPreyUnlessTheAnswerWinsTheStone) {
    analyze_diagram(R"(. . . . . . .
                       . . . X . . .
                       . . X O a O .
                       . . . b . . .
                       . . . . . . .
                       . . . . . . .)",
                    9);
    const Point prey = at("D4");
    const auto followup = [prey](Point move) {
        candidate_moves[move] = {.move_safety = true};
        add_threat_followup(move, BLACK, {REASON_ATTACK_THREAT, prey, 0});
        return candidate_moves[move].followup_value;
    };
    EXPECT_EQ(followup(marked('b')), worm_stake(prey));

    analyze_diagram(R"(. . . . . . .
                       . . . X O . .
                       . . X O a O .
                       . . . . . . .
                       . . . . . . .
                       . . . . . . .)",
                    9);
    EXPECT_EQ(followup(marked('a')), 0);
}

/// Taking the white stone at D4 would bring Black's stone at C4 back to life, if it were given up.
TEST(Threats, AnAtariGainsTheDeadNeighbourThatTheCaptureRevives) {
    analyze_diagram(R"(. . . . . . .
                       . . . X . . .
                       . . X O a O .
                       . . . * . . .
                       . . . . . . .
                       . . . . . . .)",
                    9);
    const Point prey = at("D4");
    const Point neighbor = at("C4");
    const Point move = marked('*');
    const auto followup = [&] {
        candidate_moves[move] = {.move_safety = true};
        add_threat_followup(move, BLACK, {REASON_ATTACK_THREAT, prey, 0});
        return candidate_moves[move].followup_value;
    };
    EXPECT_EQ(followup(), worm_stake(prey));
    change_dragon_status(neighbor, DEAD);
    EXPECT_FLOAT_EQ(followup(), worm_stake(prey) + dragon_stake(neighbor));
}

/// Black's atari at * puts its own stone in atari too. White's capture of it still leaves the stone at C2 to
/// a ko, so the threat stands, but it is worth the prey less twice the stone that it may cost.
TEST(Threats, AnAtariFromAStoneThatCanBeCapturedCostsTwiceItsStones) {
    analyze_diagram(R"(. . . . . .
                       . X X . . .
                       . X O . . .
                       . O * . . .)",
                    9);
    const Point prey = at("C2");
    const Point move = marked('*');
    candidate_moves[move] = {.move_safety = true};
    add_threat_followup(move, BLACK, {REASON_ATTACK_THREAT, prey, 0});
    const int stones = 1;
    EXPECT_FLOAT_EQ(candidate_moves[move].followup_value, worm_stake(prey) - 2.0F * stones);
}

/// Black's atari at * is also filed as an attack on the stone at F2, which White can still save once he has
/// connected at a: the threat is worth its prey less twice that stone.
TEST(Threats, AnAtariCostsTheAttacksThatItsAnswerLeavesDefensible) {
    analyze_diagram(R"(. . . . . . .
                       . . . X . . .
                       . . X O a O .
                       . . . * . . .
                       . . . . X O X
                       . . . . . X .)",
                    9);
    const Point prey = at("D4");
    const Point spoiled = at("F2");
    const Point move = marked('*');
    candidate_moves[move] = {.move_safety = true};
    add_attack_move(move, spoiled, WIN);
    add_threat_followup(move, BLACK, {REASON_ATTACK_THREAT, prey, 0});
    const float followup = worm_stake(prey) - 2 * worm[spoiled].effective_size;
    EXPECT_FLOAT_EQ(candidate_moves[move].followup_value, std::max(followup, 0.0F));
}

/// Black's atari at * is also filed as an attack on White's stones at the top, which can be saved only by a
/// ko once White has connected at a. A ko that White takes first costs the attack their size once over; one
/// in which White needs the first threat still costs 1.4 times it.
TEST(Threats, AnAtariCostsLessWhereTheAttackThatItSpoilsLeavesAKo) {
    const std::string atari = R"(
        . . . . . . .
        . . . . . . .
        . X X X X . .
        . X O O O a O
        . . X X * . .
        . . . . . . .)";
    const struct {
        const char* ko;
        const char* taken;
        const char* spoiled;
        result_code defense;
        float weight;
    } cases[] = {
        {R"(
            . X . X O . X
            X X X O O X X
            O O O X X X .)",
         "", "E9", KO_A, 1.0F},
        {R"(
            . O . O X . O
            O O O X X O O
            X X X O O O .)",
         "C9", "A8", KO_B, 1.4F},
    };
    for (const auto& c : cases) {
        set_up_board(c.ko + atari, 9);
        play_moves(c.taken, BLACK);
        engine_reset();
        examine_position(STAGE_FULL);
        candidate_moves.fill({});

        const Point prey = at("C3");
        const Point spoiled = at(c.spoiled);
        const Point move = marked('*');
        ASSERT_EQ(find_defense(spoiled), c.defense);
        candidate_moves[move] = {.move_safety = true};
        add_attack_move(move, spoiled, WIN);
        add_threat_followup(move, BLACK, {REASON_ATTACK_THREAT, prey, 0});
        const float followup = worm_stake(prey) - c.weight * worm[spoiled].effective_size;
        ASSERT_GT(followup, 0) << result_name(c.defense);
        EXPECT_FLOAT_EQ(candidate_moves[move].followup_value, followup) << result_name(c.defense);
    }
}

/// White's stone at C2 and Black's at D2 are each other's lunch, and White's capture at * saves the one by
/// taking the other. Both are valued by the territorial valuation already, so the move files no strategic
/// effect on either; the stones around them that the capture helps or harms still have theirs.
TEST(Lunches, AStoneThatTheMoveCapturesOrSavesItselfGainsNothingFromItsLunch) {
    analyze_diagram(R"(. . . . . . .
                       . . X O . . .
                       . X O X * . .
                       . . . O . . .)",
                    9);
    const Point move = marked('*');
    const Point white = at("C2");
    const Point black = at("D2");
    ASSERT_NE(std::ranges::find(lunch_pairs, lunch_pair{white, black}), lunch_pairs.end());
    ASSERT_NE(std::ranges::find(lunch_pairs, lunch_pair{black, white}), lunch_pairs.end());
    candidate_moves[move] = {.move_safety = true};
    add_attack_move(move, black, WIN);
    add_defense_move(move, white, WIN);

    const ScopedValue debug(debug_flags, DEBUG_MOVE_REASONS);
    testing::internal::CaptureStderr();
    estimate_territorial_value(move, WHITE, 0, false);
    estimate_strategical_value(move, WHITE, 0, false);
    const std::string effects = testing::internal::GetCapturedStderr();
    EXPECT_THAT(effects, testing::HasSubstr("C3 attacked/defended"));
    EXPECT_THAT(effects, testing::Not(testing::HasSubstr("C2 attacked/defended")));
    EXPECT_THAT(effects, testing::Not(testing::HasSubstr("D2 attacked/defended")));
}

/// Black's stone at G7 leans on nothing but White's wall. Running it out from the fourth line up finds no
/// base, and is an invasion like any other; nearer the edge it may live.
TEST(Invasions, RunningOutALoneStoneIsAnInvasionFromTheFourthLineUp) {
    analyze_diagram(R"(. . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O X . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .)");
    const Point stone = at("G7");
    dragon2_of(at("F7")).safety = STRONGLY_ALIVE;
    for (const auto& [vertex, invades] : {std::pair{"K7", true}, {"L7", false}}) {
        const Point move = at(vertex);
        add_owl_defense_move(move, stone, WIN);
        const float full = 12 * territory_value_for_color(initial_influence(WHITE), move, WHITE);
        ASSERT_GT(full, 0) << vertex;
        EXPECT_FLOAT_EQ(invasion_penalty(move, BLACK), invades ? full : 0) << vertex;
    }
}

/// Black's stone at G7 stands between White's wall on the left, which is taken as strong, and White's group
/// at H7, which is merely alive. Running it out is an invasion while that group is solid; once it is weak,
/// the stone has something to fight. The stone is taken to cut nothing, so that only its neighbours decide.
TEST(Invasions, RunningOutALoneStoneIsAnInvasionOnlyWhileEveryGroupThatItTouchesIsSolid) {
    analyze_diagram(R"(. . . X . X X O . . . . .
                       . . . X . X X O . . . . .
                       . . . X . X X O . . . . .
                       . . . X . X X O . . . . .
                       . . . X . X X O . . . . .
                       . . . X . . . O . . . . .
                       . . . X . O X O . . . . .
                       . . . X . O . . O . . . .
                       . . . X . O . X X . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .
                       . . . X . O . . . . . . .)");
    const Point stone = at("G7");
    const Point wall = at("F7");
    const Point group = at("H7");
    ASSERT_FALSE(is_same_dragon(wall, group));
    ASSERT_EQ(dragon[stone].size, 1);
    worm[stone].cutstone = 0;
    worm[stone].cutstone2 = 0;
    dragon2_of(wall).safety = STRONGLY_ALIVE;
    dragon2_of(group).safety = ALIVE;

    const Point move = at("K9");
    const float full = 12 * territory_value_for_color(initial_influence(WHITE), move, WHITE);
    ASSERT_GT(full, 0);
    for (const auto& [weakness, penalty] : {std::pair{0.4F, full}, {0.5F, 0.0F}}) {
        dragon2_of(group).weakness = weakness;
        candidate_moves[move] = {};
        add_owl_defense_move(move, stone, WIN);
        EXPECT_FLOAT_EQ(invasion_penalty(move, BLACK), penalty) << weakness;
    }
}

}  // namespace
}  // namespace zorvik
