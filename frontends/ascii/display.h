// The terminal: the board as a player sees it, and the lines that the player types.
#pragma once

#include <optional>
#include <string>

namespace zorvik {

/// Draw the board before every prompt and after every move of the player.
inline bool ascii_show_board = true;

/// Draw the stones of dead dragons in small letters.
inline bool ascii_show_dead = false;

/// The last estimate made while `show_score` was set, in points for White.
inline std::optional<int> ascii_score_estimate;

/// The board with the prisoners, the score estimate and the last move, on standard output.
void ascii_draw_board();

/// Shows all that has been printed and waits for a line, newline included; nothing at the end of the input.
std::optional<std::string> ascii_read_line();

}  // namespace zorvik
