// The patterns of the move database away from the edge, through what the shape source files for each of their
// fits.

#include <gmock/gmock.h>

#include "tests/support/shape_fits.h"

namespace zorvik {
namespace {

// A row gives the pattern's name, the idea, the stones taken to be weak, the diagram and the moves
// filed, with " / " between fits. The star shows a point where the pattern may play; mirror images
// of it appear in the expected text alone, as E4 does beside E6 for CB15. A string is named by one
// of its stones, which need not be the one listed as weak: CD27 lists D5, and its reasons speak of
// C5, which is the same string.
TEST(CenterPatterns, FileTheReasonsOfTheirClassesAndTheValuesOfTheirAttributes) {
    // White is to play. A pattern that is symmetric only in part fits once for each of its transformations
    // that finds the shape, so that a move may be filed twice.
    const shape_fit_case cases[] = {
        {"CB15", "the hane", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E6: expands territory, shape value 1, reverse followup value 3 / E4: expands territory, shape "
         "value 1, reverse followup value 3"},
        {"CB16", "the bump against a stone with fewer liberties than the string above", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . X . . . .
            . . . . * . . . .
            . . . . O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: expands territory, shape value -2"},
        {"CB12", "standing up from a contact", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . . O . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E6: expands territory, shape value -1 / E6: expands territory, shape value -1"},
        {"CB17", "the hane at the head of two stones", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O X . . . .
            . . . O X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E6: expands territory, strategical attack on E5, strategical defense of D5 / E3: expands "
         "territory, strategical attack on E5, strategical defense of D5"},
        {"CB24", "the diagonal move that bars the way", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E6: expands territory, reverse followup value 7 / E4: expands territory, reverse followup value 7"},
        {"CB61", "the cover", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E6: expands territory, shape value 1 / E4: expands territory, shape value 1"},
        {"CB63", "the clamp", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . . X . . . .
            . . . . O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E7: expands territory, shape value -3"},
        {"CD27", "a weak string short of liberties steps out", "D5",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . O O * . . . .
            . . X X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "B5: strategical defense of C5, shape value 6 / E5: strategical defense of C5, shape value 6"},
        {"CD15", "the bump at the nose of two stones with three liberties", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . O . . . .
            . . . . * . . . .
            . . . O X . . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E6: strategical attack on E5, shape value -2"},
        {"CD42", "the extension of the weaker stone of a crosscut", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . * . . . . .
            . . X O . . . . .
            . . O X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D6: strategical attack on C5, strategical attack on D4, strategical defense of D5, strategical "
         "defense of C4, shape value -1 / E5: strategical attack on D4, strategical attack on C5, "
         "strategical defense of D5, strategical defense of C4, shape value -1 / C3: strategical attack on "
         "D4, strategical attack on C5, strategical defense of C4, strategical defense of D5, shape value -1 "
         "/ B4: strategical attack on C5, strategical attack on D4, strategical defense of C4, strategical "
         "defense of D5, shape value -1"},
        {"CD10", "the block of a weak stone in a two-point gap", "E4",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O * . O . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: strategical attack on E4"},
        {"CC9", "pushing through a jump", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . O . . . .
            . . . X * X . . .
            . . . . O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: cuts strings D5, F5, shape value 2"},
        {"CS4", "one more push before Black turns at the head of White's two stones", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . X * . . . . .
            . . X O . . . . .
            . . X O . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D6: strategical attack on C6, strategical defense of D5, shape value 1"},
        {"CS13", "the diagonal move ahead in a race of two weak groups", "D4 F4",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: strategical attack on F4, strategical defense of D4, shape value -4 / E3: strategical attack "
         "on F4, strategical defense of D4, shape value -4"},
        {"CS14", "the turn that takes a liberty from a short string", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O * . . . .
            . . . O X . . . .
            . . . O X O . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: strategical attack on E4, strategical defense of D5"},
        {"Shape3", "the dumpling", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O * . . . .
            . . . O O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: shape value -10"},
        {"Shape6", "filling a bamboo joint from either side", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O O . . . .
            . . . * . . . . .
            . . . O O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D5: shape value -9 / E5: shape value -9"},
        {"Shape201", "the hane against the stone that presses a short one", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: shape value 6 / E3: shape value 6"},
        {"Shape204", "the atari from a point with two liberties, not from one with three", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . O . . . .
            . . . O X * X . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "F5: shape value 7"},
        {"Conn103",
         "a diagonal short of liberties is made solid at either point, though Black could not cut it yet", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . X . . . . .
            . . X O . . . . .
            . . . * O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D4: / E5:"},
        {"Conn301", "the two-point jump narrowed in the open", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O * . O . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "F5: connects strings G5, D5 / E5: connects strings D5, G5"},
    };
    // Some fits follow from symmetry. CB12 has its stones and its move on one column, so the
    // mirror image finds the same shape and E6 is filed twice. In the crosscut of CD42 the two
    // white stones have two extensions each, which makes four moves. Conn103 fits at D4 and E5 but
    // files no reason or value, so nothing follows the colons; that differs from a pattern that
    // does not fit. For Shape204 Black's E5 has its last liberties at F5 and E4: F5 has two empty
    // neighbours and E4 three, so only F5 is filed.
    expect_filed(cases);
}

// Many rows repeat a shape of the test above with one condition changed, so a row that fails
// points at that condition. CB16 compares liberties: above, White's stone has four against six for
// Black's two stones, while here both strings have six and the bump is not played. The next row
// has a single black stone with four liberties against White's six, and the bump is filed all the
// same. A last field after the expected text names stones taken to be not weak, such as D5 for
// CD27 or F4 for CS13.
TEST(CenterPatterns, FitOnlyWhereTheirConditionsHold) {
    // White is to play; a fit whose condition fails files nothing.
    const shape_fit_case cases[] = {
        {"CB16", "both strings have room, and the bump only helps Black", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . X . . . .
            . . . . * . . . .
            . . . . O . . . .
            . . . . O . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"CB16", "a lone black stone is worth the bump, however long White's string", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . * . . . .
            . . . . O . . . .
            . . . . O . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E5: expands territory, shape value -2"},
        {"CB12", "stones with four liberties need not stand up", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . . O O . . .
            . . . . X X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"CB17", "White's stones have fewer liberties than Black's, and the hane would be cut off", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O X . . . .
            . . X O X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"CB63", "two stones with four liberties are not clamped, even in White's sphere", "",
         R"(. . . . . . . . .
            . . O O O O . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . X X . . . .
            . . . O O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"CD27", "only the step that gains liberties, not the one along a liberty shared already", "D5",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . X O * . . . .
            . . X O . . . . .
            . . . X . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D6: strategical defense of D5, shape value 6"},
        {"CD27", "a single stone short of liberties does not step out this way", "D5",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . X O * . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"CD27", "a string that is not weak need not step out", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . X . . . . . .
            . . O O * . . . .
            . . X X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "", "D5"},
        {"CD10", "a stone that is not weak is not blocked", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O * . O . .
            . . . . X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "", "E4"},
        {"CS13", "the diagonal move waits while Black's stone is not weak", "D4",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . . . O . X . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "", "F4"},
        {"CS14", "the string has four liberties and is not short", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O * . . . .
            . . . O X . . . .
            . . . O X . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"Shape201", "White's stones have four liberties and need not hurry", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . * . . . .
            . X O O X . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"Conn103", "a diagonal with liberties enough is not made solid", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . X O . . . . .
            . . . * O . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
    };
    // The limits show in the liberties. White's string in CB17 has three against Black's four,
    // where above both had four. The string to be attacked in CS14 has four here and three above,
    // as F3 is now empty. Shape201 and Conn103 likewise fit above with three and two liberties for
    // White's D4 and D5, and not here with four and three. In the first CD27 row White's string
    // has three: D6 would bring it to five, E5 only to four, because E4 is a liberty already.
    // Hence D6 is filed although the star is on E5.
    expect_filed(cases);
}

}  // namespace
}  // namespace zorvik
