// The end of the game: the engine plays both sides until they pass, and then counts.
#pragma once

#include <functional>

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

struct final_result {
    float score;  ///< White less Black, with komi.
    PointMap<status_code>
        statuses;  ///< ALIVE, DEAD, ALIVE_IN_SEKI, WHITE_TERRITORY, BLACK_TERRITORY or DAME.
};

/// Plays both sides, `color` first, until both pass or, since a triple ko would never end, until as many
/// stones have been played as the board has points. `after_move` is told each move, its colour and its value.
/// Returns whose turn it is then.
Color play_out(Color color, const std::function<void(Point, Color, float)>& after_move = {});

/// Whose turn it is: Black's, unless Black made the last move.
Color color_to_move();

/// How the present game ends when it is played out under `seed`. The game itself is left as it was, and
/// the answer is remembered until it changes.
const final_result& final_result_of_game(int seed);

}  // namespace zorvik
