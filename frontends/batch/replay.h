// Going through a game record, and comparing its moves with the engine's.
#pragma once

#include "engine/interface/game_info.h"

namespace zorvik {

/// Compares the moves of `color`, GRAY for both, on standard output and in comments on the record. False if
/// the output file cannot be written.
bool replay_game(game_info& game, Color color);

}  // namespace zorvik
