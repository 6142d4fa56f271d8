/*
 * Checks how a ko is recognised, when it may be retaken, and how KomasterMove updates komaster and
 * kom_pos as kos are taken in reading. Tried moves are objects that take themselves back when they
 * go out of scope, so a sequence is built by declaring them one after another and unwinds in
 * reverse order. A refused move converts to false.
 */
#include <gtest/gtest.h>

#include "engine/board/hash.h"
#include "engine/board/move_stack.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// Two kos, at a and b, of which Black has just taken the first.
void set_up_two_kos() {
    set_up_board(R"(
        . X O . . . X O .
        X O a O . X O b O
        . X O . . . X O .)");
    // Black at C2 takes B2, so B2 is now the ko point that White may not retake at once. The
    // second ko, where H2 would take G2, is still untouched.
    commit_move(marked('a'), BLACK);
}

TEST(Ko, ARetakeNeedsAThreatAndMakesTheKomaster) {
    set_up_two_kos();
    const hash_value before = position_hash;
    EXPECT_TRUE(point_is_ko(at("B2")) && point_is_ko(marked('a')));
    // The last argument allows a ko to be retaken as if after a threat. Without it the retake is
    // refused; with it the move succeeds and is marked as a conditional ko.
    EXPECT_FALSE(KomasterMove(at("B2"), WHITE, "test", NO_MOVE, false));
    {
        const KomasterMove retake(at("B2"), WHITE, "test", NO_MOVE, true);
        ASSERT_TRUE(retake && retake.is_conditional_ko());
        EXPECT_EQ(komaster, WHITE);
        // The ko is remembered by the point where the captured stone stood, which is where Black
        // would have to play to take it back.
        EXPECT_EQ(kom_pos, marked('a'));
        EXPECT_FALSE(KomasterMove(marked('a'), BLACK, "test", NO_MOVE, true)) << "the komaster wins his ko";

        // Black may still take the second ko as compensation. That turns komaster to GRAY_WHITE,
        // under which White's retake at G2 is refused even with a threat.
        const KomasterMove other_ko(marked('b'), BLACK, "test", NO_MOVE, true);
        ASSERT_TRUE(other_ko);
        EXPECT_EQ(komaster, GRAY_WHITE);
        EXPECT_FALSE(KomasterMove(at("G2"), WHITE, "test", NO_MOVE, true)) << "no more kos for either side";

        const KomasterMove fill(marked('a'), WHITE, "test", NO_MOVE, true);
        const KomasterMove elsewhere(at("E5"), BLACK, "test", NO_MOVE, true);
        EXPECT_EQ(komaster, EMPTY);
    }
    EXPECT_EQ(position_hash, before);
}

TEST(Ko, AKoTakenWhileAnotherIsPendingIsWeakUntilTheNextPlainMove) {
    set_up_two_kos();
    const KomasterMove second(marked('b'), BLACK, "test", NO_MOVE, false);
    EXPECT_EQ(komaster, WEAK_KO);
    // B2 belongs to the older of the two kos, so even a threat does not open it. G2, the newer
    // one, can be retaken, as the last test shows.
    EXPECT_FALSE(KomasterMove(at("B2"), WHITE, "test", NO_MOVE, true));
    EXPECT_TRUE(KomasterMove(at("E5"), WHITE, "test", NO_MOVE, true));
    EXPECT_EQ(komaster, EMPTY);
}

TEST(Ko, OnlyALoneStoneThatTakesOneStoneAndKeepsOneLibertyMakesAKo) {
    struct capture {
        const char* name;
        const char* diagram;  ///< Black plays at *.
        const char* ko;       ///< The point that White may not retake at once; empty for none.
    };
    // The last three cases each break one condition. Two stones are taken; or D2 stays empty as a
    // second liberty; or the new stone at C2 joins C1, B1, A1 and A2, so that White's retake would
    // capture five stones and not one.
    const capture cases[] = {
        {"a ko", R"(
            . X O .
            X O * O
            . X O .)",
         "B2"},
        {"a ko on the edge", R"(
            . . .
            X O .
            O * O
            X O .
            . . .)",
         "A3"},
        {"two stones taken", R"(
            . X X O .
            X O O * O
            . X X O .)",
         ""},
        {"the stone keeps a liberty of its own", R"(
            . X O .
            X O * .
            . X O .)",
         ""},
        {"the stone joins a friend", R"(
            O X O .
            X O * O
            X X X O)",
         ""},
    };
    for (const auto& [name, diagram, ko] : cases) {
        SCOPED_TRACE(name);
        set_up_board(diagram, 5);
        const Point move = marked('*');
        const Point expected = *ko != '\0' ? at(ko) : NO_MOVE;
        Point captured = NO_MOVE;
        // Both questions are asked before the move is played, while the point is still empty. The
        // captured point is compared later, and only for a real ko.
        EXPECT_EQ(move_is_ko_capture(move, BLACK, &captured), expected != NO_MOVE);
        EXPECT_EQ(point_is_ko(move), expected != NO_MOVE);

        commit_move(move, BLACK);
        EXPECT_EQ(ko_point, expected);
        if (expected == NO_MOVE) continue;
        EXPECT_EQ(captured, expected);
        EXPECT_TRUE(point_is_ko(move)) << "the capturing stone can be taken back";
        EXPECT_FALSE(is_legal(expected, WHITE));
        // A plain tried move obeys the ko rule. TriedMove::ko plays the same point as if a threat
        // had been answered in between.
        EXPECT_FALSE(TriedMove(expected, WHITE, "test"));
        EXPECT_TRUE(TriedMove::ko(expected, WHITE, "test"));
        EXPECT_TRUE(is_legal(expected, BLACK)) << "only the retake is forbidden";
    }
}

TEST(Ko, UnderAWeakKoTheLatestKoCanStillBeRetakenAfterAThreat) {
    set_up_two_kos();
    const KomasterMove second(marked('b'), BLACK, "test", NO_MOVE, false);
    ASSERT_EQ(komaster, WEAK_KO);
    const KomasterMove retake(at("G2"), WHITE, "test", NO_MOVE, true);
    ASSERT_TRUE(retake && retake.is_conditional_ko());
    EXPECT_EQ(komaster, WHITE);
    EXPECT_EQ(kom_pos, marked('b'));
}

}  // namespace
}  // namespace zorvik
