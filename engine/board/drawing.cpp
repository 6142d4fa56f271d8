/*
 * Draws the board as text in two ways. `plain_board_text` builds the whole picture as a string,
 * while the `begin_board_drawing` family writes to standard error point by point and keeps no
 * state between calls. Both share the column letters and the signs for empty points, and both
 * start a row with its line break, so the closing letters need one of their own.
 */
#include "engine/board/drawing.h"

#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

char empty_point_char(Point pos) { return is_star_point(row_of(pos), column_of(pos)) ? '+' : '.'; }

std::string column_letters() {
    // Two blanks stand above the row numbers, which are two characters wide; each column then
    // takes a blank and its letter.
    std::string line = "  ";
    for (int column = 0; column < board_size; ++column) line += {' ', column_letter(column)};
    return line;
}

}  // namespace

char plain_point_char(Point pos) {
    if (board[pos] == EMPTY) return empty_point_char(pos);
    return board[pos] == BLACK ? 'X' : 'O';
}

std::string capture_note(int row) {
    // The notes stand at rows 8 and 9 counted from the top on a 19x19 board, and at the last two
    // rows, 7 and 8, on 9x9.
    const int black_row = board_size > 9 ? 9 : board_size - 1;
    if (row == black_row - 1) return format_text("     WHITE (O) has captured %d stones", captured_by_white);
    if (row == black_row) return format_text("     BLACK (X) has captured %d stones", captured_by_black);
    return {};
}

std::string plain_board_text() {
    std::string text = column_letters();
    for (int row = 0; row < board_size; ++row) {
        // Row 0 is the top one and has the highest number, 19 on a 19x19 board.
        text += format_text("\n%2d", board_size - row);
        for (int column = 0; column < board_size; ++column)
            text += {' ', plain_point_char(point_at(row, column))};
        text += format_text(" %d", board_size - row) + capture_note(row);
    }
    return text + "\n" + column_letters();
}

void print_plain_board(std::FILE* stream) { stream_fputs(plain_board_text(), stream); }

void print_column_letters(std::FILE* stream) { stream_fputs(column_letters(), stream); }

// Each character carries its own colour code and reset, so no colour leaks into later output.
// `RED` gives code 31; `NO_COLOR` would give 30, which is black, not the terminal's default.
void print_colored_char(terminal_color color, char ch) {
    constexpr int ANSI_FOREGROUND = 30;
    stream_fprintf(stderr, "\033[%dm%c\033[0m", ANSI_FOREGROUND + color, ch);
}

void print_colored_char_spaced(terminal_color color, char ch) {
    stream_fputc(' ', stderr);
    print_colored_char(color, ch);
}

void print_colored_string(terminal_color color, std::string_view text) {
    for (char ch : text) print_colored_char(color, ch);
}

void begin_board_drawing() { print_column_letters(stderr); }

// The row number and line break come only with column 0, and the right-hand number only with the
// last column, so skipped or reordered points would spoil the layout.
void draw_board_point(Point pos, char ch, terminal_color color) {
    const int line = board_size - row_of(pos);
    if (column_of(pos) == 0) stream_fprintf(stderr, "\n%2d", line);

    if (ch == 0) ch = empty_point_char(pos);
    if (color == NO_COLOR) {
        stream_fprintf(stderr, " %c", ch);
    } else {
        print_colored_char_spaced(color, ch);
    }

    if (column_of(pos) == board_size - 1) stream_fprintf(stderr, " %-2d", line);
}

void draw_board_char(Point pos, char ch) { draw_board_point(pos, ch, NO_COLOR); }

void end_board_drawing() { stream_fputs("\n" + column_letters() + "\n", stderr); }

}  // namespace zorvik
