// The engine against itself, to measure its speed and the amount of its reading.
#pragma once

#include "engine/interface/game_info.h"

namespace zorvik {

/// Plays a short random opening and then at most `moves` moves, and prints what they cost. False if the
/// output file cannot be written.
bool play_benchmark(game_info& game, int moves);

}  // namespace zorvik
