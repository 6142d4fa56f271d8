// What happened in the corners of the games: which positions arose, and how they were continued.
//
// A corner is looked at as if it were the top left one of a 19x19 board, so that rows and columns count from
// it, and a rectangle is given by its far point.
#pragma once

#include <algorithm>
#include <cstdint>

#include "tools/book_maker/games.h"

namespace zorvik::book_maker {

/// How far beyond its stones a corner position is taken to be empty.
enum corner_view : std::uint8_t {
    CLOSE_VIEW,  ///< Two lines: enough for a fight at close quarters.
    WIDE_VIEW,   ///< As far as the widest pincer, up to the middle of the side.
};

struct corner_stone {
    Point pos;
    bool own;  ///< It belongs to the player to move.
};

/// The same for a position and for its mirror image in the diagonal.
struct corner_key {
    std::uint64_t hash;
    bool mirrored;   ///< Moves must be mirrored to fit the image that the hash stands for.
    bool symmetric;  ///< Both images are the same.

    /// The one name of a move in this position.
    Point normal_move(Point move) const;
};

corner_key key_of(const std::vector<corner_stone>& stones);

/// The time for which one position stood in a corner of a game, as one of the players saw it.
struct corner_visit {
    std::uint64_t position;
    corner_view view;
    std::uint8_t symmetry;  ///< Turns the game so that the position lies as its hash has it.
    bool continued;         ///< The player ended the visit with a move in the corner...
    bool settled_soon;      ///< ...after which the players did not stay there for long.
    std::int16_t move;      ///< That move; NO_MOVE if stones outside the position lay near it.
    std::int16_t area;      ///< The rectangle that held the position, the move and their margin.
    std::int16_t turns;     ///< The player's chances to move there.
    std::int16_t move_number;
    int game;
};

/// All visits, sorted by position and view.
std::vector<corner_visit> find_corner_visits(const std::vector<Line>& games);

/// The mirror image of a point in the corner's diagonal.
constexpr Point transposed(Point pos) {
    return move_is_pass(pos) ? pos : point_at(column_of(pos), row_of(pos));
}

constexpr bool rectangle_holds(Point area, Point pos) {
    return row_of(pos) <= row_of(area) && column_of(pos) <= column_of(area);
}

/// The least rectangle that holds two others.
constexpr Point spanning(Point a, Point b) {
    return point_at(std::max(row_of(a), row_of(b)), std::max(column_of(a), column_of(b)));
}

}  // namespace zorvik::book_maker
