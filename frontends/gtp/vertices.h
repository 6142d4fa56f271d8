// Points and colours as the controller names them. It may see the board turned or mirrored, which lets one
// test position check the engine in all eight orientations.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/board/position.h"

namespace zorvik {

/// The symmetry that takes the controller's points to the engine's.
inline int gtp_board_orientation = 0;

// The parsers take an item off the front of `text`, or leave `text` as it was. Case does not matter.

/// "b", "black", "w" or "white".
std::optional<Color> gtp_parse_color(std::string_view& text);

/// A point of the board, such as "D4"; never a pass.
std::optional<Point> gtp_parse_vertex(std::string_view& text);

/// A point of the board, or "pass".
std::optional<Point> gtp_parse_vertex_or_pass(std::string_view& text);

/// "black", "white" or "empty".
std::string gtp_color_name(Color color);

/// "D4", "PASS", or "??" for a point off the board.
std::string gtp_vertex(Point pos);

/// The vertices in the engine's board order, with blanks between them.
std::string gtp_vertex_list(std::span<const Point> points);

}  // namespace zorvik
