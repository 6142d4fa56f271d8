// The patterns for games that no professional plays: mirror Go, and an opponent with no living stone.
#include <gtest/gtest.h>

#include "engine/board/scoped_value.h"
#include "engine/movegen/genmove.h"
#include "engine/reading/board_scans.h"
#include "engine/reasons/store.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

/// The value that the patterns guarantee `color` for a move at `vertex`.
float guaranteed_value(Color color, std::string_view vertex) {
    // The move that is chosen does not matter here; the call is made for the values it leaves in
    // candidate_moves.
    plain_genmove(color);
    return candidate_moves[at(vertex)].min_value;
}

// Black opens in the center and then answers each of White's six moves with its mirror image, as
// L11 answers C3. White is to move.
TEST(SpecialOpenings, WhiteCapturesTheCenterStoneOfABlackWhoKeepsMirroring) {
    new_board(13);
    play_moves("G7 C3 L11 C4 L10 D3 K11 L3 C11 L4 C10 K3 D11");
    {
        const ScopedValue enough_to_win(komi, 0.5F);
        EXPECT_LT(guaranteed_value(WHITE, "G8"), 30);
    }

    const ScopedValue no_komi(komi, 0.0F);
    for (int step = 0; step < 8; ++step) {
        const Point move = plain_genmove(WHITE);
        commit_move(move, WHITE);
        // Black mirrors only while the center stone stands; after its capture White plays the
        // remaining steps unanswered.
        if (board[at("G7")] == BLACK) commit_move(mirror_point(move), BLACK);
    }
    EXPECT_EQ(board[at("G7")], EMPTY);
}

TEST(SpecialOpenings, HandicapStonesSpreadOutOnlyWhileUnopposed) {
    new_board(19);
    place_stones(BLACK, "D4 D10 D16 K4 K10 K16 Q4 Q10 Q16");
    EXPECT_EQ(guaranteed_value(BLACK, "G10"), 40);

    // The white stone joins the same board, so it alone accounts for the lower value.
    place_stones(WHITE, "R6");
    EXPECT_LT(guaranteed_value(BLACK, "G10"), 40);
}

TEST(SpecialOpenings, CutsAreMendedOnceEveryOpponentStoneIsDead) {
    set_up_board(R"(. . X . . . X . .
                    . . X . . . X . .
                    X X X X . X X X X
                    . . X . . . X . .
                    . . X . . . X . .
                    . . X X . X X . .
                    . . X . O . X . .
                    . . X . . . X . .
                    . . X X . X X . .)");
    // E4 is the gap between D4 and F4, next to the lone white stone at E3.
    EXPECT_GE(guaranteed_value(BLACK, "E4"), 3);
}

TEST(SpecialOpenings, OnlyWhiteInvadesAsALastResort) {
    for (const Color invader : {WHITE, BLACK}) {
        new_board(9);
        place_stones(OTHER_COLOR(invader), "D4 D6 F4 F6");
        // Comparing the two truths tests both directions: White must be guaranteed at least 5, and
        // Black must get less in the same position with colors swapped.
        EXPECT_EQ(guaranteed_value(invader, "C3") >= 5, invader == WHITE);
    }
}

}  // namespace
}  // namespace zorvik
