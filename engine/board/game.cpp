#include "engine/board/game.h"

#include <algorithm>

#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "engine/board/undo_log.h"

namespace zorvik {
namespace {

/// So many of the oldest moves leave a full history.
constexpr int FOLDED_MOVES = 1 + MAX_MOVE_HISTORY / 10;

/// Brings the hash and the strings in line with a board that was written directly.
void adopt_board() {
    position_hash = hash_recalc(board, ko_point);
    rebuild_position();
}

/// Plays a move outside any search. Without `rebuild` the string tables are rebuilt only when they are full.
void apply_move(Point pos, Color color, bool rebuild) {
    set_ko_point(NO_MOVE);
    if (pos != PASS_MOVE) {
        if (move_is_suicide(pos, color)) {
            play_suicide_move(pos, color);
        } else {
            place_stone_and_update(pos, color);
        }
    }
    if (rebuild || string_count == MAX_STRINGS) {
        rebuild_position();
    } else {
        forget_changes();
    }
}

/// Returns to the set-up position and plays the first `n` recorded moves.
void replay_history(int n) {
    board = setup_board;
    ko_point = setup_ko_point;
    captured_by_black = setup_captured_by_black;
    captured_by_white = setup_captured_by_white;
    adopt_board();

    for (int k = 0; k < n; ++k) apply_move(history_move[k], history_color[k], false);
    rebuild_position();
}

/// Makes room in the history by moving its start forward. The position stays as it is.
void fold_history() {
    const int kept = history_length - FOLDED_MOVES;
    replay_history(FOLDED_MOVES);
    snapshot_setup_board();
    std::shift_left(history_move.begin(), history_move.end(), FOLDED_MOVES);
    std::shift_left(history_color.begin(), history_color.end(), FOLDED_MOVES);
    history_length = kept;
    replay_history(kept);
}

void change_setup(Point pos, Color content) {
    board[pos] = content;
    snapshot_setup_board();
    adopt_board();
}

/// The liberty caches go by hash, and the same stones have the same hash on boards of all sizes: what they
/// hold of one size is forgotten when another comes. On the same size a known hash is the same position.
void start_on_new_board() {
    static int size_of_cached_liberties = 0;
    lay_out_board();
    if (board_size == size_of_cached_liberties) return;
    size_of_cached_liberties = board_size;
    clear_approx_liberty_cache();
    clear_accuratelib_cache();
}

}  // namespace

void clear_board() {
    start_on_new_board();
    ko_point = NO_MOVE;
    captured_by_white = 0;
    captured_by_black = 0;
    komaster = EMPTY;
    kom_pos = NO_MOVE;
    movenum = 0;
    snapshot_setup_board();
    adopt_board();
}

void place_setup_stone(Point pos, Color color) {
    CHECK(stackp == 0);
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(board[pos] == EMPTY, pos);
    change_setup(pos, color);
}

void remove_setup_stone(Point pos) {
    CHECK(stackp == 0);
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(IS_STONE(board[pos]), pos);
    change_setup(pos, EMPTY);
}

void set_setup_ko_point(Point pos) {
    CHECK(stackp == 0);
    ko_point = pos;
    snapshot_setup_board();
    adopt_board();
}

void snapshot_setup_board() {
    setup_board = board;
    setup_ko_point = ko_point;
    setup_captured_by_black = captured_by_black;
    setup_captured_by_white = captured_by_white;
    history_length = 0;
}

void commit_move(Point pos, Color color) {
    CHECK(stackp == 0);
    CHECK(color == WHITE || color == BLACK);
    CHECK_AT(pos == PASS_MOVE || ON_BOARD1(pos), pos);
    CHECK_AT(pos == PASS_MOVE || board[pos] == EMPTY, pos);
    CHECK(komaster == EMPTY && kom_pos == NO_MOVE);

    if (history_length == MAX_MOVE_HISTORY) fold_history();
    history_color[history_length] = color;
    history_move[history_length] = pos;
    ++history_length;

    apply_move(pos, color, true);
    ++movenum;
}

bool take_back_moves(int n) {
    CHECK(stackp == 0);
    if (n < 0 || history_length < n) return false;
    history_length -= n;
    movenum -= n;
    replay_history(history_length);
    return true;
}

Point last_move_point() { return history_length == 0 ? NO_MOVE : history_move[history_length - 1]; }

Color last_move_color() { return history_length == 0 ? EMPTY : history_color[history_length - 1]; }

Point last_opponent_move(Color color) {
    for (int k = history_length - 1; k >= 0; --k) {
        if (history_color[k] == OTHER_COLOR(color)) return history_move[k];
    }
    return NO_MOVE;
}

bool both_players_passed() {
    return history_length >= 2 && history_move[history_length - 1] == PASS_MOVE &&
           history_move[history_length - 2] == PASS_MOVE;
}

board_state save_board_state() {
    CHECK(stackp == 0);
    return {board_size,
            board,
            ko_point,
            captured_by_white,
            captured_by_black,
            setup_board,
            setup_ko_point,
            setup_captured_by_black,
            setup_captured_by_white,
            history_color,
            history_move,
            history_length,
            komi,
            movenum};
}

void restore_board_state(const board_state& state) {
    CHECK(stackp == 0);
    board_size = state.board_size;
    start_on_new_board();
    board = state.board;
    ko_point = state.ko_point;
    captured_by_white = state.captured_by_white;
    captured_by_black = state.captured_by_black;
    setup_board = state.setup_board;
    setup_ko_point = state.setup_ko_point;
    setup_captured_by_black = state.setup_captured_by_black;
    setup_captured_by_white = state.setup_captured_by_white;
    history_color = state.history_color;
    history_move = state.history_move;
    history_length = state.history_length;
    komi = state.komi;
    movenum = state.movenum;
    adopt_board();
}

}  // namespace zorvik
