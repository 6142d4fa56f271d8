// The moves of the player and of the engine. Each goes into the record, and that into the output file.
#pragma once

#include <string_view>

#include "frontends/ascii/terminal_game.h"

namespace zorvik {

/// Whether the engine answers the player's move, or the player goes on with the other colour.
enum move_manner { ANSWERED, FORCED };

/// The player's move at the vertex that `text` begins with.
ascii_result ascii_human_move(terminal_game& game, std::string_view text, move_manner manner);

ascii_result ascii_pass(terminal_game& game, move_manner manner);

/// The engine moves for the colour whose turn it is, or offers to resign.
ascii_result ascii_computer_move(terminal_game& game);

}  // namespace zorvik
