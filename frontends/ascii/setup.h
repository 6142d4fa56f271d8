// The commands that set up a game before its first move. Each takes the command as it was typed.
#pragma once

#include <string_view>

#include "frontends/ascii/terminal_game.h"

namespace zorvik {

/// Empties the board and places as much of a fixed handicap as fits.
void ascii_place_fixed_handicap(terminal_game& game, int stones);

void ascii_set_board_size(terminal_game& game, std::string_view command);
void ascii_set_handicap(terminal_game& game, std::string_view command);
void ascii_set_komi(const terminal_game& game, std::string_view command);

/// With a number the engine places that many stones; without one the player places them.
void ascii_free_handicap_dialogue(terminal_game& game, std::string_view command);

}  // namespace zorvik
