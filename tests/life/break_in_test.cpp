#include "engine/life/break_in.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/analysis/influence.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/reading/depths.h"
#include "engine/reasons/store.h"
#include "engine/records/playout.h"
#include "tests/support/diagram.h"
#include "tests/support/reasons.h"

namespace zorvik {
namespace {

/// Black can close the hole in the wall with one move. If White pushes through first, no block holds.
constexpr const char* LEAKY_WALL = R"(. . . X O . . . .
                                      . . . X O . . . .
                                      . . . X O . . . .
                                      . . . X O . . . .
                                      . . . - O . . . .
                                      . . . - O . . . .
                                      . . . X O . . . .
                                      . . . X O . . . .
                                      . . . X O . . . .)";

bool expands_territory_in_the_hole() {
    return std::ranges::any_of(points_at("D5 D4 C5 C4"), [](Point pos) {
        return move_reason_known(pos, REASON_EXPAND_TERRITORY, ANY_TARGET);
    });
}

/// A diagram with the colours of its stones swapped.
std::string swapped(std::string diagram) {
    for (char& c : diagram) c = c == 'X' ? 'O' : c == 'O' ? 'X' : c;
    return diagram;
}

/// The influence of the sealed wall, which takes the whole left side for territory. With the colours
/// swapped, White owns it and Black is to move.
std::unique_ptr<influence_data> influence_of_sealed_wall(bool colours_swapped = false) {
    std::string sealed = LEAKY_WALL;
    std::ranges::replace(sealed, '-', 'X');
    const ScopedValue no_invasions(scoring_active, true);
    analyze_diagram(colours_swapped ? swapped(sealed) : sealed);
    return std::make_unique<influence_data>(initial_influence(colours_swapped ? BLACK : WHITE));
}

/// The points that Black loses from that territory in the present position.
PointList lost_territory(const influence_data& before, Color to_move) {
    const auto after = std::make_unique<influence_data>(before);
    clear_break_in_list();
    break_territories(to_move, *after, /*store=*/true);

    PointList lost;
    for (Point pos : board_points()) {
        if (after->territory_value[pos] != before.territory_value[pos]) lost.push_back(pos);
    }
    return lost;
}

TEST(BreakIn, SpoilsTheTerritoryBehindAHoleOnly) {
    const auto influence = influence_of_sealed_wall();
    EXPECT_EQ(vertices_of(lost_territory(*influence, WHITE)), "");

    analyze_diagram(LEAKY_WALL);
    EXPECT_EQ(vertices_of(lost_territory(*influence, BLACK)), "");
    const PointList lost = lost_territory(*influence, WHITE);
    EXPECT_TRUE(lost.contains(at("C5"))) << vertices_of(lost);
    EXPECT_FALSE(lost.contains(at("A9")) || lost.contains(at("A1")));

    break_in_move_reasons(BLACK);
    EXPECT_FALSE(expands_territory_in_the_hole());
    break_in_move_reasons(WHITE);
    EXPECT_TRUE(expands_territory_in_the_hole());

    const ScopedValue weaker(level, 9);
    EXPECT_EQ(vertices_of(lost_territory(*influence, WHITE)), "");
}

/// A region is read only if it has ten points or more besides the owner's stones.
TEST(BreakIn, LeavesARegionOfFewerThanTenPointsAlone) {
    const struct {
        const char* idea;
        const char* diagram;
        bool broken;
    } cases[] = {
        {"ten points", R"(. . X O .
                          . . X O .
                          . . - O .
                          . . X O .
                          . . X O .)",
         true},
        {"nine points and a stone", R"(X . X O .
                                       . . X O .
                                       . . - O .
                                       . . X O .
                                       . . X O .)",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idea);
        std::string sealed = c.diagram;
        std::ranges::replace(sealed, '-', 'X');
        std::unique_ptr<influence_data> influence;
        {
            const ScopedValue no_invasions(scoring_active, true);
            analyze_diagram(sealed);
            influence = std::make_unique<influence_data>(initial_influence(WHITE));
        }
        analyze_diagram(c.diagram);
        const PointList lost = lost_territory(*influence, WHITE);
        EXPECT_EQ(lost.contains(at("B3")), c.broken) << vertices_of(lost);
    }
}

/// The smaller goals that the intruder aims at, as traced: the same whichever colour owns the wall.
std::string traced_smaller_goals(std::string position, bool colours_swapped) {
    const auto influence = influence_of_sealed_wall(colours_swapped);
    analyze_diagram(colours_swapped ? swapped(position) : position);
    const ScopedValue tracing(debug_flags, DEBUG_BREAKIN);
    testing::internal::CaptureStderr();
    lost_territory(*influence, colours_swapped ? BLACK : WHITE);
    std::istringstream trace(testing::internal::GetCapturedStderr());

    std::string goals;
    bool goal_follows = false;
    for (std::string line; std::getline(trace, line);) {
        if (goal_follows) goals += line + "\n";
        goal_follows =
            line.starts_with("Trying to break in from") || line.starts_with("Now trying to break to");
    }
    return goals;
}

/// Who owns the wall and who breaks through it makes no difference to where the intruder aims. A stone that
/// has been played inside is one to reach, whichever its colour.
TEST(BreakIn, AimsAtTheSamePointsForEitherColour) {
    const char* const stone_inside = R"(. . . X O . . . .
                                        . . . X O . . . .
                                        . . . X O . . . .
                                        . . . X O . . . .
                                        . O . - O . . . .
                                        . . . - O . . . .
                                        . . . X O . . . .
                                        . . . X O . . . .
                                        . . . X O . . . .)";
    for (const char* position : {LEAKY_WALL, stone_inside}) {
        const std::string goals = traced_smaller_goals(position, false);
        EXPECT_THAT(goals, testing::HasSubstr("B4 (1)"));
        EXPECT_EQ(traced_smaller_goals(position, true), goals);
    }
}

}  // namespace
}  // namespace zorvik
