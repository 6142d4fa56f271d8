#pragma once

// The position as it stands, tried moves included. Everyone reads it; only game.h and move_stack.h change it.

#include <span>

#include "engine/board/check.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// The side of the board. Whoever changes it calls `clear_board` next.
inline int board_size = MAX_BOARD;

/// The stones. Every cell outside the board is `GRAY`.
inline PointMap<Color> board;

/// Where a ko was just taken and may not be retaken at once, or `NO_MOVE`.
inline Point ko_point = NO_MOVE;

/// The black and the white stones that have left the board.
inline int captured_by_white = 0;
inline int captured_by_black = 0;

/// The number of tried moves on the board; 0 is the position of the game.
inline int stackp = 0;

/// Rises whenever the position of the game changes, so that what was derived from it can be seen to be old.
inline int position_serial = 0;

inline bool ON_BOARD1(Point pos) { return static_cast<unsigned>(pos) < BOARDSIZE && board[pos] != GRAY; }
inline bool ON_BOARD2(int row, int column) {
    return row >= 0 && row < board_size && column >= 0 && column < board_size;
}

/// Lays out an empty board of `board_size` in its frame.
void lay_out_board();

/// All points of the board, row by row from the top left.
inline std::span<const Point> board_points() {
    extern PointList points_of_board;
    return points_of_board;
}

/// The points of the board that `wanted` accepts, in board order.
PointList points_where(auto wanted) {
    PointList points;
    for (const Point pos : board_points()) {
        if (wanted(pos)) points.push_back(pos);
    }
    return points;
}

/// The first cell of the frame that is not `GRAY`, or -1 when the frame is whole.
int test_gray_border();

/// The number of stones of the colours in the mask (`WHITE`, `BLACK` or `WHITE | BLACK`) in the game.
int stones_on_board(int color_mask);

inline bool has_neighbor_of_color(Point pos, Color color) {
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(IS_STONE(color), pos);
    return board[pos + SOUTH] == color || board[pos + WEST] == color || board[pos + NORTH] == color ||
           board[pos + EAST] == color;
}

/// Whether a point is on the first line.
inline bool is_edge_point(Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    return board[pos + SOUTH + WEST] == GRAY || board[pos + NORTH + EAST] == GRAY;
}

bool is_corner_point(Point pos);

/// 0 on the first line, 1 on the second, and so on.
int distance_to_edge(Point pos);

bool is_star_point(int row, int column);

}  // namespace zorvik
