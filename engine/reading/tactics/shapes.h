#pragma once

// The small steps and tests in which the move generators describe their shapes.

#include <array>

#include "engine/board/liberties.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/reading/tactics/move_list.h"

namespace zorvik {

/// The two steps at right angles to `step`, the clockwise one first.
constexpr std::array<Point, 2> side_steps(Point step) {
    const Point right = step == SOUTH ? WEST : step == WEST ? NORTH : step == NORTH ? EAST : SOUTH;
    return {right, -right};
}

constexpr bool are_side_by_side(Point a, Point b) {
    return a - b == SOUTH || a - b == NORTH || a - b == WEST || a - b == EAST;
}

constexpr bool are_diagonal(Point a, Point b) {
    const int step = a > b ? a - b : b - a;
    return step == SOUTH + WEST || step == SOUTH + EAST;
}

/// The two steps that lead off the line through two neighbouring points.
constexpr std::array<Point, 2> steps_across(Point a, Point b) {
    return a - b == WEST || a - b == EAST ? std::array{SOUTH, NORTH} : std::array{WEST, EAST};
}

/// The two points that complete the square of two diagonal neighbours, the one in the column of `a` first.
constexpr std::array<Point, 2> other_corners(Point a, Point b) {
    return {point_at(row_of(b), column_of(a)), point_at(row_of(a), column_of(b))};
}

/// Whether `pos`, which may be empty or off the board, is a stone of the string.
inline bool is_stone_of(Point pos, Point str) { return board[pos] == board[str] && is_same_string(pos, str); }

/// Whether a stone of `color` at `pos` would have at least, or at most, so many liberties without captures.
inline bool gets_at_least(int liberties, Point pos, Color color) {
    return approx_liberty_count(pos, color, liberties) >= liberties;
}
inline bool gets_at_most(int liberties, Point pos, Color color) {
    return !gets_at_least(liberties + 1, pos, color);
}

/// Proposes a move unless `color` would put himself in atari with it.
inline void add_unless_self_atari(reading_move_list& moves, Point move, Color color, const char* message,
                                  int bonus = 0) {
    if (!move_is_self_atari(move, color)) moves.add(move, bonus, message);
}

}  // namespace zorvik
