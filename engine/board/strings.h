#pragma once

// Questions about the strings on the board. A string is named by any of its stones; lists of strings hold
// their origins.

#include "engine/board/string_tables.h"

namespace zorvik {

/// The string's first stone in board order.
inline Point string_origin(Point str) {
    CHECK_AT(IS_STONE(board[str]), str);
    return string_at(str).origin;
}

inline int countstones(Point str) {
    CHECK_AT(ON_BOARD1(str), str);
    CHECK_AT(IS_STONE(board[str]), str);
    return string_at(str).size;
}

/// The stones of a string from its origin on, to loop over while no move is tried.
inline StoneRing stones_of(Point str) { return StoneRing(string_origin(str)); }

/// A copy of the first `maxstones` of them.
PointList list_string_stones(Point str, int maxstones = MAX_POINTS);

/// Writes `value` at every stone of a string.
void mark_string_stones(Point str, PointMarks& marks, signed char value = 1);

/// Checks that both points hold stones.
inline void check_two_strings(Point str1, Point str2) {
    CHECK_AT(ON_BOARD1(str1), str1);
    CHECK_AT(ON_BOARD1(str2), str2);
    CHECK_AT(IS_STONE(board[str1]), str1);
    CHECK_AT(IS_STONE(board[str2]), str2);
}

inline bool is_same_string(Point str1, Point str2) {
    check_two_strings(str1, str2);
    return string_index[str1] == string_index[str2];
}

/// The opponent strings that touch a string: all, those with exactly `lib` liberties, those with at most
/// `lib`.
PointList neighbor_strings(Point str);
PointList neighbor_strings_with_libs(Point str, int lib);
PointList neighbor_strings_with_max_libs(Point str, int lib);

/// The neighbours of a string, then the opponent strings that share a liberty with it. With `both_colors` the
/// friendly ones too, itself among them.
PointList extended_neighbor_strings(Point str, bool both_colors);

/// Whether two strings of opposite colours touch.
bool strings_are_neighbors(Point str1, Point str2);

/// How many stones of `str1` touch `str2`, counted up to `maxstones`.
int count_adjacent_stones(Point str1, Point str2, int maxstones);

/// Whether a neighbour of `pos`, which may hold anything, belongs to the string.
inline bool point_touches_string(Point pos, Point str) {
    CHECK_AT(IS_STONE(board[str]), str);
    CHECK_AT(ON_BOARD1(pos), pos);
    return touches_record(pos, string_index[str]);
}

/// Whether two things touch, each a string or an empty point.
bool points_are_adjacent(Point a, Point b);

/// What lies on the four sides of a candidate move, for judging how promising it is.
struct move_neighborhood {
    int edges = 0;
    int empty = 0;
    int own = 0;
    int opponent = 0;
    int in_string = 0;   ///< Neighbours that belong to the string being read.
    int captured = 0;    ///< Opponent stones that the move captures.
    int threatened = 0;  ///< Opponent stones that it puts in atari.
    int saved = 0;       ///< Own stones in atari that it joins, or relieves by capturing.
};

move_neighborhood move_order_statistics(Point pos, Color color, Point str);

}  // namespace zorvik
