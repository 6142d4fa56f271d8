// The edge patterns of the move database, through what the shape source files for each of their fits.

#include <gmock/gmock.h>

#include <utility>

#include "engine/movegen/sources/shapes.h"
#include "engine/reasons/queries.h"
#include "tests/support/diagram.h"
#include "tests/support/shape_fits.h"

namespace zorvik {
namespace {

// Each row gives the pattern, a remark, the stones to be taken as weak, the diagram and the text
// expected. Columns are lettered from the left and rows numbered from the bottom of the diagram,
// so the star of EB5, fourth in the last row, is D1. A slash separates the fits of one pattern.
// EB137 fits on both sides of the stone and gives D2 and B2, while EB120 and ED16 fit twice by a
// mirror that leaves the move where it is, so the same point appears twice and its reasons are
// filed twice.
TEST(EdgePatterns, FileTheReasonsOfTheirClassesAndTheValuesOfTheirAttributes) {
    // White is to play. The territory, connection and cut classes name their reasons, the attack and defence
    // classes a reason for each dragon of the pattern; the joseki classes set a value scaled to the board,
    // which a less urgent or minor move raises by its shape in per cent.
    const shape_fit_case cases[] = {
        {"EB5", "the descent where the walls meet is slack", "",
         R"(. . . . . . . . .
            . . . O O X . . .
            . . . O X . . . .
            . . . * . . . . .)",
         "D1: expands territory, shape value -1"},
        {"EB6", "the block is good shape", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . O O X . . .
            . . . O * X . . .)",
         "E1: expands territory, shape value 3"},
        {"EB10", "a hane that Black can take only at a loss", "",
         R"(. . . . . . . . .
            . . O O . X . . .
            . . . O X . . . .
            . . . . * . . . .)",
         "E1: expands territory, shape value -4"},
        {"EB18", "the attachment stops the monkey jump, which Black would follow up", "",
         R"(. . . . . . . . .
            . . O O O . . . .
            . . O . . . . . .
            . . . * X . . . .)",
         "D1: expands territory, shape value 4, reverse followup value 4"},
        {"EB28", "the block defends the wall and threatens the stone that crept in", "",
         R"(. . . . . . . . .
            . . . O O . . . .
            . . X O . . . . .
            . . . X * . . . .)",
         "E1: expands territory, strategical defense of D3, shape value 7, reverse followup value 7, "
         "followup value 14"},
        {"EB108", "a block whose next move is worth a little", "",
         R"(. . . . . . . . .
            . . . O O . . . .
            . . X * . . . . .
            . . . . . . . . .)",
         "D2: expands territory, shape value -3, followup value 3"},
        {"EB4", "a plain hane under the stone", "",
         R"(. . . . . . . . .
            . . O X X . . . .
            . . O X . . . . .
            . . . * . . . . .)",
         "D1: expands territory"},
        {"EB19", "the stop from above defends the stone beside it", "",
         R"(. . . . . . . . .
            . . O O . . . . .
            . . O * . . . . .
            . . . X . . . . .)",
         "D2: expands territory, strategical defense of C3, shape value 2"},
        {"EB22", "D1 is not yet White's", "",
         R"(. . . . . . . . .
            . . X X X . . . .
            . . . O O O X . .
            . . . * . . . . .)",
         "D1: expands territory"},
        {"EB25", "the answer to the hane presses on Black's stones", "",
         R"(. . . . . . . . .
            . . . O . X . . .
            . . . O X . . . .
            . . * X . . . . .)",
         "C1: expands territory, strategical attack on F3, shape value 7, reverse followup value 10"},
        {"EB31", "the atari from underneath", "",
         R"(. . . . . . . . .
            . . O O O . X . .
            . O O X . X . . .
            . . O * . . . . .)",
         "D1: expands territory, strategical defense of C3, shape value 6"},
        {"EB30", "the link under the stone between two", "",
         R"(. . . . X . . . .
            . . . . X . . . .
            . . . O X O . . .
            . . . . * . . . .)",
         "E1: expands territory, shape value 7, reverse followup value 4"},
        {"EB37", "the push under a single stone", "",
         R"(. . . . X . . . .
            . . O X . O . . .
            . . . * O . . . .)",
         "D1: expands territory, shape value 5, reverse followup value 6"},
        {"EB26", "the crawl is stopped where the wall ends", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            O . O . X . . . .
            . * X X . . . . .)",
         "B1: expands territory, shape value 7, reverse followup value 10"},
        {"EB27", "two crawling stones are stopped in front of the territory", "",
         R"(. . . . . . . . .
            . O . . . . . . .
            . . O O . . . . .
            . . * X X . . . .)",
         "C1: expands territory, shape value 7, reverse followup value 10"},
        {"EB32", "the tiger's mouth blocks the hane", "",
         R"(. . . . . . . . .
            . . O . O . . . .
            . X X * . . . . .)",
         "D1: expands territory, shape value 7, reverse followup value 7"},
        {"EB40", "the block under a solid corner of the wall", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . . O O X . . . .
            . . * X X . . . .)",
         "C1: expands territory, shape value 7, reverse followup value 7"},
        {"EB42", "the connection against the hane on the first line", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . O X X . . . .
            . O * X . . . . .)",
         "C1: expands territory, shape value 6, reverse followup value 4"},
        {"EB115", "the push down between two stones", "",
         R"(. . . . . . . . .
            . . . O . . . . .
            . . X * X . . . .
            . . . . . . . . .)",
         "D2: expands territory, shape value 6, reverse followup value 4"},
        {"EB120", "the block of the push through the jump, found from either side", "",
         R"(. . . . . . . . .
            . . O X O . . . .
            . . . * . . . . .
            . . . . . . . . .)",
         "D2: expands territory, strategical attack on D3, strategical defense of C3, strategical defense of "
         "E3, shape value 7, reverse followup value 4 / D2: expands territory, strategical attack on D3, "
         "strategical defense of E3, strategical defense of C3, shape value 7, reverse followup value 4"},
        {"EB135", "the stop of two crawling stones has no shape to speak of", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . * X X . . . . .
            . . . . . . . . .)",
         "B2: expands territory, reverse followup value 2"},
        {"EB611", "the block under White's stone on the fourth line", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . X * . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: expands territory, reverse followup value 3"},
        {"EB620", "the extension under the shoulder hit", "",
         R"(. . . . . . . . .
            . . X . . . . . .
            . O * . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: expands territory, strategical defense of B3, shape value 4, followup value 3"},
        {"EB624", "the hane under the stone that came to the third line", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . . * X . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: expands territory, strategical attack on D3, strategical defense of C4, shape value 3, reverse "
         "followup value 4, followup value 7"},
        {"EB730", "the push down between two stones on the fourth line is slack", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . X * X . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C4: expands territory, shape value -4, reverse followup value 3"},
        {"EB1607", "the hane on the first line into Black's territory keeps sente", "",
         R"(. . . . . . . . .
            X X X . . . . . .
            . . . X O . . . .
            . . . * . . . . .)",
         "D1: expands territory, followup value 2"},
        {"EB123", "the hane under the stone that bent round White's", "",
         R"(. . . . . . . . .
            . . . X X . . . .
            . . X O O . . . .
            . . * . . . . . .
            . . . . . . . . .)",
         "C2: expands territory, strategical attack on D4, strategical attack on C3, strategical defense of "
         "D3, "
         "shape value 7, reverse followup value 17"},
        {"EB126", "the hane under the stone that pushed along the second line", "",
         R"(. . . . . . . . .
            . . . O . X . . .
            . . . * X . . . .
            . . . . . . . . .)",
         "D2: expands territory, strategical defense of D3, shape value 5, reverse followup value 3"},
        {"EB127", "the hane under the stone attached to White's", "",
         R"(. . . . . . . . .
            . . . . . O . . .
            . . X O . . . . .
            . . * . . . . . .
            . . . . . . . . .)",
         "C2: expands territory, strategical attack on C3, strategical defense of F4, strategical defense of "
         "D3, "
         "shape value 6, reverse followup value 10"},
        {"EB136", "the block of the hane under two stones", "",
         R"(. . . . . . . . .
            . X O O . . . . .
            . . X * . . . . .
            . . . . . . . . .)",
         "D2: expands territory, shape value 4, reverse followup value 4"},
        {"EB137", "the block of the stone attached underneath, from either side", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . . X * . . . . .
            . . . . . . . . .)",
         "D2: expands territory, strategical attack on C2, strategical defense of C3, shape value 3, reverse "
         "followup value 7 / B2: expands territory, strategical attack on C2, strategical defense of C3, "
         "shape "
         "value 3, reverse followup value 7"},
        {"EB140", "the turn under Black's wall, from either side", "",
         R"(. . . . . . . . .
            . X O X . . . . .
            . . O * . . . . .
            . . . . . . . . .)",
         "D2: expands territory, shape value 4, reverse followup value 4 / B2: expands territory, shape "
         "value 4, "
         "reverse followup value 4"},
        {"EB147", "the hane underneath towards a friend", "",
         R"(. . . . . . . . .
            . . O X . O . . .
            . . . * . . . . .
            . . . . . . . . .)",
         "D2: expands territory, shape value 6, reverse followup value 4"},
        {"EB148", "the push through beside the hane", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . X O X . . . . .
            . . * X . . . . .
            . . . . . . . . .)",
         "C2: expands territory, shape value 6, reverse followup value 7"},
        {"EB150", "the link under Black's stone", "",
         R"(. . . . . . . . .
            . O . X . . . . .
            . . . * O . . . .
            . . . . . . . . .)",
         "D2: expands territory, shape value 4, reverse followup value 4"},
        {"EB151", "the turn under the stone that pushed through", "",
         R"(. . . . . . . . .
            . . X . . . . . .
            . O X O . . . . .
            . O * . . . . . .
            . . . . . . . . .)",
         "C2: expands territory, shape value 7, reverse followup value 10"},
        {"EB618", "the hane against the stone attached under White's, at either side", "",
         R"(. . . . . . . . .
            . . . O . . . . .
            . . * X . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: expands territory, strategical attack on D3, strategical defense of D4, shape value 5, reverse "
         "followup value 7 / E3: expands territory, strategical attack on D3, strategical defense of D4, "
         "shape "
         "value 5, reverse followup value 7"},
        {"EB622", "the draw back from the stone attached on top, at either side", "",
         R"(. . . . . . . . .
            . . . X . . . . .
            . . * O . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: expands territory, strategical attack on D4, strategical defense of D3, shape value 7, reverse "
         "followup value 4 / E3: expands territory, strategical attack on D4, strategical defense of D3, "
         "shape "
         "value 7, reverse followup value 4"},
        {"EB625", "the block in front of the jump defends it as one dragon", "",
         R"(. . . . . . . . .
            . O . O . . . . .
            . . . * X . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D3: expands territory, strategical defense of B4, shape value 6, reverse followup value 4"},
        {"EB626", "the hane at the head of two stones, at either end", "",
         R"(. . . . . . . . .
            . . . O O . . . .
            . . * X X . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: expands territory, strategical defense of D4, shape value 4, reverse followup value 4 / F3: "
         "expands territory, strategical defense of D4, shape value 4, reverse followup value 4"},
        {"EB639", "the connection through the double peep", "",
         R"(. . . . . . . . .
            . . O . . . . . .
            . X * X . . . . .
            . . O . . . . . .
            . . . . . . . . .)",
         "C3: expands territory, shape value 7, reverse followup value 7"},
        {"EB121", "the block under the solid wall", "",
         R"(. . . O . . . . .
            . . X O . . . . .
            . . . X * . . . .
            . . . . . . . . .)",
         "E2: expands territory, strategical attack on C3, strategical defense of D4, shape value 4, reverse "
         "followup value 7"},
        {"EB124", "the block under a stone of three liberties, beside one of White's with as many", "",
         R"(. . . . . . . . .
            . . . X O . . . .
            . O O * . . . . .
            . . . . . . . . .)",
         "D2: expands territory, strategical attack on D3, strategical defense of E3, strategical defense of "
         "B2, "
         "shape value 7, reverse followup value 10"},
        {"EC39", "the hanging connection on the second line is good shape", "",
         R"(. . X X . . . . .
            . . O X X . . . .
            . * . O . . . . .
            . . . . . . . . .)",
         "B2: connects strings C3, D2, shape value 7"},
        {"EC38", "the connection on the first line is poor shape", "",
         R"(. . X X . . . . .
            . . O X X . . . .
            . . . O . . . . .
            . . * . . . . . .)",
         "C1: connects strings C3, D2, shape value -6"},
        {"EC47", "two groups joined on the first line", "",
         R"(. . . . . . . . .
            O O O . . . O O O
            O . X X X X O . O
            O O * O . X O O O)",
         "C1: connects strings A3, D1, (min) move value 1"},
        {"EC44", "the cover of the stone that came in on the second line links the stones beside it", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . O * . . . . .
            . . . X O . . . .
            . . . . . . . . .)",
         "D3: connects strings C3, E2"},
        {"EC20", "the attachment under the invader links no strings that reading could part", "",
         R"(. . . . . . . . .
            O . X . O . . . .
            . . * . . . . . .
            . . . . . . . . .)",
         "C2: shape value 1"},
        {"EC53", "the iron pillar parts no strings that reading could join", "",
         R"(. . . . . . . . .
            X . O . X . . . .
            . . * . . . . . .
            . . . . . . . . .)",
         "C2: shape value 1"},
        {"EC63", "the block keeps the crawl from its friend", "",
         R"(. . . . . . . . .
            . O O . X . . . .
            . X * . . . . . .
            . . . . . . . . .)",
         "C2: cuts strings E3, B2"},
        {"EC51", "the descent between stones that could not be joined anyway", "",
         R"(. . . . . . . . .
            . . O O . . . . .
            . X O X . . . . .
            . . * . . . . . .
            . . . . . . . . .)",
         "C2:"},
        {"ED1", "a weak stone extends two spaces along either edge", "C3",
         R"(. . . . . . . . .
            . . O . . * . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "F3: strategical defense of C3, shape value -3 / C6: strategical defense of C3, shape value -3"},
        {"ED12", "a weak stone settles against a strong group", "C3",
         R"(. . . . . X X X .
            . . O . * X . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E3: strategical defense of C3"},
        {"ED16", "eye shape under a weak jump, found from either stone", "C3",
         R"(. . . . . . . . .
            . . O . O . . . .
            . . . * . . . . .
            . . . . . . . . .)",
         "D2: strategical defense of C3, shape value 1 / D2: strategical defense of C3, shape value 1"},
        {"ED21", "the extension takes the weak stone's room", "",
         R"(. . . . . . . . .
            . X . * . . O . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D3: strategical attack on B3, shape value 2"},
        {"ED22", "the pincer", "C3",
         R"(. . . . . . . . .
            . . X . * . . O .
            . . . . . . . . .
            . . . . . . . . .)",
         "E3: strategical attack on C3"},
        {"ED24", "the high pincer, from either edge, in what White can make its own", "C3",
         R"(. . . . O . O . .
            . . . . * . . . O
            . . X . . . . . O
            . . . . . . . . .
            . . . . . . . . .)",
         "E4: strategical attack on C3 / D5: strategical attack on C3"},
        {"ED40", "the atari on the first line", "",
         R"(. . . . O X . . .
            . . . O O X . . .
            . . * X . . . . .)",
         "C1: shape value 6, reverse followup value 7"},
        {"ED61", "the cut with atari", "",
         R"(. . . . . . . . .
            . . . * X O . . .
            . . . X O . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D4: strategical attack on E4, strategical attack on D3, strategical defense of E3, strategical "
         "defense of F4, shape value 6, reverse followup value 10"},
        {"ED200", "the block of the invasion under the star point", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . O . . . . .
            . . X * . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D3: strategical attack on C3, strategical defense of D4, shape value 7, reverse followup value 20 "
         "/ C4: strategical attack on C3, strategical defense of D4, shape value 7, reverse followup value "
         "20"},
        {"ED162", "standing up makes the descent at D2 needless", "",
         R"(. . . . . . . . .
            . . . * . X . . .
            . . . O X . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D4: replaces D2, strategical attack on F4, strategical defense of D3, shape value 6, reverse "
         "followup value 4"},
        {"ED303", "the atari along the second line", "",
         R"(. . . . . . . . .
            . . . O . . . . .
            . . * X O . . . .
            . . . . . . . . .)",
         "C2: strategical attack on D2"},
        {"ED305", "the connection at the peep spares the one underneath", "",
         R"(. . . X . . . . .
            . . O * O . . . .
            . . . a . . . . .
            . . . . . . . . .)",
         "D3: replaces D2, strategical defense of C3, strategical defense of E3, shape value -6"},
        {"EJ1", "the hane at either side of the attachment", "",
         R"(. . . O . . . . .
            . . * X . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: strategical attack on D3, strategical defense of D4, less urgent joseki move, expands "
         "territory, expands moyo, minimum move value 11.37 (shape 0.00) / E3: strategical attack on D3, "
         "strategical defense of D4, less urgent joseki move, expands territory, expands moyo, minimum move "
         "value 11.37 (shape 0.00)"},
        {"EJ2", "a standard move keeps its shape value", "",
         R"(. . . X * . . . .
            . . . O . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "E4: strategical attack on D4, strategical defense of D3, joseki standard move, expands territory, "
         "expands moyo, minimum move value 35, shape value 6 / C4: strategical attack on D4, strategical "
         "defense of D3, joseki standard move, expands territory, expands moyo, minimum move value 35, shape "
         "value 6"},
        {"EJ4", "a less urgent move turns its shape into a premium", "",
         R"(. . . . X . . . .
            . . . * O X . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D3: strategical attack on E4, strategical attack on F3, strategical defense of E3, less urgent "
         "joseki move, expands territory, expands moyo, minimum move value 11.71 (shape 3.00)"},
        {"EJ8", "a minor move at either head", "",
         R"(. . . O O . . . .
            . . * X X . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "C3: strategical attack on D3, strategical defense of D4, minor joseki move, minimum move value "
         "7.58 (shape 0.00) / F3: strategical attack on D3, strategical defense of D4, minor joseki move, "
         "minimum move value 7.58 (shape 0.00)"},
        {"EJ84", "every other patch of the cut is slack", "",
         R"(. . . * . . . . .
            . X . X O . . . .
            . . X O . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D5: replaces D2, replaces E3, replaces E5, replaces E2, replaces F3, replaces C2, joseki standard "
         "move, expands territory, expands moyo, minimum move value 35, reverse followup "
         "value 10"},
        {"EJ81", "the extension towards Black's stone along the side", "A3",
         R"(. . . . . . . . .
            O . . * . . . . X
            . . . . . . . . .
            . . . . . . . . .)",
         "D3: expands territory"},
        {"EJ90", "the invasion of a weak extension", "B3",
         R"(. . . . . . . . .
            . X . * . X . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D3: is an invasion, strategical attack on B3, strategical attack on F3"},
        {"EJ102", "the push ahead on the fourth line", "",
         R"(. O O * . . . . .
            . X X . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "D4: strategical attack on B3, strategical defense of B4, less urgent joseki move, expands "
         "territory, expands moyo, minimum move value 11.37 (shape 0.00), followup value 14"},
        {"S3", "the placement in the rectangular eight", "",
         R"(O O O O O O . . .
            X X X X X O . . .
            . . * . X O . . .
            . a . . X O . . .)",
         "C2: replaces B1, expands territory, (min) territorial value 7, followup value 20"},
        {"ES1", "the tiger's mouth against the peep", "D4",
         R"(. . . O . . . . .
            . . X . * . . . .
            . . . O . . . . .
            . . . . . . . . .)",
         "E3: strategical defense of D4, strategical defense of D2, shape value 2"},
        {"ES2", "the peep at a weak group's eye", "D4",
         R"(. . . X . . . . .
            . . X . * . . . .
            . . . X . . . . .
            . . . . . . . . .)",
         "E3: strategical attack on D4"},
        {"ES4", "the placement under a weak extension", "C3",
         R"(. . . . . . . . .
            O . X . . X . . .
            . . . * . . . . .
            . . . . . . . . .)",
         "D2: strategical attack on C3, shape value -3"},
    };
    // The text keeps a fit without effect apart from no fit at all: EC51 expects "C2:" with
    // nothing after it, since its conditions hold but there are no strings to part. EC20 and EC53
    // likewise file their shape value and no connection or cut. The joseki values can be checked
    // against each other: EJ1 has shape 0 and stays at 11.37, EJ4 has shape 3 and reaches 11.37 x
    // 1.03 = 11.71. The standard move of EJ2 keeps its 35 and files shape value 6 separately, so
    // the two forms must not be mixed when a row is changed.
    expect_filed(cases);
}

// The counterpart of the test above: most patterns here reappear in a position that still matches
// the shape but fails the condition, so that a constraint that is dropped or turned round is
// noticed. Often one stone makes the difference. In EB25 the white stones D2 and D3 have the
// liberties C2, D4 and E3; with a black stone on D4 two are left, and the pattern must stay
// silent. EB123 loses its third liberty to the stone on F3 in the same way, and EB124 to the one
// on F3 beside E3.
TEST(EdgePatterns, FitOnlyWhereTheirConditionsHold) {
    // White is to play; a fit whose condition fails files nothing.
    const shape_fit_case cases[] = {
        {"EB26", "with two liberties the stone over the crawl is critical, and the block does not save it",
         "",
         R"(. . . . . . . . .
            . . X . . . . . .
            O . O . X . . . .
            . * X X . . . . .)",
         ""},
        {"EB123",
         "with two liberties the stones that Black bent round are critical, and the hane does not save them",
         "",
         R"(. . . . . . . . .
            . . . X X . . . .
            . . X O O X . . .
            . . * . . . . . .
            . . . . . . . . .)",
         ""},
        {"EB147", "Black's stone at the hane is down to two liberties", "",
         R"(. . . . . . . . .
            . . . O . . . . .
            . . O X . O . . .
            . . . * . . . . .
            . . . . . . . . .)",
         ""},
        {"EB1607", "the hane keeps no sente where D1 is not Black's territory", "",
         R"(. . . . . . . . .
            . . . . . . . . .
            . O . X O . . . .
            . . . * . . . . .)",
         ""},
        {"EB10", "the stone under the hane has room and need not fear it", "",
         R"(. . O O X . . . .
            . . . O X . . . .
            . . . . * . . . .)",
         ""},
        {"EB22", "D1 is White's already", "",
         R"(. . . X X . . . .
            . O . O O O X . .
            . O . * . . . . .)",
         ""},
        {"EB25", "the white stones keep three liberties", "",
         R"(. . . . . . . . .
            . . X O . X . . .
            . . . O X . . . .
            . . * X . . . . .)",
         "C1: expands territory, strategical attack on F3, shape value 7, reverse followup value 10"},
        {"EB25", "with two the white stones are critical, and the block does not save them", "",
         R"(. . . X . . . . .
            . . X O . X . . .
            . . . O X . . . .
            . . * X . . . . .)",
         ""},
        {"EB124", "White's stone beside the block is down to two liberties", "",
         R"(. . . . . . . . .
            . . . X O X . . .
            . O O * . . . . .
            . . . . . . . . .)",
         ""},
        {"EB30", "Black's stones between White's keep two liberties", "",
         R"(. . . . X . . . .
            . . . . . . . . .
            . . . O X O . . .
            . . . O X O . . .
            . . . . * . . . .)",
         "E1: expands territory, shape value 7, reverse followup value 4"},
        {"ES1", "short of liberties, the stone above is critical and past making shape", "D4",
         R"(. . . X . . . . .
            . . X O . . . . .
            . . X . * . . . .
            . . . O . . . . .
            . . . . . . . . .)",
         ""},
        {"ED1", "a stone that is not weak does without the extension", "",
         R"(. . . . . . . . .
            . . O . . * . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "", "C3"},
        {"ED21", "nor need White take the room of a stone that is not weak", "",
         R"(. . . . . . . . .
            . X . * . . O . .
            . . . . . . . . .
            . . . . . . . . .)",
         "", "B3"},
        {"ED12", "a weak group does not lean on another weak one", "C3 F3",
         R"(. . . . . X X X .
            . . O . * X . . .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"ES2", "the peep waits while the tiger's mouth is not weak", "",
         R"(. . . X . . . . .
            . . X . * . . . .
            . . . X . . . . .
            . . . . . . . . .)",
         "", "D4"},
        {"EC39", "Black cannot cut at a, so White's stones are one dragon already", "",
         R"(. . . . . . . . .
            . . O X X . . . .
            . * a O . . . . .
            . . . . . . . . .)",
         ""},
        {"EJ81", "a stone that is not weak need not hurry to extend", "",
         R"(. . . . . . . . .
            O . . * . . . . X
            . . . . . . . . .
            . . . . . . . . .)",
         "", "A3"},
        {"S3", "while White's wall could be captured, the placement waits", "",
         R"(X X X X X X X . .
            O O O O O O X . .
            X X X X X O . . .
            . . * . X O . . .
            . a . . X O . . .)",
         ""},
        {"ED24", "the high pincer has nothing of White's behind it", "C3",
         R"(. . . . . . O . .
            . . . . * . . . .
            . . X . . . . O .
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
        {"ED22", "the pincer is in Black's moyo", "C3",
         R"(. . . . . . . . .
            . . . . . X . . .
            . . . . . . . . .
            . . X . * . . . X
            . . . . . . . . .
            . . . . . . . . .)",
         ""},
    };
    // Two rows expect a result all the same, and they mark the near side of a limit: EB25 with
    // three liberties, and EB30, where Black's stones E2 and E3 keep E1 and E4 and two are enough.
    // ED1, ED12, ED21, ES2 and EJ81 repeat the diagrams of the first test and change just what is
    // said about weakness. The last field, where a row has one, names stones to be taken as not
    // weak, the opposite of the third field; ED12 instead adds F3 to the weak stones, so the group
    // White would lean on is weak too.
    expect_filed(cases);
}

// Checks a move that a pattern rules out, which the tables above do not cover: they list reasons
// and values, while this asks for the mark against a point. The black stone on D2 has two
// liberties, C2 at the star and D1 at a. If White takes D1, Black comes out at C2 and has B2, C1
// and C3 there. With White on C3 that leaves B2 and C1, and the atari from underneath is no longer
// forbidden.
TEST(EdgePatterns, ForbidTheAtariFromUnderneathWhereItLetsTheStoneOut) {
    // White's atari at * drives the stone along the first line; the one at a lets it out at *, unless the
    // stone at C3 closes that way too.
    const std::pair<const char*, bool> cases[] = {
        {R"(. . . O . . . . .
            . . * X O . . . .
            . . . a . . . . .)",
         true},
        {R"(. . O O . . . . .
            . . * X O . . . .
            . . . a . . . . .)",
         false},
    };
    // The two diagrams differ by the stone on C3 alone, so a change in the answer can come from
    // nothing else. The second row is needed as much as the first, since a pattern that forbade a
    // everywhere would pass with the first by itself.
    for (const auto& [diagram, forbidden] : cases) {
        // Has to come first and be repeated for each diagram: it sets up the position and the
        // analysis that the two calls after it work on, and these are not handed the board as an
        // argument. Without it the second row would be judged on the first diagram.
        analyze_with_weakness(diagram, "");
        // The ban is recorded as a side effect of the search for shape moves, so asking about the
        // point before this call would find no mark from this position. The colour matters too, as
        // the stones of the diagrams are drawn with White to play and the same points mean
        // something else for Black.
        find_shape_moves(WHITE);
        // The question is about a and not about the star, which is the good atari in both
        // diagrams. The diagram is added to the message because the two rows have no names to tell
        // them apart.
        EXPECT_EQ(is_antisuji_move(marked('a')), forbidden) << diagram;
    }
}

}  // namespace
}  // namespace zorvik
