#pragma once

// Pictures of the board in text: the plain one, and the pieces from which other modules draw their own on
// standard error.

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/board/geometry.h"

namespace zorvik {

enum terminal_color { NO_COLOR = 0, RED = 1, GREEN = 2, YELLOW = 3, BLUE = 4, MAGENTA = 5, CYAN = 6 };

/// 'X', 'O', '+' for an empty star point or '.'.
char plain_point_char(Point pos);

/// The count of prisoners that stands beside a row of the plain board; empty for most rows.
std::string capture_note(int row);

/// The board with its coordinates and prisoners, without a final newline.
std::string plain_board_text();
void print_plain_board(std::FILE* stream);
void print_column_letters(std::FILE* stream);

void print_colored_char(terminal_color color, char ch);
void print_colored_char_spaced(terminal_color color, char ch);
void print_colored_string(terminal_color color, std::string_view text);

/// A picture is begun, drawn point by point in board order, and ended. A `ch` of 0 draws an empty point.
void begin_board_drawing();
void draw_board_point(Point pos, char ch, terminal_color color);
void draw_board_char(Point pos, char ch);
void end_board_drawing();

}  // namespace zorvik
