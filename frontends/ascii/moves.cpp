/*
 * Checks and plays the moves of both sides. All of them pass through `play`, which keeps the pass
 * count, the record and the output file in step. An answered move of the player leads straight
 * into ascii_computer_move, whose result is handed back, so one typed move can end the whole game.
 */
#include "frontends/ascii/moves.h"

#include <algorithm>

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "frontends/ascii/display.h"
#include "frontends/ascii/game_end.h"
#include "port/streams.h"

namespace zorvik {
namespace {

void play(terminal_game& game, Point move, float value, const char* comment) {
    ascii_start_record(game);
    // Counts passes in a row; any other move sets the count back to 0.
    game.passes = move == PASS_MOVE ? game.passes + 1 : 0;
    game_info_play_annotated_move(game.info, move, value);
    if (comment) sgf_tree_add_comment(game.info.game_record, comment);
    sgf_write_outfile(game.info.game_record);
}

ascii_result play_for_human(terminal_game& game, Point move, move_manner manner) {
    play(game, move, 0.0F, manner == FORCED ? "forced" : nullptr);
    if (move != PASS_MOVE && ascii_show_board) {
        ascii_draw_board();
        print_to_stdout("Zorvik is thinking...\n");
    }
    if (manner == ANSWERED) return ascii_computer_move(game);
    // If the engine has White and Black's move is forced, the engine now has Black, and White's
    // turn falls to the player.
    game.info.computer_player = OTHER_COLOR(game.info.computer_player);
    return PLAY_ON;
}

/// The komi may be any number, but the estimate must fit an int.
int whole_points(float score) {
    constexpr float LIMIT = 1e9F;
    // Converting a float that does not fit an int is undefined behaviour, and 1e9 lies below the
    // 2147483647 of a 32-bit int. The fraction is cut off, so 0.7 becomes 0 and is shown as even.
    return static_cast<int>(std::clamp(score, -LIMIT, LIMIT));
}

}  // namespace

ascii_result ascii_human_move(terminal_game& game, std::string_view text, move_manner manner) {
    const std::optional<Point> move = parse_location(board_size, text);
    if (!move) {
        print_to_stdout("\nInvalid move: %s\n", text);
        // A refused move changes nothing and gets no answer from the engine, so the same side is
        // still to move.
        return PLAY_ON;
    }
    if (!is_legal(*move, game.info.to_move)) {
        print_to_stdout("\nIllegal move: %s", text);
        return PLAY_ON;
    }
    trace("\nyour move: %1m\n\n", *move);
    return play_for_human(game, *move, manner);
}

ascii_result ascii_pass(terminal_game& game, move_manner manner) {
    return play_for_human(game, PASS_MOVE, manner);
}

ascii_result ascii_computer_move(terminal_game& game) {
    stream_fflush(stdout);
    ascii_start_record(game);
    float value = 0.0F;
    bool resigns = false;
    const Point move = genmove(game.info.to_move, &value, &resigns);

    const bool offers = resigns && game.resign_offer;
    if (offers) {
        if (const ascii_result result = ascii_end_of_game(game, ENGINE_RESIGNS);
            result != RESIGNATION_DECLINED) {
            return result;
        }
        // Once an offer is declined, further wishes to resign are ignored while this flag is
        // false. The move that genmove returned along with the offer is played below without a new
        // search.
        game.resign_offer = false;
    }

    if (show_score) ascii_score_estimate = whole_points(engine_estimate_score());
    // Printed before the move is played, hence movenum + 1 and the colour still to move.
    print_to_stdout("%C(%d): %1m\n", game.info.to_move, movenum + 1, move);
    play(game, move, value, offers ? "Zorvik resignation was declined" : nullptr);
    return PLAY_ON;
}

}  // namespace zorvik
