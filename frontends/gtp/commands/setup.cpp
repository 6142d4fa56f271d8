// The commands that start a game: board, komi, handicap and seed.

#include "engine/board/game.h"
#include "engine/board/random.h"
#include "engine/board/symmetry.h"
#include "engine/interface/game_info.h"
#include "engine/interface/sgf_loading.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/handicap.h"
#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/time_control.h"
#include "frontends/gtp/vertices.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr int MIN_HANDICAP = 2;
constexpr const char* INVALID_HANDICAP = "invalid handicap";
constexpr const char* HANDICAP_NOT_AN_INTEGER = "handicap not an integer";
constexpr const char* BOARD_NOT_EMPTY = "board not empty";

// The number of stones last set by a handicap command or read from a game record; gtp_get_handicap
// only reports it.
int gtp_handicap = 0;

// Some commands accept other arguments or complain in other words under the first version of the
// protocol.
bool speaks_version_1() { return gtp_protocol_number == 1; }

bool board_is_empty() { return stones_on_board(WHITE | BLACK) == 0; }

/// The next game should differ from the last, but the first keeps the seed of the command line.
void start_new_game(int size) {
    // Emptiness has to be tested before the board is cleared, or a new seed would never be drawn.
    if (!board_is_empty()) draw_new_random_seed();
    engine_clear_board(size);
}

// Handicap stones may already be on the board when the complaint arises, so they are all removed
// and no partial handicap stays behind.
gtp_reply withdraw_handicap(const char* complaint) {
    clear_board();
    return gtp_reply_error(complaint);
}

// Lists every stone on the board. That equals the handicap because the callers insist on an empty
// board before they place it.
gtp_reply announce_handicap(int stones) {
    gtp_handicap = stones;
    return gtp_reply_ok(gtp_vertex_list(points_where([](Point pos) { return board[pos] != EMPTY; })));
}

}  // namespace

gtp_reply gtp_boardsize(GtpArguments& arguments) {
    const int size = arguments.integer("boardsize not an integer");
    arguments.require(is_supported_board_size(size),
                      speaks_version_1() ? "unacceptable boardsize" : "unacceptable size");
    if (!arguments) return arguments.refusal();
    // The size has been accepted by now, so a refused command leaves the running game as it is.
    start_new_game(size);
    engine_reset();
    return gtp_reply_ok();
}

gtp_reply gtp_query_boardsize(GtpArguments&) { return gtp_reply_number(board_size); }

gtp_reply gtp_clear_board(GtpArguments&) {
    // Keeps the present size, but starts the game and the clock anew.
    start_new_game(board_size);
    gtp_reset_time();
    return gtp_reply_ok();
}

gtp_reply gtp_orientation(GtpArguments& arguments) {
    const int orientation = arguments.integer("orientation not an integer");
    // Valid orientations run from 0 to NUM_SYMMETRIES - 1.
    arguments.require(orientation >= 0 && orientation < NUM_SYMMETRIES, "unacceptable orientation");
    if (!arguments) return arguments.refusal();
    // The board is emptied along with the change, so no stone entered under the former orientation
    // remains. A refused value changes neither.
    clear_board();
    gtp_board_orientation = orientation;
    return gtp_reply_ok();
}

gtp_reply gtp_query_orientation(GtpArguments&) { return gtp_reply_number(gtp_board_orientation); }

gtp_reply gtp_komi(GtpArguments& arguments) {
    const float value = arguments.number("komi not a float");
    if (!arguments) return arguments.refusal();
    komi = value;
    return gtp_reply_ok();
}

gtp_reply gtp_get_komi(GtpArguments&) { return gtp_reply_ok(format_text("%4.1f", komi)); }

gtp_reply gtp_fixed_handicap(GtpArguments& arguments) {
    // Version 1 takes the command in the middle of a game: the board is cleared first, and the
    // requirement below then holds. Other versions refuse a board with stones. The clearing
    // happens before the number is read, so it takes effect even if the number is refused.
    if (speaks_version_1()) clear_board();
    arguments.require(board_is_empty(), BOARD_NOT_EMPTY);
    const int stones = arguments.integer(HANDICAP_NOT_AN_INTEGER);
    // One stone is always refused. Zero passes only under version 1, where it stands for a game
    // without handicap.
    arguments.require(stones >= MIN_HANDICAP || (stones == 0 && speaks_version_1()), INVALID_HANDICAP);
    if (!arguments) return arguments.refusal();
    // fixed_handicap returns how many stones it placed. If that differs from the request, the
    // board is cleared again and the command fails.
    return fixed_handicap(stones) == stones ? announce_handicap(stones) : withdraw_handicap(INVALID_HANDICAP);
}

gtp_reply gtp_place_free_handicap(GtpArguments& arguments) {
    const int stones = arguments.integer(HANDICAP_NOT_AN_INTEGER);
    arguments.require(board_is_empty(), BOARD_NOT_EMPTY);
    arguments.require(stones >= MIN_HANDICAP, INVALID_HANDICAP);
    if (!arguments) return arguments.refusal();
    // The count that was really placed is recorded, which need not be the count that was asked
    // for.
    return announce_handicap(place_free_handicap(stones));
}

gtp_reply gtp_set_free_handicap(GtpArguments& arguments) {
    if (!board_is_empty()) return gtp_reply_error(BOARD_NOT_EMPTY);
    int stones = 0;
    // `stones` counts the vertices placed so far. On a board of 9 by 9 the 81st vertex is refused
    // inside the loop, so 80 is the most that can be set.
    for (; stones < MAX_POINTS && !arguments.at_end(); stones++) {
        const Point pos = arguments.vertex();
        if (!arguments) return arguments.refusal();
        // Each stone is put on the board as soon as it is read, and since the board was empty at
        // the start, an occupied point can only be one named earlier in this command.
        if (board[pos] != EMPTY) return withdraw_handicap("repeated vertex");
        // Stones that fill the board have no liberty, and no reading is prepared for that. The last point
        // is refused before anything that follows it, so that no bad word can leave such a board behind.
        if (stones + 1 == board_size * board_size) return withdraw_handicap(INVALID_HANDICAP);
        place_setup_stone(pos, BLACK);
    }
    // Reached when the vertices run out, so a line with none or only one is refused here.
    if (stones < MIN_HANDICAP) return withdraw_handicap(INVALID_HANDICAP);
    // The reply stays empty, for the controller chose the points itself.
    gtp_handicap = stones;
    return gtp_reply_ok();
}

gtp_reply gtp_get_handicap(GtpArguments&) { return gtp_reply_number(gtp_handicap); }

gtp_reply gtp_loadsgf(GtpArguments& arguments) {
    const std::string filename = arguments.word("missing filename");
    const std::string_view until = arguments.optional_word();
    if (!arguments) return arguments.refusal();

    game_info game;
    // The file is parsed into a local record first, so one that can't be read leaves the current
    // game, its handicap and its clock untouched.
    if (!read_game_record(game.game_record, filename)) {
        return gtp_reply_error("cannot open or parse '" + filename + "'");
    }
    // The header is loaded before the moves are played, so that they meet the game it describes.
    // The handicap is copied from the record only after both steps.
    game_info_load_header(game, *game.game_record.root_node);
    // An empty `until` is what the missing optional word leaves. The color returned is the one to
    // move, and it becomes the reply.
    const Color to_move = game_info_play_sgf_tree(game, game.game_record, until, gtp_board_orientation);
    gtp_handicap = game.handicap;
    engine_reset();
    gtp_reset_time();
    return gtp_reply_ok(gtp_color_name(to_move));
}

gtp_reply gtp_get_random_seed(GtpArguments&) { return gtp_reply_number(get_random_seed()); }

gtp_reply gtp_set_random_seed(GtpArguments& arguments) {
    const int seed = arguments.integer("invalid seed");
    if (!arguments) return arguments.refusal();
    set_random_seed(seed);
    return gtp_reply_ok();
}

}  // namespace zorvik
