// The engine's move in the position of a game record.
#pragma once

#include "engine/interface/game_info.h"

namespace zorvik {

/// Prints the move and adds it to the record; with `metamachine` the output file gets the reading behind
/// the move instead. False if that file cannot be written. The game was loaded with `orientation`.
bool load_and_analyze(game_info& game, int orientation, bool metamachine);

}  // namespace zorvik
