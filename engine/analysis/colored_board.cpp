/*
 * Draws the board row by row on standard error, picking a character and a colour for each point
 * according to the display mode. Eye spaces are taken from black_eye and white_eye and statuses
 * from the dragon records, so the analysis has to fill these before a mode that shows them is
 * used. One DragonLetters object serves a whole drawing, so letters follow the order in which
 * dragons are met and start afresh with the next drawing.
 */
#include "engine/analysis/colored_board.h"

#include <array>

#include "engine/board/drawing.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"
#include "port/text.h"

namespace zorvik {
namespace {

struct status_color {
    status_code status;
    terminal_color color;
    const char* legend;
};

// Serves both to look up a dragon's colour and, in this order, as the legend beside the bottom
// rows.
constexpr std::array<status_color, 5> STATUS_COLORS = {{
    {ALIVE, GREEN, "    green=alive"},
    {DEAD, CYAN, "    cyan=dead"},
    {CRITICAL, RED, "    red=critical"},
    {UNKNOWN, YELLOW, "    yellow=unknown"},
    {UNCHECKED, MAGENTA, "    magenta=unchecked"},
}};

terminal_color color_of_dragon(Point pos, board_display mode) {
    const status_code status = mode == DISPLAY_CRUDE_STATUS ? dragon[pos].crude_status
                               : mode == DISPLAY_STATUS     ? dragon[pos].status
                                                            : dragon2_of(pos).owl_status;
    for (const status_color& entry : STATUS_COLORS)
        if (entry.status == status) return entry.color;
    // A status that the table does not list is drawn without colour.
    return NO_COLOR;
}

/// Names the dragons as they are met: Black's A, B, C and White's z, y, x.
class DragonLetters {
public:
    char of(Point pos) {
        constexpr int ALPHABET = 26;
        // The letter is kept at the dragon's origin, so all its stones share it; zero means not
        // named yet.
        char& letter = letters_[dragon[pos].origin];
        if (letter == 0) {
            // Letters repeat after 26 dragons of one colour: the 27th has n = 26 % 26 = 0 and is A
            // or z again.
            const int n = named_[board[pos]]++ % ALPHABET;
            letter = static_cast<char>(board[pos] == BLACK ? 'A' + n : 'z' - n);
        }
        return letter;
    }

private:
    PointMap<char> letters_{};
    ByColor<int> named_{};
};

void draw_eye_point(Point pos) {
    const bool is_white_eye = white_eye[pos].color == WHITE;
    // Where both colours have eye space the point is yellow, and Black's margin alone decides
    // between '!' and 'x'.
    if (black_eye[pos].color == BLACK) {
        print_colored_char_spaced(is_white_eye ? YELLOW : RED, black_eye[pos].marginal ? '!' : 'x');
    } else if (is_white_eye) {
        print_colored_char_spaced(GREEN, white_eye[pos].marginal ? '!' : 'o');
    } else {
        print_colored_char_spaced(MAGENTA, '.');
    }
}

void draw_colored_point(Point pos, board_display mode, DragonLetters& letters) {
    const bool is_dragon = mode != DISPLAY_PLAIN && IS_STONE(board[pos]) && dragon[pos].id != NO_DRAGON;
    if (mode == DISPLAY_EYES && board[pos] == EMPTY) {
        draw_eye_point(pos);
    } else if (!is_dragon) {
        print_to_stderr("%o %c", plain_point_char(pos));
    } else if (mode == DISPLAY_EYES) {
        print_colored_char_spaced(board[pos] == BLACK ? RED : GREEN, plain_point_char(pos));
    } else {
        print_colored_char_spaced(color_of_dragon(pos, mode), letters.of(pos));
    }
}

}  // namespace

void show_colored_board(board_display mode) {
    DragonLetters letters;
    begin_board_drawing();
    for (int row = 0; row < board_size; ++row) {
        print_to_stderr("%o\n%s", format_text("%2d", board_size - row));
        for (int column = 0; column < board_size; ++column)
            draw_colored_point(point_at(row, column), mode, letters);
        print_to_stderr("%o %d%s", board_size - row, mode == DISPLAY_PLAIN ? capture_note(row) : "");

        // Lines the five entries up with the last five rows: on a board of 19, row 14 gives 14 -
        // 19 + 5 = 0 and row 18 gives 4. Rows above get a negative number and no legend.
        const int legend_line = row - board_size + static_cast<int>(STATUS_COLORS.size());
        if (mode == DISPLAY_OWL_STATUS && legend_line >= 0)
            print_colored_string(STATUS_COLORS[legend_line].color, STATUS_COLORS[legend_line].legend);
    }
    end_board_drawing();
}

}  // namespace zorvik
