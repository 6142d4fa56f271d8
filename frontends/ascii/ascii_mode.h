// A person plays and studies games at a terminal.
#pragma once

#include <string_view>

#include "engine/interface/game_info.h"

namespace zorvik {

/// Plays games on the standard streams until the player quits. If `resume` is set, the first one continues
/// the record of `game` from before the move `until`, or from its end.
void run_ascii_mode(game_info& game, bool resume, std::string_view until);

}  // namespace zorvik
