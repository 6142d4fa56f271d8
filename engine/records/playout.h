// Flags that tell the analysis that a finished game is being played out to be counted, not to be won.
#pragma once

namespace zorvik {

/// Set by the front ends while they play a game to its end for a score or for final statuses.
inline bool scoring_active = false;

/// Set while the aftermath playout settles the last points of the board.
inline bool aftermath_playout_active = false;

/// Set while move generation must not look for endgame moves.
inline bool skip_endgame_phase = false;

}  // namespace zorvik
