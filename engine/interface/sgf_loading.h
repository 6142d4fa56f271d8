// From a game record to a position on the board.
#pragma once

#include <string>
#include <string_view>

#include "engine/board/geometry.h"
#include "engine/interface/game_info.h"
#include "sgf/tree.h"

namespace zorvik {

/// Replaces `tree` by the record in a file, "-" being standard input. If the file cannot be read, or the
/// game has an impossible size or handicap, nothing changes and the result is false.
/// The functions below take records that have passed this test.
bool read_game_record(sgf_tree& tree, const std::string& filename);

/// Empties the board and takes its size, the komi and the handicap from the record.
void game_info_load_header(game_info& game, const sgf_node& root);

/// Plays the main line of the record on an empty board, turned by `orientation`, and returns the colour to
/// move, which is also the game's `to_move`. `until` names, by its number or its vertex, a move before which
/// to stop. The cursor is left on the position reached. A move that cannot be played ends the loading with a
/// warning, and its colour is to move; stones that are left without liberties are removed with a warning.
Color game_info_play_sgf_tree(game_info& game, sgf_tree& tree, std::string_view until = {},
                              int orientation = 0);

/// Applies the moves and set-up stones of one node, and returns who moves next.
Color engine_play_sgf_node(const sgf_node& node, Color to_move);

/// Plays the move of a B or W property, turned by `orientation`; false, after a warning, if its point is
/// occupied or off the board.
bool engine_play_sgf_move(const sgf_property& property, int orientation = 0);

/// Places the stone of an AB or AW property in the same way.
void engine_add_sgf_stone(const sgf_property& property, int orientation = 0);

}  // namespace zorvik
