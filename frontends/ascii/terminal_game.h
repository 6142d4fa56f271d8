// One game at the terminal, and its record.
#pragma once

#include <string_view>

#include "engine/interface/game_info.h"

namespace zorvik {

struct terminal_game {
    game_info& info;
    bool record_started = false;  ///< From then on board size, handicap and komi are fixed.
    bool resign_offer = true;     ///< The engine may offer to resign; it does not ask twice.
    int passes = 0;               ///< In a row.
};

/// What is to happen after a command.
enum ascii_result { PLAY_ON, NEW_GAME, QUIT_MODE, RESIGNATION_DECLINED };

/// Writes the set-up of the game into the record, unless that has been done.
void ascii_start_record(terminal_game& game);

/// Writes the record to a file; false, after a message, if there is no name or the file cannot be written.
bool ascii_save_record(terminal_game& game, std::string_view filename);

}  // namespace zorvik
