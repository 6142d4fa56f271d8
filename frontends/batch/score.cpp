/*
 * Scores the position on the board, prints who wins and saves the verdict in the record. The
 * methods "aftermath" and "finish" first let the engine play the game out, recording each move,
 * and afterwards compare the score with the stored result and replace it. Any other method only
 * estimates the score. A positive score is a win for White throughout.
 */
#include "frontends/batch/score.h"

#include <cmath>

#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/board/vertex.h"
#include "engine/interface/final_status.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/aftermath.h"
#include "engine/movegen/examine.h"
#include "engine/records/playout.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// A record that starts from the present position: its size, komi, stones and the player to move.
sgf_tree record_of_position(Color to_move) {
    sgf_tree record;
    sgf_tree_create_header(record, board_size, sgf_position_komi());
    sgf_record_board(record);
    sgf_property_add(*record.root_node, "PL", to_move == WHITE ? "W" : "B");
    return record;
}

/// Returns the colour whose turn it is afterwards.
Color play_out_on_record(sgf_tree& record, int orientation, Color to_move) {
    // Has to be in force for the whole of play_out, so it is set before the call and lives until
    // the return.
    const ScopedValue scoring(scoring_active, true);
    return play_out(to_move, [&](Point move, Color color, float value) {
        print_to_stderr(move == PASS_MOVE ? "%d %s move : PASS!\n" : "%d %s move %1m\n", movenum - 1,
                        color_name_with_sign(color), move);
        // The new move is recorded on the next line, so the value goes to the node of the position
        // in which the move was chosen.
        sgf_add_debug_info(sgf_tree_last_node(record), value, orientation);
        sgf_record_move(record, move, color, orientation);
        sgf_write_outfile(record);
    });
}

std::string verdict(float score) {
    // A score of -2.5 gives "Black wins by 2.5 points"; only exactly zero is a draw.
    if (score == 0.0F) return "Jigo\n";
    return format_text("%s wins by %1.1f points\n", score > 0.0F ? "White" : "Black", std::abs(score));
}

char winner_letter(float score) { return score == 0.0F ? '0' : score > 0.0F ? 'W' : 'B'; }

/// Only results such as "B+2.5" and "W+R" can be compared.
void compare_with_stored_result(std::string_view stored, float score) {
    if (stored.empty()) return;
    const char winner = stored.front();
    bool identical = winner == winner_letter(score);

    std::string_view rest = stored.substr(1);
    // For "B+2.5" the rest is "+2.5", read as 2.5, and a score of -2.5 is identical. In "W+R" no
    // number is found and the R marks a resignation, so only the winner is compared. A bare "0"
    // leaves an empty rest and ends without a message.
    if (const std::optional<float> margin = scan_float(rest)) {
        stream_fprintf(stdout, "Result from file: %c+%1.1f\n", winner, *margin);
        identical = identical && *margin == std::abs(score);
    } else if (rest.size() > 1 && rest[1] == 'R') {
        stream_fputs("Result from file: Resign\n", stdout);
    } else {
        return;
    }
    stream_fprintf(stdout, "Zorvik result and result from file are %s\n",
                   identical ? "identical" : "different");
}

}  // namespace

bool score_game_record(game_info& game, int orientation, std::string_view method) {
    const bool aftermath = method == "aftermath";
    const bool played_out = aftermath || method == "finish";
    // Copied before anything else, because the aftermath branch replaces the whole record, and its
    // result with it.
    const std::string stored_result(sgf_get_text(*game.game_record.root_node, "RE").value_or(""));
    sgf_tree& record = game.game_record;
    if (aftermath) {
        // `record` is a reference, so this replaces the game's own record, and the loaded moves
        // are gone from it.
        record = record_of_position(game.to_move);
        // The new record was made from the board as it now stands, so its moves need no turning.
        orientation = 0;
    }

    engine_reset();
    // The turn after the playout is stored, since the aftermath scoring below starts from it.
    if (played_out) game.to_move = play_out_on_record(record, orientation, game.to_move);
    const float score =
        aftermath ? aftermath_compute_score(game.to_move, komi, &record) : engine_estimate_score();

    stream_fputs(verdict(score), stdout);
    sgf_tree_add_comment(record, verdict(score));
    if (played_out) {
        compare_with_stored_result(stored_result, score);
        // Comes after the comparison and only for a finished game; a mere estimate leaves the
        // stored result alone.
        sgf_tree_set_result(record, score, SGF_OVERWRITE);
    }
    return sgf_write_outfile(record);
}

}  // namespace zorvik
