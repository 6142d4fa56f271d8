// A full-board opening book: the commonest moves in the commonest positions.
#pragma once

#include "tools/book_maker/games.h"

namespace zorvik::book_maker {

struct book_limits {
    size_t records;  ///< The replies in all positions together.
    size_t stones;   ///< The most stones that a position may have.
};

/// The text of the book for `board_size`, one position to a line.
std::string make_full_board_book(const std::vector<Line>& games, book_limits limits);

}  // namespace zorvik::book_maker
