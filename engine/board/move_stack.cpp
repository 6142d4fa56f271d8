/*
 * Plays moves on the board during reading and takes them back in reverse order. `trymove` and
 * `tryko` share `trymove_core`, which saves the scalar state in a `stack_level` together with the
 * sizes of two change logs, and then places the stone. `popgo` unwinds the logs to those sizes and
 * copies the scalars back. Each successful try therefore needs one `popgo`, and a failed one none.
 */
#include "engine/board/move_stack.h"

#include "engine/board/hash.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/sides.h"
#include "engine/board/statistics.h"
#include "engine/board/string_tables.h"
#include "engine/board/undo_log.h"
#include "port/streams.h"

namespace zorvik {
namespace {

/// A tried move, and what stood before it.
struct stack_level {
    colored_move move;
    hash_value position_hash;
    Point ko_point;
    int captured_by_white;
    int captured_by_black;
    int komaster;
    Point kom_pos;
    int string_count;
    std::ptrdiff_t changes;
    std::ptrdiff_t byte_changes;
};

std::array<stack_level, MAX_TRIED_MOVES> move_stack;
std::int64_t trymove_counter = 0;

/// Whether one more move can be tried; says so when it cannot. A board cell is logged only together with an
/// entry of the string tables, so the log of the board never fills first.
bool stack_has_room() {
    if (stackp < MAX_TRIED_MOVES && change_stack.has_room_for_a_move()) return true;
    stream_fputs("zorvik: Truncating search. This is beyond my reading ability!\n", stderr);
    return false;
}

bool trymove_core(Point pos, Color color, bool ignore_ko) {
    CHECK(color == BLACK || color == WHITE);
    if (pos != PASS_MOVE) {
        CHECK_AT(ON_BOARD1(pos), pos);
        // Marked before the tests, so a point that was tried and refused is marked as well.
        reading_shadow[pos] = 1;
        if (board[pos] != EMPTY) return false;
        if (!ignore_ko && ko_retake_forbidden(pos, color)) return false;
        // Suicide is refused here even if `allow_suicide` is set, unlike in `is_legal`.
        if (move_is_suicide(pos, color)) return false;
    }
    if (!stack_has_room()) return false;

    // The snapshot has to come first, because `set_ko_point` already changes `position_hash`. For
    // a pass, lifting the ko is the only change to the position.
    move_stack[stackp++] = {
        {pos, color}, position_hash, ko_point,     captured_by_white,   captured_by_black,
        komaster,     kom_pos,       string_count, change_stack.size(), byte_change_stack.size()};
    set_ko_point(NO_MOVE);
    if (pos != PASS_MOVE) place_stone_and_update(pos, color);
    return true;
}

void count_tried_move() {
    ++trymove_counter;
    ++reading_statistics.nodes;
    // Zero means that variations are not being counted, and it stays zero. `dump_stack` prints one
    // less than the count.
    if (variation_count != 0) ++variation_count;
}

}  // namespace

bool is_legal(Point pos, Color color) {
    if (pos == PASS_MOVE) return true;
    CHECK_AT(ON_BOARD1(pos), pos);
    // Occupied points are turned away before `move_is_suicide`, which requires an empty one. With
    // a full stack, only a pass counts as legal.
    if (board[pos] != EMPTY || ko_retake_forbidden(pos, color) || !stack_has_room()) return false;
    return allow_suicide || !move_is_suicide(pos, color);
}

bool move_is_suicide(Point pos, Color color) {
    CHECK_AT(ON_BOARD1(pos), pos);
    CHECK_AT(board[pos] == EMPTY, pos);
    if (sides_holding(pos, EMPTY) != 0) return false;

    // The stone breathes through a friend that has another liberty, or by capturing an enemy that has none.
    const unsigned in_atari = sides_with_liberties(pos, 1);
    // A neighbour with one liberty has it at `pos`, so a friend in atari gives no air and an enemy
    // in atari is captured.
    return (sides_holding(pos, color) & ~in_atari) == 0 &&
           (sides_holding(pos, OTHER_COLOR(color)) & in_atari) == 0;
}

bool trymove(Point pos, Color color, const char* message, Point /*str*/) {
    if (!trymove_core(pos, color, false)) return false;
    if (sgf_dumptree != nullptr) sgf_trace_trymove(pos, color, message);
    count_tried_move();
    return true;
}

bool tryko(Point pos, Color color, const char* message) {
    if (!trymove_core(pos, color, true)) return false;
    if (sgf_dumptree != nullptr) sgf_trace_tryko(pos, color, message);
    count_tried_move();
    return true;
}

void popgo() {
    CHECK(stackp > 0);
    const stack_level& before = move_stack[--stackp];
    change_stack.unwind_to(before.changes);
    byte_change_stack.unwind_to(before.byte_changes);
    // The saved hash already covers the ko point and the komaster state, so these are assigned
    // directly. Going through `set_ko_point` would toggle the hash a second time.
    position_hash = before.position_hash;
    ko_point = before.ko_point;
    captured_by_white = before.captured_by_white;
    captured_by_black = before.captured_by_black;
    komaster = before.komaster;
    kom_pos = before.kom_pos;
    string_count = before.string_count;
    if (sgf_dumptree != nullptr) sgf_trace_popgo();
}

colored_move stack_move_at(int k) {
    CHECK(k < stackp);
    return move_stack[k].move;
}

// Looks from level `k` upwards, level 0 being the oldest move. If `k` is not below `stackp`,
// nothing is found.
bool move_in_stack_from(Point pos, int k) {
    for (; k < stackp; ++k) {
        if (move_stack[k].move.pos == pos) return true;
    }
    return false;
}

void dump_stack() {
    for (int k = 0; k < stackp; ++k) {
        const auto [pos, color] = move_stack[k].move;
        print_to_stderr("%o%s:%1m ", color == BLACK ? "B" : "W", pos);
    }
    if (variation_count != 0) print_to_stderr("%o (variation %d)", variation_count - 1);
    print_to_stderr("%o\n");
}

void reset_trymove_counter() { trymove_counter = 0; }

std::int64_t get_trymove_counter() { return trymove_counter; }

}  // namespace zorvik
