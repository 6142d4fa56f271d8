#include "engine/life/owl/surroundings.h"

#include <algorithm>

#include "engine/analysis/dragons/health.h"
#include "engine/analysis/influence.h"
#include "engine/analysis/worms.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// The escape values of the stones of a friendly dragon.
constexpr signed char LIVING_FRIEND = 6;
constexpr signed char HOPEFUL_FRIEND = 4;

/// A friend of unknown status is worth running to if its moyo or its escape route is larger than this.
constexpr int CRAMPED = 5;

/// A friend of doubtful status with no more stones than this is not worth linking up with.
constexpr int EXPENDABLE_STONES = 2;

/// The room to run with which a goal is out, and the moves that must have been read before that is believed.
constexpr int ESCAPED = 5;
constexpr int MOVES_BEFORE_ESCAPE = 2;

bool is_goal_or_neighbor(Point pos, const owl_data& owl) { return owl.goal[pos] || owl.neighbors[pos]; }

bool is_distant_friend(Point pos, const owl_data& owl) {
    return board[pos] == owl.color && !is_goal_or_neighbor(pos, owl);
}

// The strings that the goal stone G can most likely link up with:
//
//     G . O      G X
//                . O
void mark_neighbors_of(Point stone, owl_data& owl) {
    const auto mark = [&](Point pos) {
        if (board[pos] == owl.color && !owl.neighbors[pos]) mark_string_stones(pos, owl.neighbors, 1);
    };
    for (int step : DIRECTIONS)
        if (board[stone + step] == EMPTY) mark(stone + 2 * step);
    for (int vertical : {SOUTH, NORTH})
        for (int horizontal : {WEST, EAST})
            if (board[stone + vertical] == EMPTY || board[stone + horizontal] == EMPTY)
                mark(stone + vertical + horizontal);
}

bool touches_sound_friend(Point pos, const owl_data& owl) {
    return std::ranges::any_of(delta, [&](int step) {
        const Point next = pos + step;
        if (!is_distant_friend(next, owl)) return false;
        const status_code status = dragon[next].crude_status;
        return status == ALIVE || (status != DEAD && countstones(next) > EXPENDABLE_STONES);
    });
}

/// Whether the opponent's dragon at `pos` has a friend of the goal for a neighbour. A capturable worm does
/// not speak for the rest of its dragon, and a stone on trial has no dragon.
bool dragon_borders_on_friend(Point pos, const owl_data& owl) {
    if (dragon[pos].color != board[pos]) return false;
    if (worm[pos].attack_codes[0] != FAILS && worm[pos].size < dragon[pos].size) return false;
    return std::ranges::any_of(neighbor_dragons(pos),
                               [&](Point origin) { return board[origin] == owl.color && !owl.goal[origin]; });
}

/// Whether the friendly dragon at `pos` has somewhere to run to other than the goal. The moves on the stack
/// may have captured some of its stones.
bool escapes_on_its_own(Point pos, const owl_data& owl, const PointMarks& safe_stones) {
    PointMarks stones{};
    for (Point stone : board_points())
        stones[stone] = board[stone] == owl.color && is_same_dragon(stone, pos);
    return dragon_escape(stones, owl.color, compute_escape_influence(owl.color, safe_stones, &owl.goal)) >
           CRAMPED;
}

void value_friendly_stone(Point pos, owl_data& owl, const PointMarks& safe_stones) {
    signed char& value = owl.escape_values[pos];
    if (dragon[pos].crude_status == ALIVE) value = LIVING_FRIEND;
    if (dragon[pos].crude_status != UNKNOWN) return;

    const dragon_details& details = dragon2_of(pos);
    if (details.moyo_size > CRAMPED) {
        value = HOPEFUL_FRIEND;
    } else if (details.escape_route > CRAMPED) {
        if (pos != details.origin)
            value = owl.escape_values[details.origin];
        else if (escapes_on_its_own(pos, owl, safe_stones))
            value = HOPEFUL_FRIEND;
    }
}

void print_escape_values(const owl_data& owl) {
    print_to_stderr("Owl escape values:\n");
    for (Point pos : board_points()) {
        print_to_stderr("%o%d", owl.escape_values[pos]);
        if (column_of(pos) == board_size - 1) print_to_stderr("%o\n");
    }
}

}  // namespace

void owl_compute_boundary(owl_data& owl) {
    owl.boundary.fill(0);
    owl.neighbors.fill(0);
    PointList opponents;
    for (Point pos : board_points()) {
        if (owl.has_goal_stone(pos)) mark_neighbors_of(pos, owl);
        if (board[pos] == OTHER_COLOR(owl.color)) opponents.push_back(pos);
    }

    for (Point pos : opponents)
        if (!owl.boundary[pos] &&
            std::ranges::any_of(delta, [&](int step) { return is_goal_or_neighbor(pos + step, owl); }))
            mark_string_stones(pos, owl.boundary, PLAIN_BOUNDARY);

    for (Point pos : opponents) {
        if (owl.boundary[pos] == PLAIN_BOUNDARY && touches_sound_friend(pos, owl))
            mark_string_stones(pos, owl.boundary, DIVIDING_BOUNDARY);
        else if (!owl.boundary[pos] && dragon_borders_on_friend(pos, owl))
            owl.boundary[pos] = DIVIDING_BOUNDARY;
    }
}

void owl_mark_new_boundary_string(Point move, owl_data& owl) {
    signed char mark = 0;
    for (Point next : neighbors(move)) {
        mark = std::max(mark, owl.boundary[next]);
        if (is_distant_friend(next, owl) && dragon[next].color == owl.color && dragon[next].status == ALIVE)
            mark = DIVIDING_BOUNDARY;
    }
    mark_string_stones(move, owl.boundary, mark);
}

void owl_escape_value_map(owl_data& owl) {
    const PointMarks safe_stones = find_safe_stones(OTHER_COLOR(owl.color));
    owl.escape_values = compute_escape_influence(owl.color, safe_stones);
    for (Point pos : board_points())
        if (dragon[pos].color == owl.color && !owl.goal[pos]) value_friendly_stone(pos, owl, safe_stones);

    if (debugging(DEBUG_ESCAPE)) print_escape_values(owl);
}

int owl_goal_escape(const owl_data& owl) { return dragon_escape(owl.goal, owl.color, owl.escape_values); }

bool owl_goal_has_escaped(const owl_data& owl) {
    return stackp > MOVES_BEFORE_ESCAPE && owl_goal_escape(owl) >= ESCAPED;
}

}  // namespace zorvik
