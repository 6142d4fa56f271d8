// Playing one game against a client that speaks the Go Modem Protocol.
#pragma once

#include "engine/interface/game_info.h"

namespace zorvik {

/// Plays on the standard streams, as the game's `computer_player` unless that is EMPTY or the peer insists.
/// Returns false, after a message, if no game comes about.
bool play_gmp(game_info& game, bool simplified);

}  // namespace zorvik
