// The end of the game: the engine plays both sides until they pass, and then counts.
#pragma once

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

struct final_result {
    float score;  ///< White less Black, with komi.
    PointMap<status_code>
        statuses;  ///< ALIVE, DEAD, ALIVE_IN_SEKI, WHITE_TERRITORY, BLACK_TERRITORY or DAME.
};

/// A game that is played out ends after this many stones even without two passes, as a triple ko never would.
int play_out_move_limit();

/// Whose turn it is: Black's, unless Black made the last move.
Color color_to_move();

/// How the present game ends when it is played out under `seed`. The game itself is left as it was, and
/// the answer is remembered until it changes.
const final_result& final_result_of_game(int seed);

}  // namespace zorvik
