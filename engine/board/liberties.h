#pragma once

// The liberties that strings have, and those that a move would get.

#include "engine/board/strings.h"

namespace zorvik {

inline int countlib(Point str) {
    CHECK_AT(IS_STONE(board[str]), str);
    return string_at(str).liberties;
}

/// The liberties of a string, at most `maxlib` of them.
PointList findlib(Point str, int maxlib = MAX_LIBERTIES);

/// The first of them: for a string in atari, where it is captured. `NO_MOVE` for set-up stones without any.
inline Point first_liberty(Point str) { return countlib(str) > 0 ? string_at(str).liberty_list[0] : NO_MOVE; }

inline bool is_liberty_of_string(Point pos, Point str) {
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(ON_BOARD1(str), str);
    return board[pos] == EMPTY && board[str] != EMPTY && touches_record(pos, string_index[str]);
}

/// Whether `pos` is beside a liberty of the string.
bool is_second_order_liberty(Point pos, Point str);

/// The liberties that two strings share: how many, which (at most `maxlib`), and whether any.
int count_common_liberties(Point str1, Point str2);
PointList find_common_liberties(Point str1, Point str2, int maxlib = MAX_LIBERTIES);
bool has_common_liberty(Point str1, Point str2, Point* lib = nullptr);

/// The liberties that a move would get, when that is easy to tell; otherwise `UNDECIDED`.
constexpr int UNDECIDED = -1;
int quick_liberty_count(Point pos, Color color, bool ignore_captures);

/// The liberties that a move would get if it captured nothing. Counting may stop at `maxlib` but need not, so
/// compare with care; `libs` receives at most `maxlib`.
int approx_liberty_count(Point pos, Color color, int maxlib, PointList* libs = nullptr);

/// The same with the captures taken into account.
int accuratelib(Point pos, Color color, int maxlib, PointList* libs = nullptr);

/// The same two as lists, of at most `maxlib` liberties.
inline PointList approx_liberties(Point pos, Color color, int maxlib) {
    PointList libs;
    approx_liberty_count(pos, color, maxlib, &libs);
    return libs;
}
inline PointList accurate_liberties(Point pos, Color color, int maxlib) {
    PointList libs;
    accuratelib(pos, color, maxlib, &libs);
    return libs;
}

/// Both counts are remembered by position hash, which does not tell board sizes apart.
void clear_approx_liberty_cache();
void clear_accuratelib_cache();

/// Whether a move would be left with one liberty, or none.
bool move_is_self_atari(Point pos, Color color);

bool move_captures_something(Point pos, Color color);

}  // namespace zorvik
