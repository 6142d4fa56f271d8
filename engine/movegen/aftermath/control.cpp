/*
 * Measures by a breadth-first walk how many steps points lie from a colour's settled stones.
 * compute_control marks those stones 0, then calls spread for one distance after another until a
 * round reaches no empty point. step_back follows the falling numbers inward again, and it reads
 * the board too, so the position must still be the one that was measured.
 */
#include "engine/movegen/aftermath/control.h"

#include <algorithm>

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/records/worm_data.h"
#include "port/text.h"

namespace zorvik {
namespace {

bool needs_no_play(Point pos, Color color, bool capture_dead) {
    if (board[pos] == color)
        return worm[pos].invincible || (!capture_dead && worm[pos].unconditional_status == ALIVE);
    return board[pos] == OTHER_COLOR(color) && !capture_dead && worm[pos].unconditional_status == DEAD;
}

/// Takes the walk one step beyond `distance`, and tells whether it can go further.
bool spread(control_map& control, Color color, int distance) {
    const auto is_frontier = [&](Point pos) {
        return control.distance[pos] == distance && (distance == 0 || board[pos] == EMPTY);
    };

    bool reached_empty_point = false;
    for (Point pos : board_points()) {
        // Points marked in this round hold distance + 1, so they cannot act as frontier before the
        // next one.
        if (control.reaches(pos) || std::ranges::none_of(neighbors(pos), is_frontier)) continue;
        if (board[pos] == EMPTY) {
            control.distance[pos] = distance + 1;
            reached_empty_point = true;
        } else if (distance > 0) {
            // A stone that merely touches a settled one is passed over in round 0, so a reached
            // stone is at least 2 out: an empty point at 1, then the stone.
            control.distance[pos] = distance + 1;
            Point& closest = board[pos] == color ? control.closest_own : control.closest_opponent;
            // Rounds go outward, so the first stone found is a nearest one; ties fall to board
            // order.
            if (closest == NO_MOVE) closest = pos;
        }
    }
    return reached_empty_point;
}

void print_closest(const char* side, Point stone, const control_map& control) {
    print_to_stderr("Closest %s %1m", side, stone);
    if (stone != NO_MOVE) print_to_stderr(", distance %d", control.distance[stone]);
    print_to_stderr("\n");
}

}  // namespace

Point control_map::step_back(Point pos) const {
    for (Point previous : neighbors(pos)) {
        // Points at 0 are all stones, so from distance 1 nothing matches and the result is
        // NO_MOVE.
        if (board[previous] == EMPTY && distance[previous] == distance[pos] - 1) return previous;
    }
    return NO_MOVE;
}

control_map compute_control(Color color, bool capture_dead) {
    control_map control;
    control.distance.fill(OUT_OF_REACH);
    for (Point pos : board_points()) {
        if (needs_no_play(pos, color, capture_dead)) control.distance[pos] = 0;
    }
    for (int distance = 0; spread(control, color, distance);) ++distance;
    return control;
}

void print_control(const control_map& control) {
    for (Point pos : board_points()) {
        const int distance = control.distance[pos];
        // Settled stones print in lower case, unreached ones in capitals.
        const char* signs = distance == 0 ? "?ox" : ".OX";
        print_to_stderr(distance > 0 ? format_text("%2d", distance) : format_text(" %c", signs[board[pos]]));
        if (column_of(pos) == board_size - 1) print_to_stderr("\n");
    }
    print_closest("opponent", control.closest_opponent, control);
    print_closest("own", control.closest_own, control);
}

}  // namespace zorvik
