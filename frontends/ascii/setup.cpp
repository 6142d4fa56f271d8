/*
 * Changes board size, handicap and komi while the record has not been started; afterwards
 * is_too_late refuses each command. Every way of placing handicap stones starts from an empty
 * board and ends in begin_with_handicap, which sets the count and the side to move together. The
 * engine's own placement may yield another number than was asked for, so the returned number is
 * the one stored.
 */
#include "frontends/ascii/setup.h"

#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "engine/movegen/handicap.h"
#include "frontends/ascii/commands.h"
#include "frontends/ascii/display.h"
#include "frontends/options.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr const char* HANDICAP_IS_FIXED = "Handicap cannot be changed after game is started!\n";

// Prints the refusal itself, so a caller just returns when this is true.
bool is_too_late(const terminal_game& game, const char* refusal) {
    if (game.record_started) print_to_stdout(refusal);
    return game.record_started;
}

// With handicap stones on the board White moves first, without them Black does.
void begin_with_handicap(terminal_game& game, int stones) {
    game.info.handicap = stones;
    game.info.to_move = stones > 0 ? WHITE : BLACK;
}

// `stones` lists the stones on the board in the order of placing, so its size tells how full the
// board is. One point has to stay empty: on a board of size 3 the ninth stone is refused, since 8
// + 1 == 9.
void add_handicap_stone(PointList& stones, std::string_view vertex) {
    const std::optional<Point> pos = parse_location(board_size, vertex);
    if (!pos) {
        print_to_stdout("\nInvalid command: %s", vertex);
    } else if (board[*pos] != EMPTY) {
        print_to_stdout("\nThere's already a stone there.\n");
    } else if (stones.size() + 1 == board_size * board_size) {
        print_to_stdout("\nIllegal move: %s", vertex);  // It would take the last liberty.
    } else {
        place_setup_stone(*pos, BLACK);
        stones.push_back(*pos);
    }
}

void take_back_handicap_stone(PointList& stones) {
    if (stones.empty()) {
        print_to_stdout("\nNothing to undo.\n");
        return;
    }
    remove_setup_stone(stones.back());
    // The point is printed before pop_back, which would remove the entry that back() refers to.
    print_to_stderr("\nRemoved the stone at %1m.\n", stones.back());
    stones.pop_back();
}

void let_player_place_handicap(terminal_game& game) {
    clear_board();
    for (PointList stones;;) {
        ascii_draw_board();
        print_to_stdout(
            "\nType in coordinates of next handicap stone, or one of the following commands:\n"
            "  undo        take back the last stone placed\n"
            "  clear       remove all the stones placed so far\n"
            "  done        finish placing handicap\n\n"
            "You have placed %d handicap stone(s) so far.\n\n",
            stones.size());
        const std::optional<std::string> typed = ascii_read_line();
        // The end of the input leaves without begin_with_handicap, so the stored handicap and the
        // side to move stay as they were.
        if (!typed) return;
        const std::string line = lower_case(*typed);
        if (line.starts_with("undo")) {
            take_back_handicap_stone(stones);
        } else if (line.starts_with("clear")) {
            // Board and list have to be emptied together, or "undo" would try to remove stones
            // that are gone.
            clear_board();
            stones.clear();
        } else if (!line.starts_with("done")) {
            add_handicap_stone(stones, line);
        } else if (stones.size() == 1) {
            print_to_stdout(
                "\nHandicap cannot be one stone. Either add some more, or delete the only stone.\n");
        } else {
            // No stones at all is a valid end: the handicap becomes 0 and Black begins.
            begin_with_handicap(game, stones.size());
            return;
        }
    }
}

}  // namespace

void ascii_place_fixed_handicap(terminal_game& game, int stones) {
    clear_board();
    begin_with_handicap(game, fixed_handicap(stones));
}

void ascii_set_board_size(terminal_game& game, std::string_view command) {
    if (is_too_late(game, "Boardsize cannot be changed after record is started!\n")) return;
    const std::optional<int> size = ascii_number_of_command(command);
    if (!size) return;
    if (!is_supported_board_size(*size)) {
        print_to_stdout("\nInvalid board size: %d\n", *size);
        return;
    }
    engine_clear_board(*size);
    // Clearing the board for the new size also removed the handicap stones, so they are placed
    // anew. Fewer may fit now, which is why HA is written afterwards from game.info.handicap and
    // not from the earlier number.
    ascii_place_fixed_handicap(game, game.info.handicap);
    sgf_node& root = *game.info.game_record.root_node;
    sgf_overwrite_int(root, "SZ", *size);
    sgf_overwrite_int(root, "HA", game.info.handicap);
}

void ascii_set_handicap(terminal_game& game, std::string_view command) {
    if (is_too_late(game, HANDICAP_IS_FIXED)) return;
    const std::optional<int> stones = ascii_number_of_command(command);
    if (!stones) return;
    if (*stones < 0 || *stones > MAX_HANDICAP_OPTION) {
        print_to_stdout("\nInvalid handicap: %d\n", *stones);
        return;
    }
    ascii_place_fixed_handicap(game, *stones);
    // Reports the number of stones placed, which can be lower than the number typed.
    print_to_stdout("\nSet handicap to %d\n", game.info.handicap);
}

void ascii_set_komi(const terminal_game& game, std::string_view command) {
    if (is_too_late(game, "Komi cannot be modified after game record is started!\n")) return;
    // The argument is found by the length of the full word, so "komi 6.5" leaves "6.5" to be
    // scanned.
    std::string_view text = ascii_text_after_command(command);
    if (const std::optional<float> value = scan_c_float(text)) {
        komi = *value;
        stream_fprintf(stdout, "\nSet Komi to %.1f\n", komi);
    } else {
        ascii_refuse_syntax();
    }
}

void ascii_free_handicap_dialogue(terminal_game& game, std::string_view command) {
    if (is_too_late(game, HANDICAP_IS_FIXED)) return;
    // Taking the second word lets the shortened "freehandi 4" work too. A missing or non-numeric
    // word is no error here but opens the player's own placement.
    std::string_view text = ascii_second_word(command);
    const std::optional<int> stones = scan_int(text);
    if (!stones) {
        let_player_place_handicap(game);
    } else if (*stones < 0 || *stones == 1) {
        // One stone is refused just as in the dialogue, while 0 is let through.
        ascii_refuse_syntax();
    } else {
        clear_board();
        begin_with_handicap(game, place_free_handicap(*stones));
        print_to_stdout("\nPlaced %d stones of free handicap.\n", game.info.handicap);
    }
}

}  // namespace zorvik
