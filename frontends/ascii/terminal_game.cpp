/*
 * Completes the record's root node with its set-up properties once, and sees to it that this is
 * done before the record is written to a file.
 */
#include "frontends/ascii/terminal_game.h"

#include <utility>

#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/interface/sgf_output.h"
#include "sgf/writer.h"

namespace zorvik {

void ascii_start_record(terminal_game& game) {
    // The exchange sets the flag and returns its old value, so that a second call leaves before it
    // could add the handicap stones twice.
    if (std::exchange(game.record_started, true)) return;
    sgf_node& root = *game.info.game_record.root_node;
    sgf_add_engine_header(root, SGF_OVERWRITE, komi);
    sgf_overwrite_int(root, "HA", game.info.handicap);
    if (game.info.handicap > 0) sgf_add_black_stones(root);
}

bool ascii_save_record(terminal_game& game, std::string_view filename) {
    if (filename.empty()) {
        print_to_stdout("Please specify filename\n");
        return false;
    }
    ascii_start_record(game);
    return sgf_write_file(*game.info.game_record.root_node, std::string(filename));
}

}  // namespace zorvik
