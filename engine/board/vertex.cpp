/*
 * Turns points into text and back. Rows are numbered from the top inside and from the bottom in
 * text, hence the subtractions from the board size.
 */
#include "engine/board/vertex.h"

#include <cctype>
#include <charconv>

#include "engine/board/ko.h"

namespace zorvik {

std::string location_string(Point pos) {
    CHECK_AT(pos >= 0 && pos < BOARDSIZE, pos);
    if (pos == PASS_MOVE) return "Pass";
    return column_letter(column_of(pos)) + std::to_string(board_size - row_of(pos));
}

std::optional<Point> parse_location(int size, std::string_view text) {
    if (text.size() < 2) return std::nullopt;

    const int letter = std::tolower(static_cast<unsigned char>(text[0]));
    const int column = letter - 'a' - (letter > 'h' ? 1 : 0);
    int line = 0;
    // Without a number `line` stays 0 and is refused below; text after the number is ignored.
    std::from_chars(text.data() + 1, text.data() + text.size(), line);

    if (column < 0 || column >= size || line < 1 || line > size) return std::nullopt;
    return point_at(size - line, column);
}

const char* color_name(int color) {
    static constexpr std::array<const char*, NUM_KOMASTER_STATES> NAMES = {
        "empty", "white", "black", "gray", "gray_white", "gray_black", "weak_ko"};
    CHECK(color < NUM_KOMASTER_STATES);
    return NAMES[color];
}

}  // namespace zorvik
