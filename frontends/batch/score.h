// The result of a game record.
#pragma once

#include <string_view>

#include "engine/interface/game_info.h"

namespace zorvik {

/// Prints who wins. The `method` "finish" first plays the game out, and "aftermath" then also counts it
/// exactly; both compare the result with the record's. Any other word estimates the position as it stands.
/// False if the output file cannot be written. The game was loaded with `orientation`.
bool score_game_record(game_info& game, int orientation, std::string_view method);

}  // namespace zorvik
