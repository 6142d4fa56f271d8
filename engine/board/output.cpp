/*
 * Expands the engine's own format strings into text and writes it to a stream, indented by the
 * depth of the tried moves. `expand_format` walks the format once, copying plain characters and
 * leaving what follows a percent sign to `convert`, which draws its values from an
 * `ArgumentQueue`. Format and queue are both consumed from the front, so the order of the
 * conversions decides which argument each one gets.
 */
#include "engine/board/output.h"

#include <algorithm>

#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr std::string_view NO_INDENT = "%o";
// Reached at 16 tried moves; deeper readings stay in this column.
constexpr int MAX_INDENT = 32;

/// Hands out the arguments of a format in turn. One that is missing, or of the wrong kind, reads as nothing.
class ArgumentQueue {
public:
    explicit ArgumentQueue(std::span<const format_argument> arguments) : rest_(arguments) {}

    template <typename T>
    T next() {
        if (rest_.empty()) return {};
        const format_argument& argument = rest_.front();
        // The argument is used up even if its kind does not fit, so that one mismatch leaves the
        // later conversions in step with theirs. Whole and real numbers convert into each other:
        // `%d` prints 2 for 2.7.
        rest_ = rest_.subspan(1);
        if constexpr (std::is_arithmetic_v<T>) {
            if (const auto* whole = std::get_if<std::int64_t>(&argument)) return static_cast<T>(*whole);
            if (const auto* real = std::get_if<double>(&argument)) return static_cast<T>(*real);
        } else {
            if (const auto* text = std::get_if<std::string_view>(&argument)) return *text;
        }
        return {};
    }

private:
    std::span<const format_argument> rest_;
};

std::string coordinates_text(int row, int column, bool padded) {
    // A pass is tested first, since its coordinates would fail the board test below. Rows count
    // from the top but are printed from the bottom: on a 19 board, row 3 becomes 19 - 3 = 16.
    if (row == -1 && column == -1) return "PASS";
    if (!ON_BOARD2(row, column)) return format_text("[%d,%d]", row, column);
    return format_text(padded ? "%c%-2d" : "%c%d", column_letter(column), board_size - row);
}

std::string point_text(Point pos, bool padded) {
    if (pos != PASS_MOVE && !ON_BOARD1(pos)) return format_text("[%d]", pos);
    return coordinates_text(row_of(pos), column_of(pos), padded);
}

std::string next_coordinates_text(ArgumentQueue& arguments, bool padded) {
    // The row is drawn in a statement of its own because C++ does not fix the order in which
    // function arguments are evaluated.
    const int row = arguments.next<int>();
    return coordinates_text(row, arguments.next<int>(), padded);
}

char take_char(std::string_view& format) {
    if (format.empty()) return ' ';
    const char first = format.front();
    format.remove_prefix(1);
    return first;
}

/// Takes one conversion, whose percent sign is gone already, off the front of `format` and returns its text.
std::string convert(std::string_view& format, ArgumentQueue& arguments) {
    switch (const char conversion = take_char(format)) {
        case 'c': return {arguments.next<char>()};
        case 'd': return std::to_string(arguments.next<std::int64_t>());
        case 'f': return format_text("%.2f", arguments.next<double>());
        case 's': return std::string(arguments.next<std::string_view>());
        case 'x':
        case 'H': return format_text("%x", arguments.next<unsigned>());
        case 'C': return color_name(arguments.next<int>());
        case 'm':
        case 'M': return next_coordinates_text(arguments, conversion == 'M');
        case '1':
        case '2': {
            const char kind = take_char(format);
            if (kind != 'm' && kind != 'M')
                return format_text("\n\nUnknown format string '%c%c'\n", conversion, kind);
            return conversion == '1' ? point_text(arguments.next<Point>(), kind == 'M')
                                     : next_coordinates_text(arguments, kind == 'M');
        }
        // No argument is drawn here, so the next conversion gets the one that was meant for this.
        // A percent sign that ends the format also arrives here, with the blank from `take_char`.
        default: return format_text("\n\nUnknown format character '%c'\n", conversion);
    }
}

}  // namespace

std::string expand_format(std::string_view format, std::span<const format_argument> arguments) {
    if (format.starts_with(NO_INDENT)) format.remove_prefix(NO_INDENT.size());

    ArgumentQueue queue(arguments);
    std::string text;
    while (!format.empty()) {
        const char character = take_char(format);
        if (character == '%') {
            text += convert(format, queue);
        } else {
            text += character;
        }
    }
    return text;
}

void format_engine_output(std::FILE* stream, std::string_view format,
                          std::span<const format_argument> arguments) {
    // Three tried moves give six blanks. They go before the first line of the text only, not after
    // line breaks within it.
    const int indent = format.starts_with(NO_INDENT) ? 0 : std::min(2 * stackp, MAX_INDENT);
    stream_fputs(std::string(indent, ' ') + expand_format(format, arguments), stream);
}

}  // namespace zorvik
