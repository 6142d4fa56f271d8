// What can be typed at the terminal.
#pragma once

#include <optional>
#include <string_view>

namespace zorvik {

enum ascii_command {
    COMMAND_INVALID = -1,
    COMMAND_END,
    COMMAND_EXIT,
    COMMAND_QUIT,
    COMMAND_RESIGN,
    COMMAND_PASS,
    COMMAND_MOVE,
    COMMAND_FORCE,
    COMMAND_SWITCH,
    COMMAND_PLAY,
    COMMAND_PLAYBLACK,
    COMMAND_PLAYWHITE,
    COMMAND_HANDICAP,
    COMMAND_FREEHANDICAP,
    COMMAND_BOARDSIZE,
    COMMAND_KOMI,
    COMMAND_DEPTH,
    COMMAND_INFO,
    COMMAND_DISPLAY,
    COMMAND_SHOWBOARD,
    COMMAND_HELP,
    COMMAND_UNDO,
    COMMAND_COMMENT,
    COMMAND_SCORE,
    COMMAND_DEAD,
    COMMAND_BACK,
    COMMAND_FORWARD,
    COMMAND_LAST,
    COMMAND_CAPTURE,
    COMMAND_DEFEND,
    COMMAND_HELPDEBUG,
    COMMAND_SHOWAREA,
    COMMAND_SHOWMOYO,
    COMMAND_SHOWTERRI,
    COMMAND_GOTO,
    COMMAND_SAVE,
    COMMAND_LOAD,
    COMMAND_SHOWDRAGONS,
    COMMAND_LISTDRAGONS,
    COMMAND_HURRY,
    COMMAND_LEVEL,
    // Only at the end of a game:
    COMMAND_GAME,
    COMMAND_COUNT,
    COMMAND_CONTINUE,
};

/// The command that a text begins with. Most words may be shortened, and a vertex is a move.
ascii_command ascii_parse_command(std::string_view text);

/// What follows the full name of the text's command and one blank; empty if nothing does.
std::string_view ascii_text_after_command(std::string_view text);

/// The number that stands there; without one the syntax is refused.
std::optional<int> ascii_number_of_command(std::string_view text);

/// Tells the player that a command lacks a proper argument.
void ascii_refuse_syntax();

/// The word that follows the command, however that was shortened; empty if there is none.
std::string_view ascii_second_word(std::string_view text);

void ascii_print_help();
void ascii_print_debug_help();

}  // namespace zorvik
