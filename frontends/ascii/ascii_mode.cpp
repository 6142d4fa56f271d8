/*
 * Runs games in the terminal, one command loop for each, until a loop ends with something other
 * than NEW_GAME. An input line is cut into commands; those that can move or end the game return an
 * `ascii_result`, and the rest leave it at PLAY_ON. The first other result drops the remainder of
 * the line and travels up unchanged to end the loop. `terminal_game` carries the state of one game
 * between commands, while strength and display settings are kept outside it.
 */
#include "frontends/ascii/ascii_mode.h"

#include <algorithm>
#include <limits>

#include "engine/analysis/colored_board.h"
#include "engine/analysis/dragons/reports.h"
#include "engine/analysis/influence.h"
#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/random.h"
#include "engine/movegen/examine.h"
#include "engine/reading/depths.h"
#include "frontends/ascii/commands.h"
#include "frontends/ascii/display.h"
#include "frontends/ascii/game_end.h"
#include "frontends/ascii/moves.h"
#include "frontends/ascii/setup.h"
#include "frontends/ascii/study.h"

namespace zorvik {
namespace {

// ---- Commands that lead to moves ----

bool is_over(const terminal_game& game) { return game.passes >= 2; }

ascii_result move_if_engine_is_to_play(terminal_game& game) {
    return game.info.computer_player == game.info.to_move ? ascii_computer_move(game) : PLAY_ON;
}

ascii_result give_engine_color(terminal_game& game, Color color) {
    game.info.computer_player = color;
    return move_if_engine_is_to_play(game);
}

// Moves without asking whose turn it is, unlike the commands that give the engine a fixed colour,
// so it fits a position where the player is to move.
ascii_result switch_sides(terminal_game& game) {
    game.info.computer_player = OTHER_COLOR(game.info.computer_player);
    return ascii_computer_move(game);
}

// The engine changes colour before each move: if it is White and Black is to play, a count of 2
// yields a Black move, then a White one, and leaves it White again. A missing number counts as 0.
// Two passes stop the run early, and `run_line` then ends the game.
ascii_result play_both_sides(terminal_game& game, std::string_view command) {
    const int moves = ascii_number_of_command(command).value_or(0);
    if (moves < 0) print_to_stdout("\nInvalid number of moves specified: %d\n", moves);
    for (int played = 0; played < moves && !is_over(game); played++) {
        if (const ascii_result result = switch_sides(game); result != PLAY_ON) return result;
    }
    return PLAY_ON;
}

// The text after the command word is parsed as a command in its own right, of which only a pass or
// a move is accepted.
ascii_result force_move(terminal_game& game, std::string_view move) {
    const ascii_command kind = ascii_parse_command(move);
    if (kind == COMMAND_PASS) return ascii_pass(game, FORCED);
    if (kind == COMMAND_MOVE) return ascii_human_move(game, move, FORCED);
    print_to_stdout("Illegal forced move: %s %d\n", move, kind);
    return PLAY_ON;
}

// ---- The other commands ----

/// Depth, level and hurry, which is the level counted down from the default. The engine takes them up
/// when it next moves.
void set_strength(ascii_command command, std::string_view text) {
    const std::optional<int> number = ascii_number_of_command(text);
    if (!number) return;
    if (command == COMMAND_DEPTH) {
        depth_override = *number;
        print_to_stdout("\nSet depth to %d\n", depth_override);
    } else if (command == COMMAND_LEVEL) {
        level = *number;
        print_to_stdout("\nSet level to %d\n", level);
    } else {
        // A hurry below zero raises the level, and the lower bound keeps the subtraction from
        // overflowing. Were the default 10, the bound would be 10 - 2147483647 = -2147483637, and
        // the level would stop at 2147483647. The message works back from the level, so it shows
        // the bounded figure.
        level = DEFAULT_LEVEL - std::max(*number, DEFAULT_LEVEL - std::numeric_limits<int>::max());
        print_to_stdout("\nSet hurry to %d\n", DEFAULT_LEVEL - level);
    }
}

void run_moveless_command(terminal_game& game, ascii_command command, std::string_view text) {
    const std::string_view argument = ascii_second_word(text);
    switch (command) {
        case COMMAND_BOARDSIZE: return ascii_set_board_size(game, text);
        case COMMAND_HANDICAP: return ascii_set_handicap(game, text);
        case COMMAND_FREEHANDICAP: return ascii_free_handicap_dialogue(game, text);
        case COMMAND_KOMI: return ascii_set_komi(game, text);
        case COMMAND_DEPTH:
        case COMMAND_LEVEL:
        case COMMAND_HURRY: return set_strength(command, text);

        case COMMAND_UNDO:
        case COMMAND_BACK: return ascii_undo(game);
        case COMMAND_GOTO: return ascii_goto(game, argument);
        case COMMAND_COMMENT: return ascii_comment(game);
        case COMMAND_SAVE: return ascii_save(game, argument);
        case COMMAND_LOAD: return ascii_load(game, argument);
        case COMMAND_FORWARD:
            if (!ascii_forward(game)) print_to_stdout("\nEnd of game tree.\n");
            return;
        case COMMAND_LAST:
            // Reaching the end is the aim here, so no message follows as it does for a single
            // step.
            while (ascii_forward(game)) {
            }
            return;

        case COMMAND_HELP: return ascii_print_help();
        case COMMAND_HELPDEBUG: return ascii_print_debug_help();
        case COMMAND_INFO: print_to_stdout("\n"); return game_info_print(game.info);
        case COMMAND_DISPLAY:
            // With the board switched on, the loop draws it before the next prompt anyway.
            if (!ascii_show_board) ascii_draw_board();
            return;
        case COMMAND_SHOWBOARD: ascii_show_board = !ascii_show_board; return;
        case COMMAND_SCORE: show_score = !show_score; return ascii_score_estimate.reset();
        case COMMAND_DEAD: ascii_show_dead = !ascii_show_dead; return examine_position(STAGE_WEAKNESS);

        case COMMAND_CAPTURE: return ascii_capture_command(argument);
        case COMMAND_DEFEND: return ascii_defend_command(argument);
        case COMMAND_SHOWAREA: return ascii_show_influence(PRINT_AREA);
        case COMMAND_SHOWMOYO: return ascii_show_influence(PRINT_MOYO);
        case COMMAND_SHOWTERRI: return ascii_show_influence(PRINT_TERRITORY);
        case COMMAND_SHOWDRAGONS:
            examine_position(STAGE_DRAGONS);
            return show_colored_board(DISPLAY_CRUDE_STATUS);
        case COMMAND_LISTDRAGONS: examine_position(STAGE_DRAGONS); return show_dragons();

        default: return print_to_stdout("\nInvalid command: %s", text);
    }
}

// ---- The loop ----

ascii_result run_command(terminal_game& game, std::string_view text) {
    switch (const ascii_command command = ascii_parse_command(text)) {
        case COMMAND_END:
        case COMMAND_EXIT:
        case COMMAND_QUIT: return QUIT_MODE;
        case COMMAND_RESIGN: return ascii_end_of_game(game, PLAYER_RESIGNS);
        case COMMAND_PASS: return ascii_pass(game, ANSWERED);
        case COMMAND_MOVE: return ascii_human_move(game, text, ANSWERED);
        case COMMAND_FORCE: return force_move(game, ascii_text_after_command(text));
        case COMMAND_SWITCH: return switch_sides(game);
        case COMMAND_PLAY: return play_both_sides(game, text);
        case COMMAND_PLAYBLACK: return give_engine_color(game, BLACK);
        case COMMAND_PLAYWHITE: return give_engine_color(game, WHITE);
        default: run_moveless_command(game, command, text); return PLAY_ON;
    }
}

/// Semicolons separate the commands of a line.
ascii_result run_line(terminal_game& game, std::string_view line) {
    ascii_result result = PLAY_ON;
    while (result == PLAY_ON && !line.empty()) {
        const std::string_view text = line.substr(0, line.find(';'));
        // The semicolon goes with its command: "play 2;score" loses 7 characters and leaves
        // "score". The last command may have none, so the count is capped, as `remove_prefix` must
        // not go past the end.
        line.remove_prefix(std::min(text.size() + 1, line.size()));
        if (text.empty()) continue;
        result = run_command(game, text);
        // Tested after each command, so that nothing behind the second pass in a line is run as
        // part of the finished game.
        if (result == PLAY_ON && is_over(game)) result = ascii_end_of_game(game, TWO_PASSES);
    }
    return result;
}

/// Returns whether the player wants another game.
bool ascii_command_loop(terminal_game& game) {
    ascii_score_estimate.reset();
    print_to_stdout("\nBeginning ASCII mode game.\n\n");
    game_info_print(game.info);

    ascii_result result = move_if_engine_is_to_play(game);
    while (result == PLAY_ON) {
        if (ascii_show_board) ascii_draw_board();
        print_to_stdout("%C(%d): ", game.info.to_move, movenum + 1);
        const std::optional<std::string> line = ascii_read_line();
        // Without a line to read, the mode quits instead of prompting again.
        result = line ? run_line(game, *line) : QUIT_MODE;
    }
    return result == NEW_GAME;
}

// `until` is used for a resumed record alone; a fresh game gets its fixed handicap instead.
bool play_first_game(game_info& info, bool resume, std::string_view until) {
    terminal_game game{info};
    if (resume) {
        ascii_resume_record(game, until);
    } else {
        ascii_place_fixed_handicap(game, info.handicap);
    }
    return ascii_command_loop(game);
}

// Size and komi come from the current globals, and no handicap is placed, whatever the first game
// had. A new `terminal_game` keeps the old pass count from ending this game too.
bool play_next_game(game_info& info) {
    draw_new_random_seed();
    game_info_clear(info, board_size, komi);
    sgf_tree_create_header(info.game_record, board_size, komi);
    terminal_game game{info};
    return ascii_command_loop(game);
}

}  // namespace

void run_ascii_mode(game_info& game, bool resume, std::string_view until) {
    for (bool again = play_first_game(game, resume, until); again;) again = play_next_game(game);
    print_to_stdout("\nThanks! for playing Zorvik.\n\n");
}

}  // namespace zorvik
