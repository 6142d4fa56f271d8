#include "engine/life/combinations.h"

#include <gmock/gmock.h>

#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/board/symmetry.h"
#include "engine/life/combinations/moves.h"
#include "engine/life/combinations/targets.h"
#include "engine/movegen/examine.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/store.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

/// Neither pair of white stones can be captured, but the atari at a forces b, and then c is a double atari.
constexpr const char* ATARI_THEN_DOUBLE_ATARI = R"(. . X O . . . . .
                                                   . . X O . . . . .
                                                   . . X O O O O . .
                                                   . X X . . . O . .
                                                   . X O O c . O . .
                                                   . X X X b . O . .
                                                   . . X O O a O . .
                                                   . . X X X X O . .
                                                   . . . . . X O . .)";

void examine_anew() {
    engine_reset();
    examine_position(STAGE_FULL);
}

TEST(Combinations, AreFoundInEveryOrientationForEitherColor) {
    for (int symmetry = 0; symmetry < NUM_SYMMETRIES; ++symmetry) {
        const Color attacker = symmetry % 2 == 0 ? BLACK : WHITE;
        const auto image = [symmetry](Point pos) { return rotate_coordinates(pos, board_size, symmetry); };
        set_up_board(ATARI_THEN_DOUBLE_ATARI);
        const Point first_atari = image(marked('a'));
        transform_position(symmetry, attacker == WHITE);
        examine_anew();
        ASSERT_EQ(attack(image(at("C5"))), FAILS);
        ASSERT_EQ(attack(image(at("D3"))), FAILS);

        Point move = NO_MOVE;
        EXPECT_GE(atari_atari(attacker, &move), 2 * 2);
        EXPECT_EQ(move, first_atari);
        EXPECT_EQ(atari_atari(OTHER_COLOR(attacker), &move), 0);
        EXPECT_EQ(move, NO_MOVE);
    }
}

/// A string is worth two points a stone and a point for each point of White's moyo on or beside its
/// liberties: C5 and D5 are worth 7 with E5, E6 and F5; D3 and E3 are worth 6 with E5 and F4, and they
/// are what the combination takes.
TEST(Combinations, AreWorthTheStonesTheyTakeAndTheMoyoThatTheseOpen) {
    analyze_diagram(ATARI_THEN_DOUBLE_ATARI);
    choose_combination_targets(BLACK);
    EXPECT_EQ(string_aa_value(at("C5")), 7);
    EXPECT_EQ(string_aa_value(at("D3")), 6);
    EXPECT_EQ(atari_atari(BLACK), 6);

    // The reasons on both sides carry that size.
    combination_attack_search(BLACK);
    EXPECT_TRUE(move_reason_known(marked('a'), REASON_COMBINATION_ATTACK, 6));
    combination_attack_search(WHITE);
    EXPECT_TRUE(move_reason_known(marked('a'), REASON_COMBINATION_DEFEND, 6));
}

TEST(Combinations, AreGoneAfterEachOfTheirDefenses) {
    analyze_diagram(ATARI_THEN_DOUBLE_ATARI);
    PointMarks defenses;
    ASSERT_GT(atari_atari(BLACK, nullptr, &defenses), 0);
    EXPECT_NE(defenses[marked('a')], 0);

    for (Point pos : board_points()) {
        if (defenses[pos] == 0) continue;
        const SavedGame game;
        commit_move(pos, WHITE);
        examine_anew();
        EXPECT_EQ(atari_atari(BLACK), 0) << vertices_of({pos});
    }
}

TEST(Combinations, GiveBothSidesAReasonUnlessTheSearchIsTooShallow) {
    analyze_diagram(ATARI_THEN_DOUBLE_ATARI);
    combination_attack_search(BLACK);
    EXPECT_TRUE(move_reason_known(marked('a'), REASON_COMBINATION_ATTACK, ANY_TARGET));
    combination_attack_search(WHITE);
    EXPECT_TRUE(move_reason_known(marked('a'), REASON_COMBINATION_DEFEND, ANY_TARGET));

    {
        const ScopedValue just_deep_enough(aa_depth, 2);
        Point move = NO_MOVE;
        EXPECT_GT(atari_atari(BLACK, &move), 0);
        EXPECT_EQ(move, marked('a'));
    }
    const ScopedValue shallow(aa_depth, 1);
    EXPECT_EQ(atari_atari(BLACK), 0);
}

/// After a threat and its answer the next threat is looked for near the threat: among the opponent stones
/// up to five steps off, the move itself being one, each empty point one more, and a string one more for each
/// liberty that it has beyond three.
TEST(Combinations, LookForTheNextThreatWithinFiveStepsOfTheLast) {
    const struct {
        const char* idea;
        const char* white;
        bool in_goal;
    } cases[] = {
        {"a lone stone four points off", "K14", true},
        {"a lone stone five points off", "K15", false},
        {"two stones with six liberties two points off", "K12 K13", true},
        {"two stones with six liberties three points off", "K13 K14", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        new_board(19);
        place_stones(BLACK, "K10");
        place_stones(WHITE, c.white);
        const PointMarks goal = aa_goal_near_move(nullptr, at("K10"), BLACK);
        for (Point stone : points_at(c.white)) EXPECT_EQ(goal[stone] != 0, c.in_goal) << vertices_of({stone});
    }
}

TEST(Combinations, TellTheirThreatsWhenCombinationsAreDebugged) {
    analyze_diagram(ATARI_THEN_DOUBLE_ATARI);
    const auto trace_of_search = [](int level, int flags) {
        const ScopedValue trace(trace_level, level);
        const ScopedValue debug(debug_flags, flags);
        testing::internal::CaptureStderr();
        atari_atari(BLACK);
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_THAT(trace_of_search(0, DEBUG_ATARI_ATARI), testing::HasSubstr("aa_attack pattern A"));
    EXPECT_THAT(trace_of_search(1, 0), testing::Not(testing::HasSubstr("aa_attack pattern")));
}

TEST(Combinations, AMoveThatInvitesOneIsUnsafe) {
    set_up_board(ATARI_THEN_DOUBLE_ATARI);
    const Point self_damage = at("D3");
    remove_setup_stone(self_damage);
    examine_anew();

    const PointMarks nothing_saved{};
    Point repair = NO_MOVE;
    const auto is_safe = [&](Point move, int min_size) {
        return aa_confirm_safety(WHITE, move, &repair, min_size, nothing_saved, nothing_saved);
    };
    EXPECT_TRUE(is_safe(at("H8"), 0));
    EXPECT_EQ(repair, NO_MOVE);
    EXPECT_FALSE(is_safe(self_damage, 0));
    EXPECT_NE(repair, NO_MOVE);
    EXPECT_TRUE(is_safe(self_damage, 50));

    const ScopedValue shallow(aa_depth, 1);
    EXPECT_EQ(combination_risk_of_move(WHITE, self_damage, &repair, nullptr), 0);
    EXPECT_EQ(repair, NO_MOVE);
}

/// The atari and double atari from above, but Black's atari at a would now be a lone stone with two
/// liberties, x and y. White defends by taking either of them first, for then a stone at a could be captured
/// at once.
TEST(Combinations, CanBeDefendedAtTheLibertiesOfAThreatWithTwo) {
    analyze_diagram(R"(. . X O . . . . .
                       . . X O . . . . .
                       . . X O O O O . .
                       . X X . . . O . .
                       . X O O c . O . .
                       . X X X b y O . .
                       . . X O O a O . .
                       . . X X X x O . .
                       . . . . . . O . .)");
    PointMarks defenses;
    ASSERT_GT(atari_atari(BLACK, nullptr, &defenses), 0);
    for (char liberty : {'x', 'y'}) {
        SCOPED_TRACE(liberty);
        EXPECT_NE(defenses[marked(liberty)], 0);
        const SavedGame game;
        commit_move(marked(liberty), WHITE);
        examine_anew();
        EXPECT_EQ(atari_atari(BLACK), 0);
    }
}

}  // namespace
}  // namespace zorvik
