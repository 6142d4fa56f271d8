// The game as the front ends run it: its set-up, its record, and the changes that involve more than the
// board.
#pragma once

#include "engine/board/geometry.h"
#include "sgf/tree.h"

namespace zorvik {

/// What the command line, the modes and the game record tell each other about the game.
struct game_info {
    int handicap = 0;
    Color to_move = BLACK;
    sgf_tree game_record;
    Color computer_player = WHITE;  ///< EMPTY when the engine plays both sides, GRAY when it plays neither.
};

/// Starts a new game, without handicap or record, in which the engine takes White.
void game_info_clear(game_info& game, int size, float new_komi);

/// Describes the game on standard output.
void game_info_print(const game_info& game);

/// Plays a move, adds it to the record, and gives the turn to the other colour.
void game_info_play_move(game_info& game, Point pos, Color color);

/// Plays for the colour whose turn it is, after noting in the record what the engine thought of the position.
void game_info_play_annotated_move(game_info& game, Point pos, float value);

/// Takes back the last move, which stays in the record with a comment; false if there is none.
bool game_info_undo_move(game_info& game);

/// The komi of a game for which none was agreed.
constexpr float customary_komi(int handicap) { return handicap == 0 ? 5.5F : 0.5F; }

/// Whether the engine can play on a board of this side.
constexpr bool is_supported_board_size(int size) { return size >= MIN_BOARD && size <= MAX_BOARD; }

/// Empties the board and gives it a new size.
void engine_clear_board(int size);

/// Plays a move or a pass, and presses the player's clock.
void engine_play_move(Point pos, Color color);

/// Places a fixed handicap and adds its stones to `node`; returns how many were placed.
int engine_fixed_handicap_recorded(int stones, sgf_node& node);

/// The score as the full analysis estimates it, positive when White leads: the middle of
/// `score_upper_bound` and `score_lower_bound`.
float engine_estimate_score();

/// With `show_time`, reports the slowest move and the time of all moves on standard error.
void print_time_summary();

}  // namespace zorvik
