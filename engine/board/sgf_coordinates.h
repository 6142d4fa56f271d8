// Points and colours as a game record knows them.
#pragma once

#include "engine/board/geometry.h"
#include "sgf/points.h"

namespace zorvik {

constexpr sgf_color to_sgf_color(Color color) { return color == BLACK ? SGF_BLACK : SGF_WHITE; }

constexpr Color from_sgf_color(sgf_color color) { return color == SGF_BLACK ? BLACK : WHITE; }

/// A pass stays a pass.
constexpr sgf_point to_sgf_point(Point pos) { return {row_of(pos), column_of(pos)}; }

/// A pass stays a pass; a point with one coordinate beyond the board becomes a cell of the frame.
constexpr Point from_sgf_point(sgf_point point) { return point_at(point.row, point.column); }

}  // namespace zorvik
