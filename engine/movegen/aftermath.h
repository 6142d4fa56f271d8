// The aftermath: playing on from a finished game until every point is plainly someone's, and counting.
#pragma once

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

struct sgf_tree;

/// A move that makes the groups of `color` more plainly alive, or the dead ones of the opponent more
/// plainly dead; with `capture_dead` it goes on until they are off the board. The position must have been
/// examined. A pass when there is no such move, or when `allowed_moves` does not mark it.
Point aftermath_genmove(Color color, bool capture_dead, const PointMarks* allowed_moves = nullptr);

/// The score after the aftermath, in which `color` moves first: White less Black, plus the `compensation`
/// (komi). The moves are added to `record`; the game position is left as it was.
float aftermath_compute_score(Color color, float compensation, sgf_tree* record = nullptr);

/// What the aftermath makes of `pos`: ALIVE, DEAD, ALIVE_IN_SEKI, WHITE_TERRITORY, BLACK_TERRITORY or DAME.
status_code aftermath_final_status(Color color, Point pos);

}  // namespace zorvik
