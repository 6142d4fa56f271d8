#pragma once

// The part of the board on which a reading depended. It is a guess, made by spreading outwards from what was
// read: too small an area keeps wrong answers alive, too large a one throws right ones away.

#include <cstdint>

#include "engine/board/move_stack.h"

namespace zorvik {

/// What each point of the area must hold for the reading to stay valid.
class ActiveArea {
public:
    static constexpr int NO_STRONG_STRINGS = MAX_POINTS;

    /// Takes the marked points as they are now. A string that is marked positive and has `strong_liberties`
    /// (4 or 5) must keep that many, since its liberties lie outside the area.
    explicit ActiveArea(const PointMarks& marks, int strong_liberties = NO_STRONG_STRINGS);

    bool matches_board() const;

    /// Whether the point belongs to the area and was empty.
    bool expects_empty(Point pos) const { return cells_[pos] == EMPTY; }

    /// Draws the area on standard error, with the point of the question in brackets.
    void show(Point apos) const;

private:
    static constexpr std::uint8_t OUTSIDE = GRAY;
    static constexpr std::uint8_t COLOR_BITS = 3;
    static constexpr std::uint8_t STRONG = 4;

    PointMap<std::uint8_t> cells_;
    int strong_liberties_;
    Point first_ = 0;  ///< No cell before this one belongs to the area.
};

// In the builders a `move` is the answer of the reading, or `NO_MOVE`.

/// Around the string `str` and every point that its reading has tried.
ActiveArea reading_area_builder(Point str, Point move);

/// Around two strings and the points between them.
ActiveArea connection_area_builder(Point str1, Point str2, Point move, const PointMarks& goal);

/// Around a territory and the string that would break into it.
ActiveArea breakin_area_builder(Point str, Point move, const PointMarks& goal);

/// As far as a dragon could run in four moves.
ActiveArea owl_area_builder(Point move, Point move2, const PointMarks& goal, Color goal_color);

/// The same for the two dragons of a race, which began with `first_move`.
ActiveArea semeai_area_builder(Point move, Point first_move, const PointMarks& goals);

}  // namespace zorvik
