/*
 * Recognises ko captures and plays moves under the komaster restrictions. `trymove_with_komaster`
 * drops a komaster whose ko is settled, checks whether the capture is allowed, tries the move and
 * last records the new state. Since `trymove` and `tryko` save `komaster` and `kom_pos` on the
 * move stack, what is recorded after them is undone by `popgo`. Both variables are part of
 * `position_hash`, so the code here changes them through setters that keep the hash in step.
 */
#include "engine/board/ko.h"

#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "engine/board/scoped_value.h"
#include "engine/board/sides.h"

namespace zorvik {
namespace {

// Toggles the old key out and the new one in, for `EMPTY` too. Going from `EMPTY` to `WHITE` and
// back applies both keys twice and so restores the hash.
void set_komaster(int state) {
    hash_toggle_komaster(position_hash, komaster);
    komaster = state;
    hash_toggle_komaster(position_hash, komaster);
}

void set_kom_pos(Point pos) {
    hash_toggle_kom_pos(position_hash, kom_pos);
    kom_pos = pos;
    hash_toggle_kom_pos(position_hash, kom_pos);
}

void release_komaster() {
    set_komaster(EMPTY);
    set_kom_pos(NO_MOVE);
}

/// The komaster's ko is over when it has been filled, or the opponent can no longer take it back.
bool komasters_ko_is_resolved() {
    if (komaster == EMPTY || komaster == WEAK_KO) return false;
    const Color opponent = komaster == WHITE || komaster == GRAY_WHITE ? BLACK : WHITE;
    return IS_STONE(board[kom_pos]) ||
           (!move_is_ko_capture(kom_pos, opponent) && move_is_suicide(kom_pos, opponent));
}

/// Whether the komaster state lets `color` capture the stone at `captured` in ko by playing `pos`. The
/// komaster itself may only go on to the next step of the same ko, which lies diagonally.
bool ko_capture_allowed(Point pos, Color color, Point captured) {
    const bool continues_ko = squared_distance(captured, kom_pos) == 2;
    // The opponent may take other kos but not the komaster's own. `GRAY_WHITE` and `GRAY_BLACK`
    // match none of these tests, so under them both sides are refused every ko capture.
    if (komaster == OTHER_COLOR(color)) return pos != kom_pos;
    if (komaster == color) return continues_ko;
    if (komaster == WEAK_KO) return pos == ko_point || continues_ko;
    return komaster == EMPTY;
}

void record_ko_capture(Color color, Point captured, Point pending_ko) {
    if (komaster == OTHER_COLOR(color)) {
        set_komaster(color == WHITE ? GRAY_BLACK : GRAY_WHITE);
    } else if (komaster == color) {
        set_kom_pos(captured);
    } else if (pending_ko != NO_MOVE) {
        set_komaster(WEAK_KO);
        set_kom_pos(pending_ko);
    }
}

}  // namespace

bool move_is_ko_capture(Point pos, Color color, Point* ko_pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(color == WHITE || color == BLACK, pos);

    if ((sides_holding(pos, EMPTY) | sides_holding(pos, color)) != 0) return false;

    int captures = 0;
    Point captured = NO_MOVE;
    for (Point neighbor : SidesOf(pos, sides_holding(pos, OTHER_COLOR(color)))) {
        if (string_at(neighbor).liberties != 1) continue;
        captures += string_at(neighbor).size;
        captured = neighbor;
    }
    // The sum of sizes rules out a single string of two stones as well as two separate stones.
    if (captures != 1) return false;
    set_if_wanted(ko_pos, captured);
    return true;
}

bool point_is_ko(Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    if (board[pos] != EMPTY) {
        return countlib(pos) == 1 && countstones(pos) == 1 &&
               move_is_ko_capture(first_liberty(pos), OTHER_COLOR(board[pos]));
    }
    // One stone beside the point settles the colour, since `move_is_ko_capture` rejects mixed
    // surroundings. On the bottom row the point above serves instead.
    const Color surrounding = board[pos + SOUTH] != GRAY ? board[pos + SOUTH] : board[pos + NORTH];
    return IS_STONE(surrounding) && move_is_ko_capture(pos, OTHER_COLOR(surrounding));
}

bool trymove_with_komaster(Point pos, Color color, const char* message, Point str, bool* is_conditional_ko,
                           bool consider_conditional_ko) {
    *is_conditional_ko = false;
    // Read before the move, because `trymove` clears the ko point.
    const Point pending_ko = ko_point;

    // A release belongs to the position before the move, and so outlasts the move's `popgo`.
    if (komasters_ko_is_resolved()) release_komaster();

    Point captured = NO_MOVE;
    if (pos == PASS_MOVE || !move_is_ko_capture(pos, color, &captured)) {
        if (komaster == WEAK_KO) release_komaster();
    } else if (!ko_capture_allowed(pos, color, captured)) {
        return false;
    }

    if (!trymove(pos, color, message, str)) {
        if (!consider_conditional_ko || !tryko(pos, color, message)) return false;
        *is_conditional_ko = true;
        // A retake that needed a threat makes `color` komaster. If there is a komaster already,
        // the capture is recorded below like an ordinary one.
        if (captured != NO_MOVE && (komaster == EMPTY || komaster == WEAK_KO)) {
            set_komaster(color);
            set_kom_pos(captured);
            return true;
        }
    }
    if (captured != NO_MOVE) record_ko_capture(color, captured, pending_ko);
    return true;
}

}  // namespace zorvik
