// From the values of the moves to the one that is played.

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "engine/board/move_stack.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/review.h"
#include "engine/movegen/valuation/reports.h"
#include "engine/movegen/valuation/top_moves.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/store.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

// Each named point is marked safe and given its raw value, then the two engine steps run in order:
// redistribute_points settles the final values and find_top_moves fills best_moves from them.
// Points not named keep what they had, so a second call in the same test has to list again each
// value it wants refreshed.
void give_values(std::initializer_list<std::pair<const char*, float>> values) {
    for (const auto& [vertex, value] : values) {
        candidate_moves[at(vertex)].value = value;
        candidate_moves[at(vertex)].move_safety = true;
    }
    redistribute_points();
    find_top_moves();
}

// An empty result from select_best_move becomes PASS_MOVE, so a test can compare a pass like any
// other move.
Point choice(Color color, const PointMarks* allowed = nullptr) {
    return select_best_move(color, allowed).value_or(valued_move{PASS_MOVE, 0}).move;
}

// Eleven moves compete for ten places, so A1 with its value of 1 drops out, and B1 stays ahead of
// C1 at the same value of 9.
TEST(TopMoves, KeepsTheTenBestInOrder) {
    new_board(11);
    reset_move_reasons();
    give_values({{"A1", 1},
                 {"B1", 9},
                 {"C1", 9},
                 {"D1", 2},
                 {"E1", 3},
                 {"F1", 4},
                 {"G1", 5},
                 {"H1", 6},
                 {"J1", 7},
                 {"K1", 12},
                 {"L1", 8}});
    EXPECT_TRUE(std::ranges::equal(best_moves, points_at("K1 B1 C1 L1 J1 H1 G1 F1 E1 D1")));

    // A1 is not in the list, so removing it changes nothing. Removing B1 moves the later entries
    // up one place, which puts L1 with 8 at index 2 and fills the freed last place with a pass
    // worth 0.
    remove_top_move(at("A1"));
    remove_top_move(at("B1"));
    EXPECT_TRUE(std::ranges::equal(best_moves, points_at("K1 C1 L1 J1 H1 G1 F1 E1 D1 pass")));
    EXPECT_EQ(best_move_values[2], 8);
    EXPECT_EQ(best_move_values.back(), 0);
}

// A1 hands its 7 to A2, which had 3, while B2 keeps its own 5 because B1 brings just 2. The
// replaced points do not enter the list themselves, so its third place is empty.
TEST(TopMoves, AReplacementGetsTheLargerOfTheTwoValues) {
    new_board(9);
    reset_move_reasons();
    add_replacement_move(at("A1"), at("A2"));
    add_replacement_move(at("B1"), at("B2"));
    give_values({{"A1", 7}, {"A2", 3}, {"B1", 2}, {"B2", 5}});
    EXPECT_EQ(candidate_moves[at("A2")].final_value, 7);
    EXPECT_EQ(candidate_moves[at("B2")].final_value, 5);
    EXPECT_EQ(best_moves[2], NO_MOVE);
}

TEST(Choice, TakesTheFirstOfTheBestLegalAndAllowedMoves) {
    analyze_diagram(R"(O O .
                       . O .)",
                    9);
    // No point has been given a value yet, so there is nothing to select.
    EXPECT_EQ(choice(BLACK), PASS_MOVE);

    // Black at A1 would be suicide among the white stones, so the highest value is refused and set
    // to 0. G3 and G7 tie at 5, and G7 wins although G3 is listed first here.
    give_values({{"A1", 9}, {"G3", 5}, {"G7", 5}, {"E5", 4}});
    EXPECT_EQ(choice(BLACK), at("G7"));
    EXPECT_EQ(candidate_moves[at("A1")].final_value, 0);

    PointMarks allowed{};
    allowed[at("E5")] = 1;
    EXPECT_EQ(choice(BLACK, &allowed), at("E5"));
    // A move outside the allowed points is skipped but not removed: G7 still heads the list after
    // E5 has been chosen.
    EXPECT_EQ(best_moves[0], at("G7"));
}

TEST(Choice, KeepsASuicideWhereTheRulesAllowIt) {
    analyze_diagram(R"(O O .
                       . O .)",
                    9);
    // The corner is the same as in the test before, and with suicide allowed A1 keeps its lead
    // over G7.
    const ScopedValue suicide(allow_suicide, true);
    give_values({{"A1", 9}, {"G7", 5}});
    EXPECT_EQ(choice(BLACK), at("A1"));
}

// Black's eight stones live with the eyes A1 and D1, and filling A1 leaves one eye. The charge has
// to be at least those eight points, which takes A1 from 6 to below the 5 of G7.
TEST(Choice, ChargesABlunderOnce) {
    const char* two_eyes = R"(O O O O O O .
                              X X X X X O .
                              . X X . X O .)";
    analyze_diagram(two_eyes, 9);
    give_values({{"A1", 6}, {"G7", 5}});
    EXPECT_EQ(choice(BLACK), at("G7"));
    const float loss = 6 - candidate_moves[at("A1")].final_value;
    EXPECT_GE(loss, 8);

    // At 100, A1 remains the best move even after the charge, so it comes to the head of the list
    // again. The result must be 100 - loss and not 100 - 2 * loss.
    give_values({{"A1", 100}, {"G7", 5}});
    EXPECT_FLOAT_EQ(select_best_move(BLACK, nullptr).value().value, 100 - loss);
}

/// Black has just taken the ko, which White would retake at B1. White has an atari at G6.
class KoThreats : public testing::Test {
protected:
    void SetUp() override {
        set_up_board(R"(. . . . . O O O .
                        . . . . O X X . O
                        . . . . . O . O .
                        X X . . . . . . .
                        X X . . . . . . .
                        X X O O . . . . .
                        X X O O . . . . .
                        X O . O . . . . .)",
                     9);
        // The capture at C1 is played as a move because the diagram alone leaves no ko: taking the
        // stone at B1 is what sets ko_point.
        play_moves("C1");
        engine_reset();
        examine_position(STAGE_FULL);
        ASSERT_EQ(ko_point, at("B1"));
    }

    // Both fields get the same number, so a test states the size of a threat once.
    static void give_followup(const char* vertex, float followup) {
        candidate_moves[at(vertex)].followup_value = candidate_moves[at(vertex)].additional_ko_value =
            followup;
    }
};

// B1 may not be retaken at once and no move has a follow-up, so B1 leaves the list and E4 takes
// its place at the head.
TEST_F(KoThreats, WithoutAThreatTheNextBestMoveIsPlayed) {
    give_values({{"B1", 10}, {"E4", 3}});
    EXPECT_EQ(choice(WHITE), at("E4"));
    EXPECT_EQ(best_moves[0], at("E4"));
}

// The ko is worth 10. A follow-up of 8 falls short of that, yet B7 is still preferred to E4 while
// no better threat exists. Once G3 offers 11 it is chosen in spite of its own value of -3, and B7
// stays at 2 because a threat that is passed over is not raised.
TEST_F(KoThreats, ASmallThreatServesOnlyWhenThereIsNoAdequateOne) {
    give_followup("B7", 8);
    give_values({{"B1", 10}, {"E4", 3}, {"B7", 2}});
    EXPECT_EQ(choice(WHITE), at("B7"));

    give_followup("G3", 11);
    give_values({{"B1", 10}, {"E4", 3}, {"B7", 2}, {"G3", -3}});
    EXPECT_EQ(choice(WHITE), at("G3"));
    EXPECT_EQ(candidate_moves[at("B7")].final_value, 2);
}

TEST_F(KoThreats, AThreatMustOutlastTheKo) {
    // A threat against the group that the ko decides is gone once Black fills.
    give_followup("G6", 12);
    // E4 has the larger follow-up, 20 against 12, so size alone would choose it. It loses because
    // it threatens the group at A1, the very one that the ko move B1 attacks.
    give_followup("E4", 20);
    add_attack_threat_move(at("G6"), at("G7"));
    add_owl_attack_threat_move(at("E4"), at("A1"));
    add_owl_attack_move(at("B1"), at("A1"), NO_MOVE, KO_B);
    give_values({{"B1", 10}, {"G6", 1}, {"E4", 2}});
    EXPECT_EQ(choice(WHITE), at("G6"));
    EXPECT_EQ(candidate_moves[at("E4")].final_value, 2);
}

/// Black has just taken the ko at B1. White's atari at t lies in White's own area, and Black answers at a,
/// where nobody has territory: the exchange costs White a point, which only a ko of less than a point cannot
/// bear.
TEST(SmallKo, TakesNoThreatThatCostsAPoint) {
    // A follow-up of 12 exceeds each of these ko values, so the size of the threat does not
    // decide. E4 is worth more than G6 in its own right, 0.3 against 0.2, so G6 can come out first
    // just by serving as a threat.
    for (const auto& [ko_value, played] : {std::pair{0.5F, "E4"}, {1.0F, "G6"}, {1.5F, "G6"}}) {
        set_up_board(R"(. . . . . . . . .
                        . . . . . O O O .
                        . . . . O X t O O
                        . . . . . a . . .
                        X X . . . . . . .
                        X X O O . . . . .
                        X X O O . . . . .
                        X O . O . . . . .)",
                     9);
        play_moves("C1");
        engine_reset();
        examine_position(STAGE_FULL);
        const Point threat = marked('t');
        candidate_moves[threat].followup_value = candidate_moves[threat].additional_ko_value = 12;
        add_attack_threat_move(threat, at("F6"));
        give_values({{"B1", ko_value}, {"E4", 0.3F}, {"G6", 0.2F}});
        EXPECT_EQ(choice(WHITE), at(played)) << ko_value;
    }
}

TEST(MoveProbabilities, AgreeWithDrawingTheRandomTermsAgain) {
    new_board(9);
    reset_move_reasons();
    const PointList moves = points_at("A1 B1 C1 D1 E1");
    const float base[] = {5.000F, 5.004F, 4.970F, 4.995F, 4.000F};
    raise_randomness_weight(at("C1"), 5);
    for (int k = 0; k < moves.size(); ++k) {
        move_candidate& candidate = candidate_moves[moves[k]];
        // The final value already contains one drawn random term. The chances expected below
        // depend on the base and the range alone, whatever number was drawn here.
        candidate.final_value = base[k] + candidate.random_number * candidate.random_term_range();
    }

    constexpr int DRAWS = 100000;
    std::mt19937 generator(1);
    std::uniform_real_distribution<double> uniform;
    PointMap<int> wins{};
    for (int draw = 0; draw < DRAWS; ++draw) {
        // The starting pair has value 0, and each base is at least 4, so the first move replaces
        // it.
        std::pair<double, Point> best{};
        for (int k = 0; k < moves.size(); ++k) {
            const double range = candidate_moves[moves[k]].random_term_range();
            best = std::max(best, {base[k] + uniform(generator) * range, moves[k]});
        }
        ++wins[best.second];
    }

    const PointMap<float> probabilities = compute_move_probabilities();
    // With 100000 draws the standard error of a share is at most about 0.0016, so 0.006 leaves
    // room for chance. The loop covers the whole board, so points without a value must come out
    // close to 0.
    for (Point pos : board_points()) EXPECT_NEAR(probabilities[pos], 1.0 * wins[pos] / DRAWS, 0.006);
}

TEST(MoveProbabilities, AWholeBoardOfEqualMovesSharesEvenly) {
    new_board(19);
    reset_move_reasons();
    // Assigning a whole candidate puts the other fields back to their defaults, so the points do
    // not differ by an earlier random number or weight. With 361 equal moves, far more than
    // best_moves holds, each share is about 0.00277.
    for (Point pos : board_points()) candidate_moves[pos] = {.final_value = 1};
    const PointMap<float> probabilities = compute_move_probabilities();
    EXPECT_NEAR(probabilities[at("K10")], 1.0 / 361, 1e-6);
    EXPECT_NEAR(std::accumulate(probabilities.begin(), probabilities.end(), 0.0), 1, 1e-4);
}

}  // namespace
}  // namespace zorvik
