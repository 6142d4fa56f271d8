#pragma once

// Points and colours as text. A vertex is a column letter, without I, and the row counted from the bottom.

#include <optional>
#include <string>
#include <string_view>

#include "engine/board/geometry.h"

namespace zorvik {

constexpr char column_letter(int column) {
    return static_cast<char>('A' + column + (column >= 'I' - 'A' ? 1 : 0));
}

/// "D4" on the present board, or "Pass".
std::string location_string(Point pos);

/// The point that a text begins with, on a board of side `size`.
std::optional<Point> parse_location(int size, std::string_view text);

/// "empty", "white", "black", "gray", or the name of a komaster state.
const char* color_name(int color);

/// "White" or "Black".
constexpr const char* capitalized_color_name(Color color) { return color == WHITE ? "White" : "Black"; }

/// A player's colour with the sign of its stones in a drawing.
constexpr const char* color_name_with_sign(Color color) { return color == WHITE ? "white (O)" : "black (X)"; }

}  // namespace zorvik
