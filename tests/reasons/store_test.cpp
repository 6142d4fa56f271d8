/*
 * Move reasons are added to a small analyzed position and read back through the queries, the
 * saved-stone marks and the printed list. Reasons refer to worms and dragons, so a diagram must be
 * analyzed before the first one is added, and any stone of a worm may name it. The tests also
 * cover what the store turns away: duplicates, meaningless pairs, full tables and points outside
 * the search mask.
 */
#include "engine/reasons/store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/board/scoped_value.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"
#include "engine/reasons/saved_stones.h"
#include "engine/reasons/search_mask.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

std::string marked_vertices(const PointMarks& marks) {
    PointList points;
    for (Point pos : board_points()) {
        if (marks[pos]) points.push_back(pos);
    }
    return vertices_of(points);
}

int reason_count(std::string_view vertex) { return candidate_moves[at(vertex)].reasons.size(); }

/// Black has one dragon of three worms. Of White's stones, the one at J1 cannot be saved.
class Store : public testing::Test {
    // The three black worms are D2, E3 with F3, and the four stones around G2. The assertion
    // guards what the tests of saved stones rely on, that saving one worm of the dragon is not the
    // same as saving all.
    void SetUp() override {
        analyze_diagram(R"(. . O O . . O . .
                           . . . . . . . . .
                           . . . . . . . . .
                           . . . . X X . . .
                           . . . X . . X X X
                           . . . . . . X . O)",
                        9);
        ASSERT_TRUE(is_same_dragon(at("D2"), at("H2")));
    }
};

TEST_F(Store, KeepsOneReasonForEachKindAndTarget) {
    const Point move = at("E5");
    add_attack_threat_move(move, at("C6"));
    add_attack_threat_move(move, at("D6"));
    add_attack_threat_move(move, at("G6"));
    add_attack_move(move, at("D6"), KO_B);
    add_attack_move(move, at("G6"), GAIN);
    // C6 and D6 belong to one worm, so the three threats make two reasons. The attack with KO_B is
    // the third, of another kind, and the one with GAIN is not stored as an attack.
    EXPECT_EQ(reason_count("E5"), 3);
    EXPECT_EQ(vertices_of(get_attack_threats(move, 10)), "C6 G6");
    EXPECT_EQ(vertices_of(get_attack_threats(move, 1)), "C6");
    EXPECT_EQ(tactical_attack_code_of_move(move, at("C6")), KO_B);
    EXPECT_EQ(tactical_attack_code_of_move(move, at("G6")), FAILS);

    // A better code replaces the one stored for the same worm. Removing the threat by D6 removes
    // the one that was added through C6.
    add_attack_move(move, at("C6"), WIN);
    remove_attack_threat_move(move, at("D6"));
    EXPECT_EQ(tactical_attack_code_of_move(move, at("C6")), WIN);
    EXPECT_EQ(vertices_of(get_attack_threats(move, 10)), "G6");
}

TEST_F(Store, RefusesPairsThatMeanNothing) {
    const Point move = at("E5");
    // C6 and D6 are already one worm, J1 cannot be saved anyway, and a stone paired with itself
    // offers no choice.
    add_cut_move(move, at("C6"), at("D6"));
    add_cut_move(move, at("C6"), at("J1"));
    add_either_move(move, at("C6"), at("C6"));
    add_either_move(move, at("C6"), at("J1"));
    add_all_move(move, at("D2"), at("D2"));
    EXPECT_EQ(reason_count("E5"), 0);

    add_cut_move(move, at("C6"), at("G6"));
    // The same pair as above, in reverse order and with D6 standing for C6, so no second reason
    // appears.
    add_cut_move(move, at("G6"), at("D6"));
    EXPECT_EQ(reason_count("E5"), 1);
}

TEST_F(Store, DropsWhatFindsNoRoom) {
    // Each new pair gets the next free index, so these loops fill both tables exactly. The either
    // and cut moves below then find no slot for their targets and leave no reason at all, while
    // the semeai loop runs once more than there is room.
    for (int k = 0; k < MAX_TARGET_PAIRS; ++k) ASSERT_EQ(find_target_pair(k, k), k);
    for (int k = 0; k < MAX_CONNECTION_PAIRS; ++k) ASSERT_EQ(find_connection(k, k), k);
    for (int k = 0; k <= MAX_POTENTIAL_SEMEAIS; ++k)
        add_potential_semeai_attack(at("A9"), at("C6"), at("D2"));
    add_either_move(at("E5"), at("C6"), at("G6"));
    add_cut_move(at("E5"), at("C6"), at("G6"));
    EXPECT_EQ(reason_count("E5"), 0);
    EXPECT_EQ(reason_count("A9"), MAX_POTENTIAL_SEMEAIS);

    // The tables are full by now and must be emptied before the limits on the reasons themselves
    // can be tested.
    reset_move_reasons();
    const PointList moves = points_at("A9 B9 C9 D9 E9 F9 G9 H9 J9");
    for (Point move : moves) {
        for (int size = 0; size < 2 * MAX_REASONS_PER_MOVE; ++size) add_combination_attack_move(move, size);
    }
    EXPECT_EQ(reason_count("A9"), MAX_REASONS_PER_MOVE);
    // The first eight moves use up their full share and J9, the last, gets what remains of the
    // total. Were the limits 100 for a move and 850 in all, it would keep 50.
    EXPECT_EQ(reason_count("J9"), MAX_MOVE_REASONS - 8 * MAX_REASONS_PER_MOVE);
}

TEST_F(Store, ReplacementsLeadStraightToTheMoveToPlay) {
    add_replacement_move(at("A9"), at("B9"));
    add_replacement_move(at("B9"), at("C9"));
    add_replacement_move(at("D9"), at("A9"));
    add_replacement_move(at("A9"), at("J9"));  // Replaced already.
    add_replacement_move(at("C9"), at("A9"));  // A cycle.
    add_replacement_move(at("E9"), at("E9"));  // The shortest cycle.
    add_replacement_move(at("F9"), at("C6"));  // Occupied.

    // A9 led to B9 until B9 was replaced too, and then had to be redirected to C9. D9 was sent to
    // A9 but is stored with C9 as well, so one lookup always gives the final move.
    for (Point pos : points_at("A9 B9 D9")) EXPECT_EQ(replacement_map[pos], at("C9"));
    for (Point pos : points_at("C9 E9 F9")) EXPECT_EQ(replacement_map[pos], NO_MOVE);
}

TEST_F(Store, KeepsTheStrongestOpinionOnAValue) {
    const Point move = at("E5");
    for (float shape : {-3.0F, -1.0F, 0.0F, 2.0F}) add_shape_value(move, shape);
    set_maximum_move_value(move, 4);
    set_maximum_move_value(move, 9);
    EXPECT_TRUE(set_minimum_move_value(move, 2));
    EXPECT_FALSE(set_minimum_move_value(move, 2));

    // The worst negative shape is kept as a positive size, 3 for -3, and a shape of 0 counts on
    // neither side. The lower of two maximum values stays, and raising the minimum reports true
    // only if it changes something.
    const move_candidate& candidate = candidate_moves[move];
    EXPECT_EQ(candidate.max_negative_shape, 3);
    EXPECT_EQ(candidate.negative_shape_count, 2);
    EXPECT_EQ(candidate.positive_shape_count, 1);
    EXPECT_EQ(candidate.max_value, 4);
}

TEST_F(Store, KnowsWhichStonesAMoveSaves) {
    add_loss_move(at("E5"), at("D2"), at("F3"));
    add_owl_defense_move(at("F5"), at("D2"), WIN);
    add_owl_defense_move(at("G5"), at("D2"), KO_A);
    // The loss move saves the dragon of D2 but gives up F3, so E3 and F3 are missing here, while
    // the winning owl defense saves all three worms. A defense that depends on a ko marks nothing
    // as saved.
    EXPECT_EQ(marked_vertices(get_saved_worms(at("E5"))), "D2 G2 H2 J2 G1");
    EXPECT_EQ(marked_vertices(get_saved_dragons(at("F5"))), "E3 F3 D2 G2 H2 J2 G1");
    EXPECT_EQ(marked_vertices(get_saved_dragons(at("G5"))), "");

    // Only with the dragon in danger does it matter whether a move saves it: G5 leaves D2 lost, F5
    // turns it into an owl-saved stone.
    change_dragon_status(at("D2"), CRITICAL);
    const PointMarks none{};
    EXPECT_EQ(mark_safe_stones(BLACK, at("G5"), none, none)[at("D2")], LOST_STONE);
    const PointMarks safe = mark_safe_stones(BLACK, at("F5"), get_saved_dragons(at("F5")), none);
    EXPECT_EQ(safe[at("D2")], OWL_SAVED_STONE);
    EXPECT_EQ(safe[at("J1")], LOST_STONE);
}

TEST_F(Store, ListsTheReasonsColumnByColumn) {
    add_attack_move(at("H1"), at("J1"), KO_A);
    add_combination_attack_move(at("E8"), 4);
    add_potential_semeai_attack(at("E8"), at("C6"), at("D2"));
    add_either_move(at("E5"), at("G6"), at("D6"));
    add_owl_attack_move(at("E5"), at("G6"), at("G6"), GAIN);
    add_owl_uncertain_move(at("E5"), at("G6"));
    // E8 is left out on purpose, as the list ends the reasons of an unsafe move with a line of its
    // own. The potential semeai at E8 gets no line.
    candidate_moves[at("E5")].move_safety = candidate_moves[at("H1")].move_safety = true;
    move_reasons_color = BLACK;

    // The owl reasons name the dragon by its origin, which the analysis chooses, so the expected
    // text takes it from there.
    const std::string origin = vertices_of({dragon[at("G6")].origin});
    EXPECT_EQ(listed_reasons(),
              "Move at E5 either attacks C6 or attacks G6\n"
              "Move at E5 owl-attacks " +
                  origin + " (captures G6)\n" + origin +
                  " found dead but not certainly, E5 attacks it again\n"
                  "Move at E8 captures something\n"
                  "Move at E8 strategically or tactically unsafe\n"
                  "Move at H1 attacks J1 (defenseless) with good ko\n");
    EXPECT_EQ(listed_reasons(at("H1")), "Move at H1 attacks J1 (defenseless) with good ko\n");
}

TEST(SearchMask, ConfinesTheReasonsToItsArea) {
    // The mask functions switch the limit on and nothing here switches it off again. Without this
    // guard later tests would find their reasons refused.
    const ScopedValue restore(limit_search_flag, false);
    new_board(19);
    reset_move_reasons();
    const auto area = [] { return std::ranges::count_if(board_points(), search_mask_allows); };
    EXPECT_EQ(area(), 361);
    search_mask_set_diamond(at("K10"));
    // A diamond of radius 6 has 2 * 6 * 7 + 1 = 85 points. In the corner only a quarter with its
    // two edges remains, 1 + 2 + ... + 7 = 28. D4 is 3 + 3 = 6 steps from A1 and just inside, D5
    // is 7 steps away and outside.
    EXPECT_EQ(area(), 85);
    search_mask_set_diamond(at("A1"));
    EXPECT_EQ(area(), 28);

    add_invasion_move(at("D4"));
    add_invasion_move(at("D5"));
    EXPECT_EQ(reason_count("D4"), 1);
    EXPECT_EQ(reason_count("D5"), 0);

    // Clearing empties the area but leaves the limit in force, so no point is allowed, unlike at
    // the start, where all 361 were.
    search_mask_clear();
    EXPECT_EQ(area(), 0);
}

}  // namespace
}  // namespace zorvik
