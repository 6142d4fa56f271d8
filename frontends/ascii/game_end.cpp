/*
 * Closes a game: the result is announced, written into the record and its output file, and then a
 * menu runs until the player chooses how to go on. After two passes the player may recount, which
 * opens a dialogue that toggles the status of groups and replaces the recorded result. Scores are
 * positive when White wins. If the player declines the engine's resignation, the record's header
 * is put back as it was before the result.
 */
#include "frontends/ascii/game_end.h"

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "engine/interface/counting.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/examine.h"
#include "engine/records/dragon_data.h"
#include "frontends/ascii/commands.h"
#include "frontends/ascii/display.h"
#include "port/text.h"

namespace zorvik {
namespace {

// ---- Counting ----

PointMarks dead_stones() {
    // The marks follow the current dragon status, so they include what the player toggled in the
    // dialogue and have to be collected after it.
    PointMarks dead{};
    for (const Point pos : board_points()) dead[pos] = IS_STONE(board[pos]) && get_dragon_status(pos) == DEAD;
    return dead;
}

void answer_magic_word() {
    static bool asked = false;
    asked = !asked;
    print_to_stdout(asked ? "\nThe stones tremble, and for a moment every group has two eyes.\n"
                            "Then you look again, and half of them are false.\n\n"
                          : "\nThe dead stay dead.\n\n");
}

void toggle_group(std::string_view vertex) {
    const std::optional<Point> pos = parse_location(board_size, vertex);
    if (!pos || board[*pos] == EMPTY) {
        print_to_stdout("\ninvalid!\n");
        return;
    }
    // Any status other than DEAD becomes DEAD, so a group of unsettled status is marked dead by
    // the first toggle and alive by the second.
    change_dragon_status(*pos, get_dragon_status(*pos) == DEAD ? ALIVE : DEAD);
    ascii_draw_board();
}

/// Lets the player mark groups dead or alive. Returns whether the player finished.
bool ascii_count_dialogue() {
    print_to_stdout("\nGame over. Let's count!.\n");
    // The dialogue depends on the small letters: they are how the player sees which groups count
    // as dead.
    ascii_show_dead = true;
    ascii_draw_board();
    while (true) {
        print_to_stdout(
            "Dead stones are marked with small letters (x,o).\n"
            "\nIf you don't agree, enter the location of a group\n"
            "to toggle its state or \"done\".\n");
        // The end of the input is taken as "quit", since the loop would otherwise never finish.
        // Lower case lets "Done" and "DONE" count too.
        const std::string line = lower_case(ascii_read_line().value_or("quit"));
        if (line.starts_with("done")) return true;
        if (line.starts_with("quit")) return false;
        if (line.starts_with("xyzzy")) {
            answer_magic_word();
        } else if (line.starts_with("help")) {
            print_to_stdout(
                "\nIf there are dead stones on the board I will remove them.\n"
                "You must tell me where they are. Type the coordinates of a\n"
                "dead group, or type \"done\"\n");
        } else if (line.starts_with("undo")) {
            print_to_stdout(
                "UNDO not allowed anymore. The status of the stones now\n"
                "toggles after entering the location of it.\n");
            ascii_draw_board();
        } else {
            toggle_group(line);
        }
    }
}

// ---- The result ----

void record_result(terminal_game& game, float score) {
    // SGF_OVERWRITE lets a recount replace the result that was recorded when the game ended.
    sgf_tree_set_result(game.info.game_record, score, SGF_OVERWRITE);
    sgf_write_outfile(game.info.game_record);
}

float announce_score() {
    print_score_estimate(stdout);
    print_to_stdout("\nIf you disagree, we may count the game together.\n");
    return mean_score(WHITE);
}

float announce_resignation(Color loser, end_reason reason) {
    print_to_stdout(reason == PLAYER_RESIGNS ? "Zorvik wins by resignation.\n" : "You win by resignation.\n");
    print_to_stdout("Result: %c+Resign\n\n", loser == BLACK ? 'W' : 'B');
    // The side to move is the loser. If that is Black, the text says W+Resign and the score is
    // positive, in line with mean_score(WHITE) in announce_score.
    return loser == BLACK ? SGF_RESIGNATION_SCORE : -SGF_RESIGNATION_SCORE;
}

void count_together(terminal_game& game) {
    // Leaving the dialogue with "quit" keeps the result recorded earlier.
    if (!ascii_count_dialogue()) return;
    const float score = count_game(dead_stones());
    print_result(stdout, score);
    record_result(game, score);
}

void print_menu(end_reason reason) {
    print_to_stdout(
        "You may optionally save the game as an SGF file.\n\nType \"save <filename>\" to save,\n");
    if (reason == TWO_PASSES) print_to_stdout("     \"count\" to recount,\n");
    if (reason == ENGINE_RESIGNS)
        print_to_stdout("     \"continue\" to decline resignation and continue the game,\n");
    print_to_stdout("     \"quit\" to quit\n or  \"game\" to play again\n");
}

ascii_result ask_what_next(terminal_game& game, end_reason reason) {
    while (true) {
        print_menu(reason);
        const std::optional<std::string> line = ascii_read_line();
        // PLAY_ON stands for the end of the input here, so a caller must not take it as a wish to
        // continue this game.
        if (!line) return PLAY_ON;
        const ascii_command command = ascii_parse_command(*line);
        if (command == COMMAND_QUIT) return QUIT_MODE;
        if (command == COMMAND_GAME) return NEW_GAME;
        if (command == COMMAND_CONTINUE) return reason == ENGINE_RESIGNS ? RESIGNATION_DECLINED : QUIT_MODE;
        if (command == COMMAND_SAVE) ascii_save_record(game, ascii_second_word(*line));
        // After a count, an unknown word or a save, the loop prints the menu again; "count" has no
        // effect after a resignation.
        if (command == COMMAND_COUNT && reason == TWO_PASSES) count_together(game);
    }
}

}  // namespace

ascii_result ascii_end_of_game(terminal_game& game, end_reason reason) {
    ascii_start_record(game);
    sgf_node& root = *game.info.game_record.root_node;
    // This has to be a copy, taken after the record is started and before record_result changes
    // the root. Restoring it removes the result from a game that goes on; the output file follows
    // when ascii_computer_move plays its move and writes the record again.
    const std::vector<sgf_property> header_without_result = root.properties;

    record_result(game,
                  reason == TWO_PASSES ? announce_score() : announce_resignation(game.info.to_move, reason));
    const ascii_result result = ask_what_next(game, reason);
    if (result == RESIGNATION_DECLINED) root.properties = header_without_result;
    return result;
}

}  // namespace zorvik
