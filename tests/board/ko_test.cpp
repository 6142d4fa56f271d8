#include <gtest/gtest.h>

#include "engine/board/hash.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// Two kos, at a and b, of which Black has just taken the first.
void set_up_two_kos() {
    set_up_board(R"(
        . X O . . . X O .
        X O a O . X O b O
        . X O . . . X O .)");
    commit_move(marked('a'), BLACK);
}

TEST(Ko, ARetakeNeedsAThreatAndMakesTheKomaster) {
    set_up_two_kos();
    const hash_value before = position_hash;
    EXPECT_TRUE(point_is_ko(at("B2")) && point_is_ko(marked('a')));
    EXPECT_FALSE(KomasterMove(at("B2"), WHITE, "test", NO_MOVE, false));
    {
        const KomasterMove retake(at("B2"), WHITE, "test", NO_MOVE, true);
        ASSERT_TRUE(retake && retake.is_conditional_ko());
        EXPECT_EQ(komaster, WHITE);
        EXPECT_EQ(kom_pos, marked('a'));
        EXPECT_FALSE(KomasterMove(marked('a'), BLACK, "test", NO_MOVE, true)) << "the komaster wins his ko";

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
    EXPECT_FALSE(KomasterMove(at("B2"), WHITE, "test", NO_MOVE, true));
    EXPECT_TRUE(KomasterMove(at("E5"), WHITE, "test", NO_MOVE, true));
    EXPECT_EQ(komaster, EMPTY);
}

}  // namespace
}  // namespace zorvik
