// Playing to the controller's clock. It reports the time left before each move; when the last move took
// longer than the remaining ones can afford, the level goes down, and when there is time to spare, up.
// Times are in seconds.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// What the clock adds to `level` while a move of the game is generated. It builds up from move to move.
inline int gtp_level_offset = 0;

/// Sets the length of a byo-yomi period. Some time for no stones means that there is no time limit.
void gtp_set_byo_yomi(int time, int stones);

/// Notes the time that `color` has left, and the stones to play in it; 0 stones is main time.
void gtp_note_time_left(Color color, int time, int stones);

/// Forgets the reports and the offset, for a new game.
void gtp_reset_time();

/// Revises `gtp_level_offset` for the next move of `color`.
void gtp_adjust_level(Color color);

}  // namespace zorvik
