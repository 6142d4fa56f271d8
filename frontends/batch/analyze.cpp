/*
 * Has the engine choose one move and prints it; the move is then played, recorded, commented and
 * saved, unless `metamachine` is set, when the board and the record stay as they were.
 */
#include "frontends/batch/analyze.h"

#include "engine/board/output.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/genmove.h"

namespace zorvik {

bool load_and_analyze(game_info& game, int orientation, bool metamachine) {
    // The dump must be open before genmove runs, because the reading to be written happens in
    // there.
    if (metamachine && !outfilename.empty()) sgf_dump_begin();

    float value = 0.0F;
    const Point move = genmove(game.to_move, &value);
    print_to_stderr(move == PASS_MOVE ? "%s move: PASS!\n" : "%s move %1m\n",
                    color_name_with_sign(game.to_move), move);
    if (metamachine) return outfilename.empty() || sgf_dump_end(outfilename);

    engine_play_move(move, game.to_move);
    sgf_record_move(game.game_record, move, game.to_move, orientation);
    sgf_tree_add_comment(game.game_record, "load and analyze mode");
    sgf_add_debug_info(sgf_tree_last_node(game.game_record), value, orientation);
    return sgf_write_outfile(game.game_record);
}

}  // namespace zorvik
