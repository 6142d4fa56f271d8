/*
 * Keeps a game's record and turn in step with the board, komi and clock, which are global and not
 * part of `game_info`. A move goes to the board first, then into the record, and then the turn
 * changes; undoing takes the board back first and then moves the record's cursor.
 */
#include "engine/interface/game_info.h"

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/clock.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/handicap.h"
#include "engine/reading/timers.h"
#include "port/streams.h"

namespace zorvik {
namespace {

const char* player_name(Color computer_player) {
    switch (computer_player) {
        case EMPTY: return "Both (solo)";
        case WHITE: return "White";
        case BLACK: return "Black";
        default: return "Nobody";
    }
}

}  // namespace

void game_info_clear(game_info& game, int size, float new_komi) {
    game = {};
    engine_clear_board(size);
    komi = new_komi;
}

void game_info_print(const game_info& game) {
    stream_fprintf(stdout, "Board Size:   %d\n", board_size);
    stream_fprintf(stdout, "Handicap      %d\n", game.handicap);
    stream_fprintf(stdout, "Komi:         %.1f\n", komi);
    stream_fprintf(stdout, "Move Number:  %d\n", movenum);
    stream_fprintf(stdout, "To Move:      %s\n", color_name(game.to_move));
    stream_fprintf(stdout, "Computer player: %s\n", player_name(game.computer_player));
}

void game_info_play_move(game_info& game, Point pos, Color color) {
    engine_play_move(pos, color);
    sgf_record_move(game.game_record, pos, color);
    game.to_move = OTHER_COLOR(color);
}

void game_info_play_annotated_move(game_info& game, Point pos, float value) {
    // The note describes the position before the move, so it must be written while the board and
    // the record's cursor still stand there.
    sgf_add_debug_info(sgf_tree_last_node(game.game_record), value);
    game_info_play_move(game, pos, game.to_move);
}

bool game_info_undo_move(game_info& game) {
    // Read before the move is taken back, since afterwards it would name the player of the move
    // before. If White played last, White is to move again.
    const Color mover = last_move_color();
    if (!take_back_moves(1)) return false;
    game.to_move = mover;

    sgf_tree& record = game.game_record;
    // The cursor may stand on nodes without a move, so it first goes back to the one that is
    // undone. The step after the comment leaves that node behind as a branch.
    while (!sgf_node_move(sgf_tree_last_node(record)) && sgf_tree_back(record)) {
    }
    sgf_tree_add_comment(record, "undone");
    sgf_tree_back(record);
    return true;
}

void engine_clear_board(int size) {
    CHECK(is_supported_board_size(size));
    board_size = size;
    clear_board();
}

void engine_play_move(Point pos, Color color) {
    commit_move(pos, color);
    clock_push_button(color);
}

int engine_fixed_handicap_recorded(int stones, sgf_node& node) {
    const int placed = fixed_handicap(stones);
    // This writes all black stones on the board, not just the new ones, so the board should hold
    // no others.
    sgf_add_black_stones(node);
    return placed;
}

float engine_estimate_score() {
    silent_examine_position(STAGE_FULL);
    return mean_score(WHITE);
}

void print_time_summary() {
    if (!show_time) return;
    print_to_stderr("\nSLOWEST MOVE: %d at %1m (%f seconds)\n", slowest_move_number, slowest_move,
                    slowest_move_time);
    // Before the first move `movenum` is 0, and the maximum avoids a division by zero.
    print_to_stderr("\nAVERAGE TIME: %f seconds per move\n", total_move_time / std::max(movenum, 1));
    print_to_stderr("\nTOTAL TIME: %f seconds\n", total_move_time);
}

}  // namespace zorvik
