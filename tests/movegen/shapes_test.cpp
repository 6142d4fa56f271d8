// The move patterns, through the reasons that the shape source files for them.

#include <gtest/gtest.h>

#include "engine/movegen/sources/shapes.h"
#include "engine/reasons/queries.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

// White's stone at B3 has C3 as its last liberty. Running there gains just C4 and D3, and Black
// can keep chasing; the move must then be marked as antisuji. In the second diagram a white stone
// at E4 is the sole difference, and it meets the runaway.
TEST(ShapeMoves, DoNotRunOutAStoneThatCannotEscape) {
    const struct {
        const char* idea;
        const char* diagram;
        bool forbidden;
    } cases[] = {
        {"caught", R"(. . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . . . . . . . . .
                      . X . . . . . . .
                      X O * . . . . . .
                      . X X . . . . . .
                      . . . . . . . . .)",
         true},
        {"met by a friend", R"(. . . . . . . . .
                               . . . . . . . . .
                               . . . . . . . . .
                               . . . . . . . . .
                               . . . . . . . . .
                               . X . . O . . . .
                               X O * . . . . . .
                               . X X . . . . . .
                               . . . . . . . . .)",
         false},
    };
    for (const auto& [idea, diagram, forbidden] : cases) {
        analyze_diagram(diagram);
        // The patterns need the analysis made just before. The asterisk marks the empty point that
        // is asked about, so each diagram carries its own question.
        find_shape_moves(WHITE);
        EXPECT_EQ(is_antisuji_move(marked('*')), forbidden) << idea;
    }
}

}  // namespace
}  // namespace zorvik
