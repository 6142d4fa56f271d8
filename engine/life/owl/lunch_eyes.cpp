#include "engine/life/owl/lunch_eyes.h"

#include <algorithm>

#include "engine/analysis/dragons/health.h"
#include "engine/analysis/eyes/half_eyes.h"
#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/life/owl/owl_data.h"
#include "engine/life/owl/surroundings.h"

namespace zorvik {
namespace {

constexpr lunch_eyes NO_EYE{0, 0, 0};
constexpr lunch_eyes LIKELY_ONE_EYE{0, 1, 1};
constexpr lunch_eyes ONE_EYE_OR_TWO{0, 1, 2};
constexpr lunch_eyes LIKELY_TWO_EYES{1, 2, 2};
constexpr lunch_eyes TWO_EYES{2, 2, 2};

/// Escape routes up to the first are slight; above the second the goal is out.
constexpr int SLIGHT_ESCAPE = 4;
constexpr int WIDE_ESCAPE = 7;

/// A capture that widens the escape route by no more than this opens nothing.
constexpr int NEGLIGIBLE_GAIN = 2;

/// Whether `pos` is one of the eight 1-2 points.
bool is_edge_second_line_point(Point pos) {
    const auto on_line = [&](int line) {
        const auto matches = [&](int index) { return index == line - 1 || index == board_size - line; };
        return matches(row_of(pos)) || matches(column_of(pos));
    };
    return on_line(1) && on_line(2);
}

/// Whether the lunch has a liberty out in the open, so that capturing it breaks through the enclosure.
bool reaches_open_ground(Point lunch, const owl_data& owl) {
    return std::ranges::any_of(findlib(lunch), [&](Point liberty) {
        return owl.escape_values[liberty] > 0 && !move_is_self_atari(liberty, OTHER_COLOR(board[lunch])) &&
               std::ranges::none_of(delta, [&](int step) { return owl.has_goal_stone(liberty + step); });
    });
}

/// The half and false eyes on the diagonals of the lunch, which its capture would mend.
int lunch_half_eye_bonus(Point lunch, const HalfEyeMap& heye) {
    int bonus = 0;
    for (Point stone : list_string_stones(lunch))
        for (Point diagonal : diagonals(stone))
            bonus += ON_BOARD1(diagonal) && (is_half_eye(heye, diagonal) || is_false_eye(heye, diagonal));
    return bonus;
}

/// A small lunch is worth more if it cuts the goal off from strings that have a way out.
void lunch_escape_bonus(Point lunch, lunch_eyes& eyes, const owl_data& owl) {
    if (point_is_ko(lunch)) return;
    const auto around = neighbor_strings(lunch);
    if (std::ranges::all_of(around, [&](Point str) { return owl.goal[str] != 0; })) return;

    const int before = owl_goal_escape(owl);
    if (before > SLIGHT_ESCAPE) return;

    PointMarks joined = owl.goal;
    for (Point str : around)
        if (!joined[str]) mark_string_stones(str, joined, ADDED_STONE);
    const int after = dragon_escape(joined, owl.color, owl.escape_values);
    if (after - before <= NEGLIGIBLE_GAIN) return;

    if (after > WIDE_ESCAPE || (before == 0 && after > SLIGHT_ESCAPE))
        eyes.probable = eyes.max = 2;
    else if (eyes.max < 2)
        ++eyes.max;
}

}  // namespace

lunch_eyes lunch_eyes_by_size(Point lunch, bool corner_rule) {
    const int size = countstones(lunch);
    if (size > LARGEST_DEAD_SHAPE) return TWO_EYES;
    if (size >= 5) return LIKELY_TWO_EYES;
    if (size >= 3) return ONE_EYE_OR_TWO;

    const PointList stones = list_string_stones(lunch);
    const auto is_false = [&](Point pos) { return false_eye_by_diagonals(pos, OTHER_COLOR(board[lunch])); };
    if (std::ranges::none_of(stones, is_false)) return LIKELY_ONE_EYE;
    if (size == 2 && corner_rule && std::ranges::any_of(stones, is_edge_second_line_point))
        return LIKELY_ONE_EYE;
    return NO_EYE;
}

lunch_eyes owl_lunch_eye_estimate(Point lunch, const owl_data& owl) {
    CHECK_AT(IS_STONE(board[lunch]), lunch);
    if (owl.boundary[lunch] == DIVIDING_BOUNDARY || reaches_open_ground(lunch, owl)) return TWO_EYES;

    lunch_eyes eyes = lunch_eyes_by_size(lunch, true);
    if (eyes.min < 2) {
        const int bonus = lunch_half_eye_bonus(lunch, owl.half_eye);
        eyes.min += bonus / 2;
        eyes.probable += bonus;
        eyes.max += (bonus + 1) / 2;
    }
    if (eyes.probable <= 1) lunch_escape_bonus(lunch, eyes, owl);
    return eyes;
}

}  // namespace zorvik
