#include "engine/life/owl/lunches.h"

#include <algorithm>
#include <array>

#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/superstring.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// Whether a liberty of the opponent's `stones` leads nowhere. It must not touch anything foreign; and if it
/// does not touch the goal either it is a hole among those stones, and must be a false eye for them.
bool is_enclosed_liberty(Point liberty, const PointList& stones, const owl_data& owl) {
    bool touches_goal = false;
    bool touches_empty = false;
    for (Point next : neighbors(liberty)) {
        if (board[next] == EMPTY)
            touches_empty = true;
        else if (owl.has_goal_stone(next))
            touches_goal = true;
        else if (ON_BOARD1(next) && !stones.contains(next))
            return false;
    }
    if (touches_goal) return true;

    int off_board = 0;
    int goal_diagonals = 0;
    for (Point diagonal : diagonals(liberty)) {
        off_board += !ON_BOARD1(diagonal);
        goal_diagonals += owl.has_goal_stone(diagonal);
    }
    return !touches_empty && goal_diagonals + (off_board >= 2) >= 2;
}

/// A string that cannot be captured by force is harmless all the same if it sits wholly inside the goal, and
/// none of the walls can be captured. Few strings have that shape, so the walls are read last.
void mark_if_inessential(Point str, owl_data& owl) {
    auto walls = neighbor_strings(str);
    if (!std::ranges::all_of(walls, [&](Point wall) { return owl.has_goal_stone(wall); })) return;

    const auto [stones, liberties] = superstring_stones_and_liberties(str, 0);
    for (Point liberty : liberties) {
        if (!is_enclosed_liberty(liberty, stones, owl)) return;
        for (Point next : neighbors(liberty))
            if (owl.has_goal_stone(next)) walls.push_unique(string_origin(next));
    }
    if (std::ranges::any_of(walls, [](Point wall) { return attack(wall) != FAILS; })) return;

    trace("Inessential string found at %1m.\n", str);
    for (Point stone : stones) owl.inessential[stone] = 1;
}

/// The eight points around `stone`, where an empty neighbour gives way to the one-point jump beyond it.
std::array<Point, 8> points_facing(Point stone) {
    std::array<Point, 8> points = surrounding_points(stone);
    for (std::size_t k = 0; k < DIRECTIONS.size(); ++k)
        if (board[points[k]] == EMPTY) points[k] += DIRECTIONS[k];
    return points;
}

void examine_string(Point str, owl_data& owl) {
    const attack_and_defense fate = attack_defend_codes(str);
    if (fate.acode == FAILS) {
        if (!owl.inessential[str]) mark_if_inessential(str, owl);
        return;
    }
    const Point defense_point = fate.dcode != FAILS ? fate.dpos : NO_MOVE;
    CHECK_AT(board[fate.apos] == EMPTY, str);
    CHECK_AT(defense_point == NO_MOVE || board[defense_point] == EMPTY, str);
    owl.lunches.push_back({str, fate.acode, fate.apos, defense_point});
}

/// Where the capturing stone would itself be lost, rescuing a weak friend beside it may capture as well.
Point capture_by_rescue(Point lunch, Point apos, Color eater) {
    for (Point next : neighbors(apos)) {
        Point rescue = NO_MOVE;
        if (board[next] != eater || attack(next) == FAILS || find_defense(next, &rescue) == FAILS) continue;
        if (rescue != NO_MOVE && does_attack(rescue, lunch) != FAILS) {
            trace("Moved attack of lunch %1m from %1m to %1m.\n", lunch, apos, rescue);
            return rescue;
        }
    }
    return apos;
}

// A stone on the edge is better caught from above, at *, which leaves the first line for the eyes:
//
//     O O *
//     O X a
//     -----
Point capture_from_above(Point lunch, Point apos, Color eater) {
    if (!is_edge_point(lunch) || !is_edge_point(apos) || !point_touches_string(apos, lunch)) return apos;
    const bool flat_pair =
        countstones(lunch) == 2 && countlib(lunch) == 2 && std::ranges::all_of(findlib(lunch), is_edge_point);
    if (countstones(lunch) != 1 && !flat_pair) return apos;

    for (int step : DIRECTIONS) {
        const Point above = apos + step;
        if (ON_BOARD1(apos - step) || board[above] != EMPTY) continue;
        return does_attack(above, lunch) != FAILS && safe_move(above, eater) != FAILS ? above : apos;
    }
    return apos;
}

}  // namespace

void owl_collect_lunches(owl_data& owl) {
    if (owl.lunches_are_current) return;
    const UntracedScope untraced;
    owl.lunches_are_current = true;
    owl.lunches.clear();
    owl.inessential.fill(0);

    PointMarks examined{};
    for (Point stone : board_points()) {
        if (!owl.has_goal_stone(stone)) continue;
        for (Point pos : points_facing(stone)) {
            if (board[pos] != OTHER_COLOR(owl.color)) continue;

            const Point str = string_origin(pos);
            if (examined[str]) continue;
            examined[str] = 1;
            examine_string(str, owl);
            if (owl.lunches.full()) return;
        }
    }
}

Point owl_better_lunch_attack(Point lunch, Point apos) {
    const Color eater = OTHER_COLOR(board[lunch]);
    return safe_move(apos, eater) == FAILS ? capture_by_rescue(lunch, apos, eater)
                                           : capture_from_above(lunch, apos, eater);
}

// When the lunch is saved by an atari, the atari from the side that leaves more liberties is preferred.
Point owl_better_lunch_defense(Point lunch, Point dpos) {
    const Color owner = board[lunch];
    for (Point next : neighbors(dpos)) {
        if (board[next] != OTHER_COLOR(owner) || countlib(next) != 2) continue;
        const PointList liberties = findlib(next);
        const Point other_atari = liberties[0] == dpos ? liberties[1] : liberties[0];
        if (accuratelib(dpos, owner, MAX_LIBERTIES) < accuratelib(other_atari, owner, MAX_LIBERTIES) &&
            does_defend(other_atari, lunch)) {
            trace("Moved defense of lunch %1m from %1m to %1m.\n", lunch, dpos, other_atari);
            return other_atari;
        }
    }
    return dpos;
}

}  // namespace zorvik
