// The end of a game at the terminal: its result, the count, and what comes next.
#pragma once

#include "frontends/ascii/terminal_game.h"

namespace zorvik {

enum end_reason { TWO_PASSES, PLAYER_RESIGNS, ENGINE_RESIGNS };

/// Announces and records the result, and asks the player what to do. PLAY_ON means that the input has ended.
ascii_result ascii_end_of_game(terminal_game& game, end_reason reason);

}  // namespace zorvik
