/*
 * Prints the position as text and reads the player's lines. ascii_draw_board writes the prisoners,
 * the optional score estimate, the last move and then each row, which row_text builds from the
 * signs of its points. Everything shown comes from the engine's global position and from the
 * settings in the header, so a change to either appears with the next drawing.
 */
#include "frontends/ascii/display.h"

#include <cstdlib>

#include "engine/board/drawing.h"
#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "engine/movegen/examine.h"
#include "engine/records/dragon_data.h"
#include "port/streams.h"

namespace zorvik {
namespace {

/// On the tiniest boards the corner stars stand on the third line from one edge, wherever that is.
bool is_drawn_as_star(int row, int column) {
    // On size 3 the star lines are 2 and 0, which marks the four corners; on size 4 they are 2 and
    // 1, which marks the four middle points. Boards of size 2 or less get no stars.
    if (board_size != 3 && board_size != 4) return board_size > 2 && is_star_point(row, column);
    const auto is_star_line = [](int line) { return line == 2 || line == board_size - 3; };
    return (is_star_line(row) && is_star_line(column)) || is_star_point(row, column);
}

char point_sign(Point pos) {
    if (board[pos] == EMPTY) return is_drawn_as_star(row_of(pos), column_of(pos)) ? '+' : '.';
    if (ascii_show_dead && get_dragon_status(pos) == DEAD) return board[pos] == BLACK ? 'x' : 'o';
    return plain_point_char(pos);
}

/// The points of a row with a blank on either side of each; brackets replace those of the last move.
std::string row_text(int row) {
    std::string text = " ";
    for (int column = 0; column < board_size; column++) {
        const Point pos = point_at(row, column);
        // The opening bracket overwrites the blank already written to the left, which exists even
        // in the first column because the text starts with one. The width therefore stays 2 *
        // board_size + 1: on a board of size 3, a last move by Black in the middle gives " .(X).
        // ".
        if (pos == last_move_point() && IS_STONE(board[pos])) {
            text.back() = '(';
            text += {plain_point_char(pos), ')'};
        } else {
            text += {point_sign(pos), ' '};
        }
    }
    return text;
}

void print_score_line() {
    if (!ascii_score_estimate) {
        print_to_stdout("    No score estimate is available yet.\n");
    } else if (const int score = *ascii_score_estimate; score == 0) {
        print_to_stdout("    Estimated score: Even!\n");
    } else {
        // The sign carries the side, so -7 reads "Black is ahead by 7".
        print_to_stdout("    Estimated score: %s is ahead by %d\n", score > 0 ? "White" : "Black",
                        std::abs(score));
    }
}

void print_column_line() {
    stream_fputc(' ', stdout);
    print_column_letters(stdout);
}

}  // namespace

void ascii_draw_board() {
    print_to_stdout("\n    White (O) has captured %d pieces\n", captured_by_white);
    print_to_stdout("    Black (X) has captured %d pieces\n", captured_by_black);
    if (show_score) print_score_line();
    print_to_stdout("\n");

    print_column_line();
    if (last_move_color() != EMPTY) {
        print_to_stdout("        Last move: %s %1m", capitalized_color_name(last_move_color()),
                        last_move_point());
    }
    print_to_stdout("\n");
    const int right_width = board_size > 10 ? 2 : 1;
    for (int row = 0; row < board_size; row++) {
        // Row 0 is the top of the board and carries the highest number.
        const int line = board_size - row;
        stream_fprintf(stdout, " %2d%s%*d\n", line, row_text(row).c_str(), right_width, line);
    }
    print_column_line();
    print_to_stdout("\n\n");
    stream_fflush(stdout);
}

std::optional<std::string> ascii_read_line() {
    // Flushing first makes a prompt visible before the program blocks on the input.
    stream_fflush(stdout);
    return stream_fgets(stdin);
}

}  // namespace zorvik
