/*
 * Checks how the engine judges whether a dragon is enclosed by enemy stones, which hull it draws
 * through them and which hull maps it keeps. analyze() sets up both colours and runs the
 * examination up to the dragons; the tests then query the stored status and map, or have the
 * status computed again for the size of the hull or for a move not yet played. Maps belong to the
 * latest examination, so each query must follow the analyze() for its position.
 */
#include "engine/analysis/surround.h"

#include <gtest/gtest.h>

#include "engine/movegen/examine.h"
#include "engine/records/dragon_data.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

// The reset comes after the stones are placed and before the examination, which therefore starts
// afresh on the finished position.
void analyze(std::string_view black, std::string_view white) {
    new_board(19);
    place_stones(BLACK, black);
    place_stones(WHITE, white);
    engine_reset();
    examine_position(STAGE_DRAGONS_NO_OWL);
}

TEST(Surround, JudgesTheEnclosureOfTheFirstWhiteStone) {
    // A gap is the squared distance between two black stones that follow each other around the
    // dragon. K15 and J10 are 5 and 1 apart, which makes 26 and still surrounds; K15 and H10 make
    // 29, which does so weakly. K16 and P10 make 36 + 25 = 61 and let the dragon out.
    const struct {
        const char* idea;
        const char* black;
        const char* white;
        int status;
    } cases[] = {
        {"no enemy", "", "K10", NOT_SURROUNDED},
        {"four sides", "K13 K7 G10 N10", "K10", SURROUNDED},
        {"wide gaps", "K14 K6 F10 O10", "K10", WEAKLY_SURROUNDED},
        {"gaps of 26", "K15 K5 J10 L10", "K10", SURROUNDED},
        {"gaps of 29", "K15 K5 H10 M10", "K10", WEAKLY_SURROUNDED},
        {"a gap of 61", "K16 K4 F10 P10", "K10", NOT_SURROUNDED},
        {"a gap of 58", "K13 K7 G10 N6", "K10", WEAKLY_SURROUNDED},
        {"open to the north", "K7 G9 N9", "K10", NOT_SURROUNDED},
        {"the edge closes the ring", "G3 K5 N3", "K3", SURROUNDED},
        {"no gap along the first line", "F1 K4 O1", "K1", SURROUNDED},
        {"a gap from the first line", "E1 G6 K6 N6 O1", "K2", WEAKLY_SURROUNDED},
        {"the edge under a second-line stone", "G2 K5 N2", "K2", SURROUNDED},
        {"a stone on the edge under a third-line stone", "G3 K5 N3", "K3 N1", WEAKLY_SURROUNDED},
        {"a stone right under a third-line stone", "G3 K5 N3", "K3 N2", WEAKLY_SURROUNDED},
        {"a jump to a friend outside", "H11 M11 H8 M8", "K10 K12", NOT_SURROUNDED},
        {"seen from K10, the centre of both stones, M11 is last and 45 from F8", "F8 K11 M11 N12", "K10 L10",
         WEAKLY_SURROUNDED},
        {"a peep at the jump", "H11 M11 H8 M8 J11", "K10 K12", SURROUNDED},
        {"no jump along the edge", "G3 K5 L3", "K1 M1", WEAKLY_SURROUNDED},
        {"a stone of the dragon on the ring", "K13 K7 G10 N10", "K10 L11 M12", WEAKLY_SURROUNDED},
        {"a lone stone under a wall", "J11 K11 L11", "K10", NOT_SURROUNDED},
        {"two stones under a wall", "J11 K11 L11 M11", "K10 L10", WEAKLY_SURROUNDED},
        {"a friend in the hull that reaches out", "K13 K7 G10 N10", "K10 L12 M13", NOT_SURROUNDED},
        {"a friend on the ring that touches no stone inside", "K13 K7 G10 N10", "K10 M12", SURROUNDED},
        {"a friend on the ring diagonal to a stone outside", "K13 K7 G10 N10", "K10 M12 N13", SURROUNDED},
        {"a friend on the ring diagonal to a stone inside across a black one", "K13 K7 G10 N10",
         "K10 K12 L13", SURROUNDED},
    };
    for (const auto& c : cases) {
        // The dragon that is judged is that of the first stone in the white list, so the order of
        // that list matters.
        analyze(c.black, c.white);
        EXPECT_EQ(dragon_surround_status(points_at(c.white)[0]), c.status) << c.idea;
    }
}

TEST(Surround, LeavesOutTheStonesBehindTwoOthers) {
    // A stone further than 8 from the lone white stone is left out when two stones that are nearer to
    // both, and to each other, stand in front of it. What is left out no longer widens the hull.
    const struct {
        const char* idea;
        const char* black;
        int status;
        // Number of points in the hull, edges included. In the first case M10 and N10 are kept and
        // the stones from O10 on are dropped: the files from H to N hold 1, 3, 5, 3, 1 and 1
        // points, 14 in all. Distances are squared here too, so M12 is at 8 in the third case,
        // stays, and adds a point.
        int size;
    } cases[] = {
        {"a line running away behind its first two", "K12 H10 K8 M10 N10 O10 P10 Q10", SURROUNDED, 14},
        {"a stone at 9 behind two", "K12 H10 K8 M11 M9 N10", SURROUNDED, 15},
        {"a stone at 8 behind two", "K12 H10 K8 L12 M11 M12 M9 L8", SURROUNDED, 18},
        {"the two in front as far apart as it is from the dragon", "K13 G10 K7 M7 M12 P10 P11 P12",
         SURROUNDED, 35},
        {"one of the two in front as far from it as the dragon", "K13 G10 K7 L7 N9 P10", WEAKLY_SURROUNDED,
         31},
    };
    for (const auto& c : cases) {
        analyze(c.black, "K10");
        int size = 0;
        EXPECT_EQ(compute_surround_status(at("K10"), NO_MOVE, SHOW_NO_SURROUND, &size), c.status) << c.idea;
        EXPECT_EQ(size, c.size) << c.idea;
    }
}

TEST(Surround, FindsTheMoveThatClosesTheHull) {
    analyze("H9 K7 M9", "K10 K11");
    ASSERT_EQ(dragon_surround_status(at("K10")), NOT_SURROUNDED);
    // K13 closes the open north, while K5 stands behind K7 and closes nothing.
    EXPECT_EQ(does_surround(at("K13"), at("K10")), SURROUNDED);
    EXPECT_EQ(does_surround(at("K5"), at("K10")), NOT_SURROUNDED);
    EXPECT_EQ(surround_map(at("K10"), at("K10")), -1) << "The hull with a move in it is not kept.";

    analyze("H9 K7 M9 K13", "K10 K11");
    ASSERT_EQ(dragon_surround_status(at("K10")), SURROUNDED);
    EXPECT_EQ(does_surround(at("K12"), at("K10")), NOT_SURROUNDED) << "It is surrounded already.";
}

TEST(Surround, KeepsMapsOfThePresentDragonsOnly) {
    analyze("K13 K7 G10 N10", "K10");
    int size = 0;
    compute_surround_status(at("K10"), NO_MOVE, SHOW_NO_SURROUND, &size);
    // The hull is a diamond that reaches three points each way: 1 + 3 + 5 + 7 + 5 + 3 + 1 = 25.
    EXPECT_EQ(size, 25);
    // L12 lies on the edge of the diamond and counts as inside, 1. M12 is on the ring just
    // outside, 2, and N12 is beyond it, 0. The -1 further down means that no map is kept for the
    // dragon.
    EXPECT_EQ(surround_map(at("K10"), at("L12")), 1);
    EXPECT_EQ(surround_map(at("K10"), at("M12")), 2);
    EXPECT_EQ(surround_map(at("K10"), at("N12")), 0);

    analyze("K12 J10 K8 M10", "K10");
    compute_surround_status(at("K10"), NO_MOVE, SHOW_NO_SURROUND, &size);
    EXPECT_EQ(size, 10) << "J11 and J9 lie half outside the edges from J10.";

    analyze("K13 G10", "K10");
    EXPECT_EQ(surround_map(at("K10"), at("L12")), -1);

    analyze("", "K10");
    size = 7;
    EXPECT_EQ(compute_surround_status(at("K10"), NO_MOVE, SHOW_NO_SURROUND, &size), NOT_SURROUNDED);
    EXPECT_EQ(size, 7) << "Without an enemy there is no hull to measure.";
}

TEST(Surround, KeepsTheMapsOfTenSurroundedDragonsAtMost) {
    // Sixteen white stones, each with a black one two points away on every side.
    new_board(19);
    // Rows and columns 2, 6, 10 and 14 give the sixteen stones. Neighbours are four apart and
    // share the black stone between them, so a point may already be taken when its turn comes.
    for (int row = 2; row < 18; row += 4) {
        for (int col = 2; col < 18; col += 4) {
            place_setup_stone(point_at(row, col), WHITE);
            for (int step : DIRECTIONS)
                if (board[point_at(row, col) + 2 * step] == EMPTY)
                    place_setup_stone(point_at(row, col) + 2 * step, BLACK);
        }
    }
    engine_reset();
    examine_position(STAGE_DRAGONS_NO_OWL);
    int surrounded = 0;
    int kept = 0;
    for (Point origin : dragon_origins()) {
        surrounded += dragon_surround_status(origin) != NOT_SURROUNDED;
        kept += surround_map(origin, origin) != -1;
    }
    // At least, because black dragons are counted as well. More dragons are surrounded than there
    // is room for, so the limit is what decides the next figure.
    EXPECT_GE(surrounded, 16);
    EXPECT_EQ(kept, 10);
}

}  // namespace
}  // namespace zorvik
