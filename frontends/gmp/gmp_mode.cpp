/*
 * Plays a whole game as a loop over session events. play_gmp creates the session, states the
 * terms, and waits for the new-game event; only then are the settled terms read and the board and
 * record set up. From there the side to move decides whether genmove is asked or the line is
 * served. The game and its record are shared by all steps, and the record is written out after
 * each move, so a broken line loses little.
 */
#include "frontends/gmp/gmp_mode.h"

#include "engine/board/game.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/interface/sgf_output.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "frontends/gmp/session.h"
#include "frontends/options.h"
#include "port/descriptors.h"
#include "port/process.h"

namespace zorvik {
namespace {

/// Full GMP leaves size and handicap to the peer; the command line decides only if the peer does not know.
/// Simplified GMP offers them, so they must be ones that the protocol can state.
void offer_game(gmp_session& session, const game_info& game, bool simplified) {
    // Simplified GMP never asks the peer for a size, so a bad one has to be caught here. A
    // handicap of 28 would likewise fail the CHECK in gmp_start_game; this way the user gets a
    // readable message.
    if (simplified && board_size < GMP_MIN_BOARD)
        exit_with_error("zorvik-gmp: Unsupported board size: %d.\n", board_size);
    if (simplified && game.handicap > GMP_MAX_HANDICAP)
        exit_with_error("zorvik-gmp: Unsupported handicap: %d.\n", game.handicap);
    trace("board size=%d\n", board_size);
    // A komi of 0 counts as not given.
    if (komi == 0.0F) komi = customary_komi(game.handicap);

    // When neither side can tell the colours, the engine takes White.
    const gmp_terms own = {board_size, game.handicap, chinese_rules, WHITE, komi};
    // In full GMP all terms but komi start open, and `own` serves only as the fallback. Komi is
    // filled in because the session hands back the offer's value.
    gmp_terms offer = simplified ? own : gmp_terms{.komi = customary_komi(0)};
    if (!chinese_rules) offer.chinese_rules = false;
    // An undecided colour is left open even in simplified GMP, which replaces the White of `own`.
    // The session then opens with RESET, as it does for Black.
    offer.color = IS_STONE(game.computer_player) ? std::optional(game.computer_player) : std::nullopt;
    gmp_start_game(session, offer, own, simplified);
}

/// Returns false, after a message, if something else comes first.
bool await_new_game(gmp_session& session) {
    gmp_event event;
    // The default event is EVENT_NOTHING, so the loop waits at least once. EVENT_RESET only says
    // that the peer has opened and a question has gone out to it.
    while (event.result == EVENT_NOTHING || event.result == EVENT_RESET)
        event = gmp_wait_event(session, true);
    if (event.result == EVENT_ERROR) {
        print_to_stderr("zorvik-gmp: Error \"%s\" occurred.\n", event.message);
    } else if (event.result != EVENT_NEW_GAME) {
        print_to_stderr("zorvik-gmp: Expecting a newGame, got %s\n", gmp_result_name(event.result));
    }
    return event.result == EVENT_NEW_GAME;
}

// Dereferences size, handicap and colour, so the terms must come from gmp_settled_terms, which
// fills them all.
void set_up_game(game_info& game, const gmp_terms& terms) {
    game_info_clear(game, *terms.size, terms.komi);
    trace("size=%d, handicap=%d, komi=%f\n", board_size, *terms.handicap, komi);
    game.to_move = *terms.handicap > 0 ? WHITE : BLACK;
    game.computer_player = *terms.color;

    sgf_tree_create_header(game.game_record, board_size, komi);
    sgf_node& root = *game.game_record.root_node;
    sgf_add_engine_header(root, SGF_OVERWRITE, komi);
    // HA is written from the returned number, not from the one agreed on, so that the record and
    // `game.handicap` agree.
    game.handicap = engine_fixed_handicap_recorded(*terms.handicap, root);
    sgf_overwrite_int(root, "HA", game.handicap);
}

// Sending does not wait for the acknowledgement; retries happen while the next gmp_wait_event
// serves the line.
void play_own_move(gmp_session& session, game_info& game) {
    float value = 0.0F;
    const Point move = genmove(game.to_move, &value);
    game_info_play_annotated_move(game, move, value);
    gmp_send_move(session, move);
    if (move != PASS_MOVE) trace("\nmy move: %1m\n\n", move);
    sgf_add_debug_info(sgf_tree_last_node(game.game_record), 0.0F);
    sgf_write_outfile(game.game_record);
}

// The session has already checked colour and legality. A pass comes with `move` at its default,
// PASS_MOVE.
void play_peer_move(game_info& game, Point move) {
    if (move != PASS_MOVE) trace("\nyour move: %1m\n\n", move);
    game_info_play_move(game, move, game.to_move);
    sgf_write_outfile(game.game_record);
}

// Stops at the first move that cannot be undone: asked for 3 with 2 on the board, it takes back 2
// and reports 1.
void undo_moves(game_info& game, int moves) {
    while (moves > 0 && game_info_undo_move(game)) moves--;
    if (moves > 0) print_to_stderr("Zorvik: play_gmp UNDO: can't undo %d moves\n", moves);
}

/// Returns false if the line fails first.
bool play_until_two_passes(gmp_session& session, game_info& game) {
    while (!both_players_passed()) {
        if (game.to_move == game.computer_player) {
            play_own_move(session, game);
            continue;
        }
        const gmp_event event = gmp_wait_event(session, true);
        if (event.result == EVENT_ERROR) return false;
        if (event.result == EVENT_UNDO) {
            undo_moves(game, event.moves);
        } else {
            play_peer_move(game, event.move);
        }
    }
    return true;
}

// In simplified mode the line is not served after this pass, so it goes out without retries;
// otherwise await_shutdown goes on serving it.
void finish_game(gmp_session& session, game_info& game) {
    gmp_wait_delivery(session);  // If the last pass is lost, nobody will be here to repeat it.
    gmp_send_pass(session);
    if (!quiet) print_to_stderr("Game over - waiting for client to shut us down\n");
    print_score_estimate(stderr);
    print_time_summary();
    sgf_tree_set_result(game.game_record, engine_estimate_score(), SGF_OVERWRITE);
    sgf_write_outfile(game.game_record);
}

/// The line fails when the peer has gone.
void await_shutdown(gmp_session& session) {
    for (gmp_event event; (event = gmp_wait_event(session, true)).result != EVENT_ERROR;) {
        if (!quiet) print_to_stderr("Message %d from gmp\n", event.result);
    }
}

}  // namespace

bool play_gmp(game_info& game, bool simplified) {
    // The lambda reads `computer_player` at each call, so it follows the colour that set_up_game
    // stores later.
    gmp_session session = gmp_session_create(STANDARD_INPUT, STANDARD_OUTPUT, [&game](Point move) {
        return is_legal(move, OTHER_COLOR(game.computer_player));
    });
    offer_game(session, game, simplified);
    if (!await_new_game(session)) return false;
    // Must precede the next gmp_wait_event, which may judge an early move against this board.
    set_up_game(game, gmp_settled_terms(session));

    if (!play_until_two_passes(session, game)) {
        print_to_stderr("Zorvik: Sorry, error from gmp client\n");
        sgf_tree_add_comment(game.game_record, "got error from gmp client");
        sgf_write_outfile(game.game_record);
        // Still true, because a game did come about.
        return true;
    }
    finish_game(session, game);
    if (!simplified) await_shutdown(session);
    if (!quiet) print_to_stderr("zorvik going down\n");
    return true;
}

}  // namespace zorvik
