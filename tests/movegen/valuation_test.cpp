// The territorial and strategic value of reasons that are filed by hand.

#include <gtest/gtest.h>

#include <functional>

#include "engine/analysis/influence.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/valuation/changed_stones.h"
#include "engine/movegen/valuation/discard_rules.h"
#include "engine/movegen/valuation/invasion.h"
#include "engine/movegen/valuation/reports.h"
#include "engine/movegen/valuation/strategic.h"
#include "engine/movegen/valuation/territorial.h"
#include "engine/movegen/valuation/threats.h"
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

}  // namespace
}  // namespace zorvik
