/*
 * Lays out the framed board and answers questions about its geometry. `lay_out_board` sets both
 * `board` and the list behind `board_points`, so it must run after a change of `board_size` before
 * either is read. The corner test looks at the gray frame, while edge distances and star points
 * are computed from coordinates.
 */
#include "engine/board/position.h"

#include <algorithm>

namespace zorvik {

// Kept out of the unnamed namespace because `board_points` in the header declares it `extern`.
PointList points_of_board;

namespace {

void check_board_size() { CHECK(board_size > 0 && board_size <= 19); }

bool lies_on_board(Point cell) { return ON_BOARD2(row_of(cell), column_of(cell)); }

/// The line that a row or column is, counted from 0 at the nearer edge.
int line_from_edge(int coordinate) { return std::min(coordinate, board_size - 1 - coordinate); }

}  // namespace

void lay_out_board() {
    check_board_size();
    // Everything turns gray first, or cells of a larger earlier board would stay open outside a
    // smaller one.
    board.fill(GRAY);
    points_of_board.clear();
    for (Point pos = BOARDMIN; pos < BOARDMAX; ++pos) {
        if (!lies_on_board(pos)) continue;
        board[pos] = EMPTY;
        points_of_board.push_back(pos);
    }
}

int test_gray_border() {
    check_board_size();
    for (Point cell = 0; cell < BOARDSIZE; ++cell) {
        if (!lies_on_board(cell) && board[cell] != GRAY) return cell;
    }
    return -1;
}

int stones_on_board(int color_mask) {
    static int counted_serial = -1;
    static ByColor<int> stones;

    // The counts are cached by `position_serial`, which follows the game and not the tried moves;
    // a count taken during reading would be kept as the game's.
    CHECK(stackp == 0);
    if (counted_serial != position_serial) {
        counted_serial = position_serial;
        for (Color color : {WHITE, BLACK}) stones[color] = static_cast<int>(std::ranges::count(board, color));
    }
    return ((color_mask & WHITE) != 0 ? stones.white : 0) + ((color_mask & BLACK) != 0 ? stones.black : 0);
}

bool is_corner_point(Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    return (board[pos + WEST] == GRAY || board[pos + EAST] == GRAY) &&
           (board[pos + SOUTH] == GRAY || board[pos + NORTH] == GRAY);
}

int distance_to_edge(Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    return std::min(line_from_edge(row_of(pos)), line_from_edge(column_of(pos)));
}

bool is_star_point(int row, int column) {
    if (board_size == 2 || board_size == 4) return false;

    const int i = line_from_edge(row);
    const int j = line_from_edge(column);
    if (board_size == 3) return i == 1 && j == 1;
    if (board_size == 5) return i == j && i > 0;

    const bool large = board_size > 11;
    const int corner = large ? 3 : 2;
    const int middle = board_size / 2;  // No line of an even board is that far from both edges.
    const auto is_star_line = [&](int line) { return line == corner || line == middle; };
    return is_star_line(i) && is_star_line(j) && (large || i == j);
}

}  // namespace zorvik
