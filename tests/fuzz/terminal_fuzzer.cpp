// Whatever a player might type at the terminal.

#include "engine/board/game.h"
#include "engine/board/position.h"
#include "engine/movegen/examine.h"
#include "frontends/ascii/ascii_mode.h"
#include "frontends/ascii/display.h"
#include "tests/fuzz/harness.h"

namespace zorvik {

void feed(std::string_view input) {
    // Gives the phrase "load game" a file to find.
    write_sample_game("game");
    // Confined because the save and load commands take file names from the input.
    set_standard_input(confined(input));
    // The harness does not reset these display settings, so they are set here for every input.
    ascii_show_board = true;
    ascii_show_dead = show_score = false;

    game_info game;
    // The new record takes its size and komi from the engine's globals, which the harness has just
    // reset.
    sgf_tree_create_header(game.game_record, board_size, komi);
    run_ascii_mode(game, false, {});
}

std::string random_phrase(Dice& dice) {
    return random_text(dice,
                       "%v|%v|%v|force %v|force %v|force pass|pass|resign|switch|play 2|playblack|playwhite|"
                       "boardsize %n|handicap %n|freehandicap %n|freehandicap|done|clear|komi %n|depth %n|"
                       "undo|back|forward|last|goto %n|goto %v|goto first|comment|save game|load game|"
                       "score|dead|capture %v|defend %v|showarea|showmoyo|showterri|showdragons|listdragons|"
                       "showboard|display|info|help|game|count|continue|y|n") +
           "\n";
}

}  // namespace zorvik
