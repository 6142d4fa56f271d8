// The commands for studying a game at the terminal: its record, and the engine's view of the position.
#pragma once

#include <string_view>

#include "frontends/ascii/terminal_game.h"

namespace zorvik {

// ---- The record ----

/// Sets up the position of the record before the move `until`, or at its end.
void ascii_resume_record(terminal_game& game, std::string_view until);

void ascii_undo(terminal_game& game);

/// Plays the next node of the record; false at its end.
bool ascii_forward(terminal_game& game);

/// Goes to the position before a move, named by its number or vertex or as "first" or "last".
void ascii_goto(terminal_game& game, std::string_view move);

/// Asks for a comment on the present position.
void ascii_comment(terminal_game& game);

void ascii_save(terminal_game& game, std::string_view filename);

/// The game in progress is lost only if the file can be read.
void ascii_load(terminal_game& game, std::string_view filename);

// ---- The position ----

void ascii_capture_command(std::string_view vertex);
void ascii_defend_command(std::string_view vertex);

/// Has the analysis draw one of its maps, a `moyo_print_flag`, unless it has already been made.
void ascii_show_influence(int map);

}  // namespace zorvik
