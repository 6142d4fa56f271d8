// The choice of a move: analyse the position, collect reasons for moves, value them, and fall back on
// ever smaller moves until only a pass is left. No generator plays the move that it returns.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Give up hopeless games (--resign-allowed, --never-resign).
inline bool resign_allowed = true;
/// Take every dead stone off the board before passing (--capture-all-dead).
inline bool capture_all_dead = false;
/// Make every group unconditionally alive before passing (--play-out-aftermath).
inline bool play_out_aftermath = false;
/// Copy the opponent's moves (--mirror)...
inline bool play_mirror_go = false;
/// ...while at most this many stones are on the board; negative for no limit (--mirror-limit).
inline int mirror_stones_limit = -1;

/// Print the reading statistics after each move (--statistics).
inline bool show_statistics = false;
/// Show the analysed board before each move: 1 the dragons (--printboard), 2 the eyes (--printeyes).
inline int board_display_mode = 0;

/// The time spent on moves in the whole run, kept while `show_time` is set.
inline double total_move_time = 0.0;
inline double slowest_move_time = 0.0;
inline Point slowest_move = NO_MOVE;
inline int slowest_move_number = 0;

/// The move for `color` in a real game. Resignation is considered only when `resign` is given.
Point genmove(Color color, float* value = nullptr, bool* resign = nullptr);

/// The move for `color` when a mere threat is worth nothing and resignation is no option.
Point plain_genmove(Color color, float* value = nullptr);

/// `plain_genmove` among the marked points; a pass when none of them is worth playing.
Point genmove_restricted(Color color, const PointMarks& allowed_moves);

}  // namespace zorvik
