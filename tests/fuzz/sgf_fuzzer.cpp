// Game records: read, written again, and set up on the board.

#include "engine/board/game.h"
#include "engine/board/liberties.h"
#include "engine/interface/sgf_loading.h"
#include "engine/interface/sgf_output.h"
#include "port/process.h"
#include "sgf/reader.h"
#include "sgf/writer.h"
#include "tests/fuzz/harness.h"
#include "tests/support/program.h"

namespace zorvik {
namespace {

void check_record(std::string_view text) {
    write_file("game", text);
    game_info game;
    // Refusing a record is a proper outcome; only accepted ones are checked further.
    if (!read_game_record(game.game_record, "game")) return;

    game_info_load_header(game, *game.game_record.root_node);
    const Color to_move = game_info_play_sgf_tree(game, game.game_record);
    // No string may stay on the board without a liberty, whatever stones and moves the record sets
    // up.
    for (Point pos : board_points()) require(board[pos] == EMPTY || countlib(pos) > 0);
    // What the writer produces must be readable again, first for the position reached and then,
    // with the moves taken back, for the loaded tree.
    require(sgf_read_text(sgf_write_text(*sgf_position_record(to_move).root_node)) != nullptr);
    take_back_moves(history_length);
    require(sgf_read_text(sgf_write_text(*game.game_record.root_node)) != nullptr);
}

}  // namespace

void feed(std::string_view input) {
    check_record(input);
    // Wrapped like this, bare properties also form a record: "B[aa]" becomes "(;B[aa])".
    check_record("(;" + std::string(input) + ")");
}

std::string random_phrase(Dice& dice) {
    return random_text(dice,
                       ";%c[%p]|;%c[%p]|;%c[%p]|;%c[]|;%c[tt]|A%c[%p][%p]|A%c[%p:%p]|AE[%p]|PL[%c]|IL[%p]|"
                       "SZ[%n]|HA[%n]|KM[%n]|C[\\]]|(;%c[%p])|(;|)|;") +
           "\n";
}

}  // namespace zorvik
