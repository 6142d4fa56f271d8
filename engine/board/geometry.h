#pragma once

// Points and colours. The board is one array in which every row is followed by a single off-board cell and
// which has an off-board row above and below, so that all eight neighbours of a point are valid indexes:
//
//     # # # #
//     # . . .
//     # . . .
//     # . . .
//     # # # # #

#include <array>
#include <cstdint>

#include "engine/board/fixed_list.h"

namespace zorvik {

/// An index into `board`, or a step between two of them.
using Point = int;

/// The content of a cell. `WHITE | BLACK` serves as a mask of both.
enum Color : std::uint8_t { EMPTY, WHITE, BLACK, GRAY };

constexpr Color OTHER_COLOR(Color color) { return static_cast<Color>(WHITE + BLACK - color); }
constexpr bool IS_STONE(Color color) { return color == WHITE || color == BLACK; }

constexpr int MIN_BOARD = 1;
constexpr int MAX_BOARD = 19;
constexpr int MAX_POINTS = MAX_BOARD * MAX_BOARD;

/// The step from one row to the next, and the number of cells with the frame.
constexpr int ROW_STRIDE = MAX_BOARD + 1;
constexpr int BOARDSIZE = (MAX_BOARD + 2) * ROW_STRIDE + 1;

/// All points of the largest board lie in [BOARDMIN, BOARDMAX).
constexpr Point BOARDMIN = ROW_STRIDE + 1;
constexpr Point BOARDMAX = ROW_STRIDE * ROW_STRIDE;

constexpr Point NO_MOVE = 0;
constexpr Point PASS_MOVE = 0;

constexpr Point SOUTH = ROW_STRIDE;
constexpr Point WEST = -1;
constexpr Point NORTH = -ROW_STRIDE;
constexpr Point EAST = 1;

/// The four straight steps and then the four diagonal ones, clockwise. Every scan goes in this order.
constexpr std::array<Point, 8> delta = {SOUTH,        WEST,         NORTH,        EAST,
                                        SOUTH + WEST, NORTH + WEST, NORTH + EAST, SOUTH + EAST};
constexpr std::array<int, 8> row_delta = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr std::array<int, 8> col_delta = {0, -1, 0, 1, -1, -1, 1, 1};
constexpr std::array<Point, 4> DIRECTIONS = {SOUTH, WEST, NORTH, EAST};

/// Rows count from the top and columns from the left, both from 0. The pass is (-1, -1).
constexpr Point point_at(int row, int column) { return ROW_STRIDE * (row + 1) + column + 1; }
constexpr int row_of(Point pos) { return pos / ROW_STRIDE - 1; }
constexpr int column_of(Point pos) { return pos % ROW_STRIDE - 1; }

constexpr bool move_is_pass(Point pos) { return pos == PASS_MOVE; }

/// The cells beside a point, diagonal to it, and both together. Some may be off the board.
constexpr std::array<Point, 4> neighbors(Point pos) {
    return {pos + SOUTH, pos + WEST, pos + NORTH, pos + EAST};
}
constexpr std::array<Point, 4> diagonals(Point pos) {
    return {pos + delta[4], pos + delta[5], pos + delta[6], pos + delta[7]};
}
constexpr std::array<Point, 8> surrounding_points(Point pos) {
    std::array<Point, 8> points = delta;
    for (Point& point : points) point += pos;
    return points;
}

constexpr int squared_distance(Point a, Point b) {
    const int rows = row_of(a) - row_of(b);
    const int columns = column_of(a) - column_of(b);
    return rows * rows + columns * columns;
}

/// A value for every cell, the frame included, so that a step off the board stays inside the array.
template <typename T>
using PointMap = std::array<T, BOARDSIZE>;

/// A set of points, or a small code for each: goals, areas and masks. Zero is "not marked".
using PointMarks = PointMap<signed char>;

/// Liberties, stones or string origins. It has room for the whole board.
using PointList = FixedList<Point, MAX_POINTS>;

/// One value for each player.
template <typename T>
struct ByColor {
    T white;
    T black;

    constexpr T& operator[](Color color) { return color == WHITE ? white : black; }
    constexpr const T& operator[](Color color) const { return color == WHITE ? white : black; }
};

}  // namespace zorvik
