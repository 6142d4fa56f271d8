/*
 * Checks how a move's value is put together and which weights go into it. Most tests write a
 * candidate's parts straight into the shared table, call value_single_move() and compare the
 * returned value, some of them also the ko value that the call leaves in the candidate.
 * connection_value() is tested on its own and then through its effect on the total. The last tests
 * change the global weights, which are restored afterwards.
 */
#include "engine/movegen/valuation/single_move.h"

#include <gtest/gtest.h>

#include "engine/analysis/influence.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/valuation/weights.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/store.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

// Passed as the value of a pure threat. The threat cases below come out at 0.37 and 0.185, both
// beneath it.
constexpr float PURE_THREAT = 0.4F;

// A move without reasons is not estimated, so the parts of its value can be given by hand.
TEST(SingleMove, PutsTheValueTogetherFromItsParts) {
    // What a follow-up adds to the value is taken from the ko value: in "sente" 0.55 moves over,
    // giving 0.5 + 0.55 = 1.05 and 10 - 0.55 = 9.45. Secondary value counts for a twentieth, 1 + 2
    // + 4 / 20 = 3.2. Shape multiplies by powers of 1.05, but on the first 15 points alone. A
    // minimum of 10 still gains 3 / 200 from the territory beneath it, while one of 30 stays
    // exact.
    const struct {
        const char* name;
        move_candidate parts;
        float value;
        float ko_value;
    } cases[] = {
        {"nothing to gain", {.secondary_value = 9, .followup_value = 3, .reverse_followup_value = 5}, 0, 6},
        {"too small for sente",
         {.territorial_value = 0.4F, .followup_value = 3, .reverse_followup_value = 5},
         0.4F,
         8},
        {"sente", {.territorial_value = 0.5F, .followup_value = 10}, 1.05F, 9.45F},
        {"reverse sente", {.territorial_value = 2, .reverse_followup_value = 10}, 4, 8},
        {"small followup",
         {.territorial_value = 6, .followup_value = 1, .influence_followup_value = 3},
         8,
         2},
        {"secondary", {.territorial_value = 1, .strategical_value = 2, .secondary_value = 4}, 3.2F, 0},
        {"good shape",
         {.territorial_value = 10, .max_positive_shape = 2, .positive_shape_count = 1},
         11.025F,
         0},
        {"shape of a large move",
         {.territorial_value = 20, .max_positive_shape = 2, .positive_shape_count = 1},
         15 * 1.1025F + 5,
         0},
        {"divided opinions",
         {.territorial_value = 10,
          .max_positive_shape = 2,
          .max_negative_shape = 4,
          .positive_shape_count = 3,
          .negative_shape_count = 2},
         10 / 1.05F,
         0},
        {"minimum", {.territorial_value = 3, .min_value = 10}, 10.015F, 0},
        {"urgent minimum", {.territorial_value = 3, .min_value = 30}, 30, 0},
        {"maximum", {.territorial_value = 3, .max_value = 2}, 2, 0},
        {"minimum above maximum", {.territorial_value = 3, .min_value = 10, .max_value = 2}, 10, 0},
        {"pure threat",
         {.territorial_value = 0.1F, .followup_value = 2, .worthwhile_threat = true},
         0.37F,
         2},
        {"small threat",
         {.territorial_value = 0.1F, .followup_value = 0.4F, .worthwhile_threat = true},
         0.185F,
         0.4F},
    };
    analyze_diagram("X . . . . . O", 9);
    const Point move = at("E5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole candidate is replaced, so parts that a case does not name have their defaults
        // and nothing is left from the case before.
        candidate_moves[move] = c.parts;
        EXPECT_NEAR(value_single_move(move, BLACK, PURE_THREAT, 0, false), c.value, 1e-4);
        EXPECT_NEAR(candidate_moves[move].additional_ko_value, c.ko_value, 1e-4);
    }

    // Being antisuji outweighs even a minimum value: the result is 0 and not 20.
    set_minimum_move_value(move, 20);
    add_antisuji_move(move);
    EXPECT_EQ(value_single_move(move, BLACK, PURE_THREAT, 0, false), 0);
}

TEST(SingleMove, FavoursMovesThatAddLibertiesOrTakeThem) {
    analyze_diagram(R"(. . . . . . . . .
                       . X X a . . X . .
                       . . . . . X O c .
                       . . . . . . X . .
                       X b X . . . . . .
                       . . . . . . . d X)",
                    9);
    EXPECT_EQ(connection_value(marked('a'), BLACK, true), 0);
    // b joins the black stones on either side of it, while a merely extends a string and earns
    // nothing. c captures the white stone at G4, which counts half as much when the last argument
    // is false.
    EXPECT_EQ(connection_value(marked('b'), BLACK, true), 4);
    EXPECT_EQ(connection_value(marked('c'), BLACK, true), 2);
    EXPECT_EQ(connection_value(marked('c'), BLACK, false), 1);

    // Three for Black, who gains a liberty, and one for the liberty that White could take.
    const Point move = marked('d');
    // The count of four becomes the exponent of 1.02, an increase of about 8.24 percent. It
    // applies to the value held between 1 and 5: a move worth 0.2 gains 0.082, as if it were worth
    // 1, and one worth 8 gains 0.412, as if it were worth 5.
    const float factor = 1.02F * 1.02F * 1.02F * 1.02F - 1;
    for (const auto& [value, stake] : {std::pair{0.2F, 1.0F}, {3.0F, 3.0F}, {8.0F, 5.0F}}) {
        candidate_moves[move] = {.territorial_value = value};
        EXPECT_NEAR(value_single_move(move, BLACK, 0, 0, false), value + factor * stake, 1e-4);
    }
}

TEST(SingleMove, PrefersADameThatConnects) {
    analyze_diagram(R"(. . . X . .
                       . . X . . .
                       . . . . . .
                       . . . . . .)",
                    9);
    const Point move = at("G7");
    for (const auto& [value, raised] : {std::pair{0.1F, 0.2F}, {0.25F, 0.3F}, {0.35F, 0.35F}}) {
        // This move gets a reason and is therefore estimated, so its territory is fixed through
        // equal lower and upper bounds. The connection is filed anew in each round, after the
        // candidate has been replaced.
        candidate_moves[move] = {.min_territorial_value = value, .max_territorial_value = value};
        add_connection_move(move, at("C3"), at("D4"));
        // The bonus is 0.1 but does not lift the value above 0.3: 0.1 becomes 0.2, 0.25 stops at
        // 0.3, and 0.35 is left alone.
        EXPECT_NEAR(value_single_move(move, BLACK, 0, 0, false), raised, 1e-4);
    }
}

TEST(SingleMove, CountsEveryStringThatAnAtariWouldRescue) {
    // At a the white stone in atari holds one black string in atari; at d Black joins two strings in
    // atari by capturing, which is worth more than the count allows.
    analyze_diagram(R"(. . . . O X O . .
                       O X . O X O X O .
                       X O X O X d X O .
                       . a . . O . O . .)",
                    9);
    EXPECT_EQ(connection_value(marked('a'), BLACK, true), 3);
    EXPECT_EQ(connection_value(marked('a'), BLACK, false), 1);
    // For comparison, b in the earlier diagram joins two strings that are not in atari and gets 4.
    EXPECT_EQ(connection_value(marked('d'), BLACK, true), 6);
}

TEST(SingleMove, WeighsOnlyWhatTheFollowupAdds) {
    analyze_diagram("X . . . . . O", 9);
    const Point move = at("E5");
    // At full weight this follow-up adds 0.55, as in the "sente" case. The weight must scale that
    // addition and not the total: 0.5 + 0.341 = 0.841, with 9.659 left as ko value.
    const ScopedValue restore(valuation_weights, weight_set{.followup_weight = 0.62F});
    candidate_moves[move] = {.territorial_value = 0.5F, .followup_value = 10};
    EXPECT_NEAR(value_single_move(move, BLACK, 0, 0, false), 0.5F + 0.62F * 0.55F, 1e-4);
    EXPECT_NEAR(candidate_moves[move].additional_ko_value, 10 - 0.62F * 0.55F, 1e-4);
}

TEST(Weights, FollowTheGameOnlyInTheCosmicStyle) {
    // The rows lie close to the borders between the styles. With a status of 0.9, scores of 15 and
    // 16 fall on different sides; at a score of 20, so do 0.65 and 0.68. The low invasion malus of
    // 0.2 appears at a score of -30 with status 0.8, but no longer with 0.75. A status of 0.1
    // gives the neutral weights even in the cosmic style.
    const struct {
        bool cosmic;
        float status;
        float score;
        float territory;
        float invasion_malus;
    } cases[] = {
        {false, 0.9F, 30, 1, 1},        {true, 0.1F, 30, 1, 1},      {true, 0.9F, 16, 0.95F, 1.3F},
        {true, 0.68F, 20, 0.95F, 1.3F}, {true, 0.65F, 20, 1.4F, 2},  {true, 0.9F, 15, 1.4F, 2},
        {true, 0.8F, -30, 1.4F, 0.2F},  {true, 0.75F, -30, 1.4F, 2},
    };
    // set_valuation_weights() writes to the global weights, so they are put back when the test
    // ends. Within the loop each call starts from what the row before has left.
    const ScopedValue restore(valuation_weights, weight_set{});
    for (const auto& c : cases) {
        const ScopedValue style(cosmic_mode, c.cosmic);
        set_valuation_weights(BLACK, c.score, c.status);
        EXPECT_EQ(valuation_weights.territorial_weight, c.territory) << c.status << ' ' << c.score;
        EXPECT_EQ(valuation_weights.invasion_malus_weight, c.invasion_malus) << c.status << ' ' << c.score;
    }
}

}  // namespace
}  // namespace zorvik
