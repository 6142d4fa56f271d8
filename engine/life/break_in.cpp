#include "engine/life/break_in.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/analysis/influence.h"
#include "engine/board/output.h"
#include "engine/board/strings.h"
#include "engine/reading/connections.h"
#include "engine/reading/connections/distances.h"
#include "engine/reading/depths.h"
#include "engine/reasons/adders.h"

namespace zorvik {
namespace {

constexpr int MIN_BREAK_IN_LEVEL = 10;
/// A smaller territory is left to the intrusion patterns.
constexpr int MIN_REGION_SIZE = 10;

constexpr signed char IN_REGION = 1;
constexpr signed char ADDED_BY_WIDENING = 2;

/// How far an intruder is followed; a little less when the owner of the territory moves first.
constexpr int REACH = in_moves(3.01);
constexpr int REACH_MOVING_SECOND = in_moves(2.81);

/// The intruders are the nearest string, and those that are at most a move farther off.
constexpr int MAX_INTRUDERS = 10;
constexpr int MAX_INTRUDER_DISTANCE = in_moves(5.0);
constexpr int INTRUDER_SPREAD = in_moves(1.001);

/// The gates by which an intruder enters are chosen likewise.
constexpr int MAX_GATES = 4;
constexpr int MAX_GATE_DISTANCE = in_moves(3.5);
constexpr int GATE_SPREAD = in_moves(0.31);
/// One break-in spoils fewer points than this: the gates and their neighbours.
constexpr int MAX_DAMAGE = 5;

/// The owner who moves first need not seal against a path that leaps farther than this between stones.
constexpr int MAX_GAP = 2;

struct break_in_move {
    Point intruder;
    Point move;
};

constexpr int MAX_BREAK_INS = 50;
FixedList<break_in_move, MAX_BREAK_INS> break_in_list;

/// One territory under test.
struct siege {
    Color owner;
    Color to_move;
    Point traced_move;
    PointMarks goal{};  ///< What is left of the territory.
    PointList lost{};   ///< The points around which it has been spoiled.

    Color intruder_color() const { return OTHER_COLOR(owner); }
    bool owner_moves_first() const { return to_move == owner; }
};

int neighbors_in(const PointMarks& goal, Point pos) {
    return static_cast<int>(
        std::ranges::count_if(neighbors(pos), [&](Point next) { return goal[next] != 0; }));
}

void print_goal(const PointMarks& goal) {
    if (debugging(DEBUG_BREAKIN)) print_area(goal);
}

/// Adds the notches of the border, which an intruder who moves first might as well aim at.
void widen_breakin_goal(PointMarks& goal) {
    const auto is_inside = [&](Point pos) { return board[pos] == EMPTY && goal[pos] == IN_REGION; };
    for (Point pos : board_points()) {
        if (board[pos] == EMPTY && goal[pos] == 0 && std::ranges::count_if(neighbors(pos), is_inside) >= 2) {
            goal[pos] = ADDED_BY_WIDENING;
        }
    }
}

// ---- Who might break in ----

/// Whether the way from `pos` to the territory leads through one of the `nearer` strings.
bool lies_behind(Point pos, const PointMarks& nearer, const connection_data& conn) {
    while (conn.coming_from[pos] != NO_MOVE) {
        pos = conn.coming_from[pos];
        if (IS_STONE(board[pos])) pos = string_origin(pos);
        if (nearer[pos] != 0) return true;
    }
    return false;
}

FixedList<Point, MAX_INTRUDERS> find_intruders(const siege& region, const influence_data& influence) {
    connection_data conn;
    start_distances_from_area(region.intruder_color(), region.goal, NO_MOVE, REACH, conn,
                              /*speculative=*/true);
    const int start_points = conn.queue.size();
    compute_connection_distances(region.intruder_color(), conn);
    sort_distance_queue(conn);

    FixedList<Point, MAX_INTRUDERS> intruders;
    PointMarks examined{};
    int nearest = MAX_INTRUDER_DISTANCE;
    for (int k = start_points; k < conn.queue.size() && !intruders.full(); ++k) {
        const Point pos = conn.queue[k];
        if (conn.distances[pos] > nearest + INTRUDER_SPREAD) break;
        if (board[pos] != region.intruder_color() || !influence_safe_stone(influence, pos)) continue;

        if (!lies_behind(pos, examined, conn)) {
            if (intruders.empty()) nearest = conn.distances[pos];
            intruders.push_back(pos);
        }
        examined[pos] = 1;
    }
    return intruders;
}

// ---- What counts as being inside ----

int leap_to_string(Point from, Point str) {
    int leap = MAX_GAP + 1;
    for (Point stone : stones_of(str)) {
        leap = std::min(
            leap, std::abs(row_of(stone) - row_of(from)) + std::abs(column_of(stone) - column_of(from)));
    }
    return leap;
}

/// Of several equally large parts, the one that the intruder reaches first.
PointMarks largest_part(PointMarks area, const connection_data& conn) {
    PointList largest;
    for (Point start : conn.queue) {
        if (area[start] == 0) continue;
        PointList part = {start};
        area[start] = 0;
        for (int k = 0; k < part.size(); ++k) {
            for (Point next : neighbors(part[k])) {
                if (std::exchange(area[next], 0) != 0) part.push_back(next);
            }
        }
        if (part.size() > largest.size()) largest = part;
    }
    for (Point pos : largest) area[pos] = 1;
    return area;
}

/// The inner points of the territory that lie within the intruder's reach.
PointMarks breakin_smaller_goal(const siege& region, const connection_data& conn) {
    PointMarks smaller_goal{};
    PointMap<int> gaps{};
    for (Point pos : conn.queue) {
        if (const Point from = conn.coming_from[pos]; region.owner_moves_first() && from != NO_MOVE) {
            const bool is_stepping_stone = board[pos] == region.intruder_color() && region.goal[pos] == 0;
            gaps[pos] = gaps[from] + (is_stepping_stone ? leap_to_string(from, pos) : 0);
        }
        // Everything in the territory but the owner's own stones is a target, alike for either colour.
        if (gaps[pos] <= MAX_GAP && region.goal[pos] != 0 && board[pos] != region.owner &&
            neighbors_in(region.goal, pos) >= 2) {
            smaller_goal[pos] = 1;
        }
    }
    return region.owner_moves_first() ? largest_part(smaller_goal, conn) : smaller_goal;
}

// ---- What a break-in spoils ----

using Gates = FixedList<Point, MAX_GATES>;

/// The break-in `move` if it lies inside, and the nearest points at which the intruder's paths enter.
Gates find_gates(const siege& region, Point move, const connection_data& conn) {
    Gates gates;
    const auto add_gate = [&](Point pos, char kind) {
        gates.push_back(pos);
        if (region.traced_move != NO_MOVE) debug_print(DEBUG_TERRITORY, "%1m: ", region.traced_move);
        debug_print(DEBUG_TERRITORY, "Erasing territory at %1m -%c.\n", pos, kind);
    };
    if (region.goal[move] != 0) add_gate(move, 'a');

    int nearest = MAX_GATE_DISTANCE;
    for (Point pos : conn.queue) {
        if (gates.full() || conn.distances[pos] > nearest + GATE_SPREAD) break;
        if (region.goal[pos] == 0 || region.goal[conn.coming_from[pos]] != 0) continue;
        add_gate(pos, 'b');
        nearest = std::min(nearest, conn.distances[pos]);
    }
    return gates;
}

void give_up(siege& region, const Gates& gates) {
    int damage = 0;
    for (Point pos : gates) {
        if (std::exchange(region.goal[pos], 0) != 0) ++damage;
        damage += neighbors_in(region.goal, pos);
        if (damage >= MAX_DAMAGE) return;
        region.lost.push_unique(pos);
    }
}

bool gets_in(const siege& region, Point intruder, const PointMarks& goal, Point& move) {
    return region.owner_moves_first() ? block_off(intruder, goal) == FAILS
                                      : break_in(intruder, goal, &move) != FAILS;
}

/// Shrinks the territory until `intruder` can get no further into it, and returns its first move, if any.
Point break_in_from_string(siege& region, Point intruder) {
    connection_data conn;
    distances_from_string(intruder, NO_MOVE, region.owner_moves_first() ? REACH_MOVING_SECOND : REACH, conn,
                          /*speculative=*/true);
    sort_distance_queue(conn);
    split_queue_strings(conn);

    PointMarks goal = breakin_smaller_goal(region, conn);
    debug_print(DEBUG_BREAKIN, "Trying to break in from %1m to:\n", intruder);
    print_goal(goal);

    Point first_move = NO_MOVE;
    Point move = NO_MOVE;
    while (gets_in(region, intruder, goal, move)) {
        const Gates gates = find_gates(region, move, conn);
        if (gates.empty()) break;
        give_up(region, gates);

        goal = breakin_smaller_goal(region, conn);
        debug_print(DEBUG_BREAKIN, "Now trying to break to smaller goal:\n");
        print_goal(goal);
        if (first_move == NO_MOVE) first_move = move;
    }
    return first_move;
}

void break_territory_region(siege& region, influence_data& influence, bool store) {
    debug_print(DEBUG_BREAKIN, "Trying to break (%C to move) %C's territory ", region.to_move, region.owner);
    print_goal(region.goal);

    for (Point intruder : find_intruders(region, influence)) {
        const Point move = break_in_from_string(region, intruder);
        if (store && move != NO_MOVE && !break_in_list.full()) break_in_list.push_back({intruder, move});
    }
    for (Point pos : region.lost) clear_territory_around(influence, pos, region.owner);
}

}  // namespace

void break_territories(Color color, influence_data& influence, bool store, Point traced_move) {
    if (!break_in_switch || level < MIN_BREAK_IN_LEVEL) return;

    const region_summary territories = get_territory_regions(influence);
    for (int number = 1; number <= territories.count; ++number) {
        siege region = {territories.owner[number], color, traced_move};
        int size = 0;
        for (Point pos : board_points()) {
            if (territories.region[pos] != number) continue;
            region.goal[pos] = IN_REGION;
            if (board[pos] != region.owner) ++size;
        }
        if (size < MIN_REGION_SIZE) continue;

        if (color == region.intruder_color()) widen_breakin_goal(region.goal);
        break_territory_region(region, influence, store);
    }
}

void clear_break_in_list() { break_in_list.clear(); }

void break_in_move_reasons(Color color) {
    for (const auto& [intruder, move] : break_in_list) {
        if (board[intruder] == color) add_expand_territory_move(move);
    }
}

}  // namespace zorvik
