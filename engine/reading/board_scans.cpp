/*
 * Answers questions about stones and symmetry by scanning points of the board. Only
 * `find_mirror_move` plays a stone first, and it pairs the points through `mirror_point`.
 */
#include "engine/reading/board_scans.h"

#include <algorithm>

#include "engine/board/move_stack.h"
#include "engine/records/dragon_data.h"

namespace zorvik {

bool some_point_has_color(Color color, bool check_alive, std::initializer_list<Point> points) {
    // Dragon records are consulted only while no move is on trial.
    CHECK(stackp == 0 || !check_alive);
    return std::ranges::any_of(points, [=](Point pos) {
        return board[pos] == color && !(check_alive && dragon[pos].status == DEAD);
    });
}

bool edge_side_has_color(Color color, Point a, Point b) {
    constexpr int SIDE_LINES = 5;
    const bool along_row = row_of(a) == row_of(b);
    // The two points must share a row or a column, but not both, or the side has no direction.
    CHECK_AT(along_row != (column_of(a) == column_of(b)), a);

    const int line = along_row ? row_of(b) : column_of(b);
    const int edge = line < board_size / 2 ? 0 : board_size - 1;
    const Point up = (along_row ? SOUTH : EAST) * (edge == 0 ? 1 : -1);
    const Point onward = (along_row ? EAST : SOUTH) * (b > a ? 1 : -1);

    for (Point pos = along_row ? point_at(edge, column_of(b)) : point_at(row_of(b), edge); ON_BOARD1(pos);
         pos += onward) {
        // Each line across the side is searched from the fifth line down to the edge, so the stone
        // farthest from the edge decides.
        for (int k = std::min(SIDE_LINES, board_size) - 1; k >= 0; --k) {
            if (board[pos + k * up] != EMPTY) return board[pos + k * up] == color;
        }
    }
    return false;
}

Point mirror_point(Point pos) {
    return point_at(board_size - 1 - row_of(pos), board_size - 1 - column_of(pos));
}

bool find_mirror_move(Point move, Color color, bool strict) {
    const TriedSequence sequence;
    if (move != NO_MOVE && !trymove(move, color, "find_mirror_move")) return false;

    const std::span<const Point> points = board_points();
    // Half the points cover every pair once. On a 19x19 board 361 / 2 = 180, which leaves out the
    // centre, its own mirror.
    return std::ranges::all_of(points.first(points.size() / 2), [strict](Point pos) {
        const Color opposite = board[mirror_point(pos)];
        if (board[pos] == EMPTY) return opposite == EMPTY;
        return opposite == OTHER_COLOR(board[pos]) || (!strict && opposite == BLACK);
    });
}

}  // namespace zorvik
