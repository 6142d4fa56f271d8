// The games from which the books are made.
#pragma once

#include <istream>
#include <limits>
#include <string>
#include <vector>

#include "engine/board/geometry.h"

namespace zorvik::book_maker {

/// Moves by turns, Black first. A pass stands for a move elsewhere.
using Line = std::vector<Point>;

constexpr Color color_of_move(size_t number) { return number % 2 == 0 ? BLACK : WHITE; }

/// Which records of a file to take, counted from 0.
struct record_range {
    int first = 0;
    int last = std::numeric_limits<int>::max();
};

/// The openings of the even games on a board of `board_size`. Each line of `records` ends with an SGF record,
/// after the last tab if it has any. An opening ends before a pass, an illegal move or a move out of turn.
std::vector<Line> read_games(std::istream& records, record_range range = {});

/// The image of a line under one of the symmetries of the board.
Line turned(Line line, int symmetry);

/// "D4", or "-" for a move elsewhere.
std::string move_text(Point move);

}  // namespace zorvik::book_maker
