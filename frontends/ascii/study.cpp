/*
 * Moves through a game record and answers questions about the position. Jumps replay the record
 * from its tree by go_to_move, whereas ascii_forward plays a single node and ascii_undo takes a
 * move back. A loaded record goes through ascii_resume_record, after which it counts as started
 * and the setup commands refuse to change it. The capture, defend and influence commands ask the
 * engine and play no move.
 */
#include "frontends/ascii/study.h"

#include "engine/analysis/influence.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_loading.h"
#include "engine/movegen/examine.h"
#include "engine/reading/tactics.h"
#include "frontends/ascii/display.h"

namespace zorvik {
namespace {

void go_to_move(terminal_game& game, std::string_view until) {
    game.info.to_move = game_info_play_sgf_tree(game.info, game.info.game_record, until);
    // Passes from before the jump must not count towards the two that end a game.
    game.passes = 0;
}

std::optional<Point> stone_at(std::string_view vertex) {
    const std::optional<Point> pos = parse_location(board_size, vertex);
    if (pos && IS_STONE(board[*pos])) return pos;
    print_to_stdout("\ninvalid point!\n");
    return std::nullopt;
}

}  // namespace

void ascii_resume_record(terminal_game& game, std::string_view until) {
    // The header is loaded before the moves are replayed, since they are played under its
    // settings.
    game_info_load_header(game.info, *game.info.game_record.root_node);
    go_to_move(game, until);
    game.record_started = true;
}

void ascii_undo(terminal_game& game) {
    if (game_info_undo_move(game.info)) {
        // Without this, a pass that was taken back would still count, and a single new pass could
        // end the game.
        game.passes = 0;
    } else {
        print_to_stdout("\nCan't undo.\n");
    }
}

bool ascii_forward(terminal_game& game) {
    sgf_tree& record = game.info.game_record;
    if (!sgf_tree_forward(record)) return false;
    // sgf_tree_forward has already moved last_node on, so this plays the node just reached; the
    // return value is the side to move after it.
    game.info.to_move = engine_play_sgf_node(*record.last_node, game.info.to_move);
    return true;
}

void ascii_goto(terminal_game& game, std::string_view move) {
    if (move.empty()) return;
    // Four letters decide, so "first" and "firs" both become move number 1. Other text is passed
    // on as typed.
    if (move.starts_with("last")) move = "9999";
    if (move.starts_with("firs")) move = "1";
    print_to_stdout("goto %s\n", move);
    // A record that has not been started has no moves, and does not know the handicap and the komi yet.
    if (game.record_started) go_to_move(game, move);
}

void ascii_comment(terminal_game& game) {
    print_to_stdout("\nEnter comment. Press ENTER when ready.\n");
    if (const std::optional<std::string> line = ascii_read_line())
        sgf_tree_add_comment(game.info.game_record, *line);
}

void ascii_save(terminal_game& game, std::string_view filename) {
    if (!ascii_save_record(game, filename)) return;
    print_to_stdout("You may resume the game with -l %s --mode ascii\nor load %s\n", filename, filename);
}

void ascii_load(terminal_game& game, std::string_view filename) {
    if (filename.empty()) {
        print_to_stdout("Please specify a filename\n");
    } else if (!read_game_record(game.info.game_record, std::string(filename))) {
        print_to_stderr("Cannot open or parse '%s'\n", filename);
    } else {
        ascii_resume_record(game, {});
        // Writes the handicap now in use back to the root, so that header and game agree when the
        // record is saved again.
        sgf_overwrite_int(*game.info.game_record.root_node, "HA", game.info.handicap);
    }
}

void ascii_capture_command(std::string_view vertex) {
    const std::optional<Point> str = stone_at(vertex);
    if (!str) return;
    // Any result other than FAILS counts as success, and `move` is printed in that case alone.
    if (Point move = NO_MOVE; attack(*str, &move) != FAILS) {
        print_to_stdout("\nSuccessfull attack of %1m at %1m\n", *str, move);
    } else {
        print_to_stdout("\n%1m cannot be attacked\n", *str);
    }
}

void ascii_defend_command(std::string_view vertex) {
    const std::optional<Point> str = stone_at(vertex);
    if (!str) return;
    // The attack is tried first, because a string that cannot be captured needs no defence and no
    // search for one.
    if (attack(*str) == FAILS) {
        print_to_stdout("\nThere is no need to defend %1m\n", *str);
    } else if (Point move = NO_MOVE; find_defense(*str, &move) != FAILS) {
        print_to_stdout("\nSuccessfull defense of %1m at %1m\n", *str, move);
    } else {
        print_to_stdout("\n%1m cannot be defended\n", *str);
    }
}

void ascii_show_influence(int map) {
    // The flags hold for this examination and get their old value back at the end of the function.
    // The object needs its name: an unnamed temporary would be gone before examine_position runs.
    const ScopedValue shown(moyo_print_flags, map);
    examine_position(STAGE_DRAGONS);
}

}  // namespace zorvik
