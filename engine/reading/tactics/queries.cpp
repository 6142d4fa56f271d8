// The questions that the rest of the engine asks about one string or one move, and the caches that spare
// most of them a search.

#include "engine/board/check.h"
#include "engine/board/drawing.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/sides.h"
#include "engine/board/strings.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/tactics.h"
#include "engine/reading/tactics/search.h"

namespace zorvik {
namespace {

/// A search of this many nodes is worth a line under DEBUG_READING_PERFORMANCE.
constexpr int EXPENSIVE_SEARCH_NODES = 1000;

// One answer per colour and point. The serial ties it to a position, so an answer from an earlier
// position is replaced when next asked for, without clearing the whole map.
struct remembered_safety {
    int serial = -1;  ///< The position_serial of the position it holds for.
    result_code result = FAILS;
};
ByColor<PointMap<remembered_safety>> safe_move_cache;

void print_expensive_search(const char* verb, Point str, reading_result result, int nodes) {
    print_to_stderr("%o%s %1m(%1m) = %d", verb, str, string_origin(str), result.code);
    if (result.code != FAILS) print_to_stderr("%o %1M", result.move);
    print_to_stderr("%o, %d nodes ", nodes);
    dump_stack();
}

reading_result search_through_cache(routine_id routine, result_code (*search)(Point, Point*),
                                    const char* verb, Point str) {
    // Keyed by the origin, so that a question about any stone of a string finds the same entry.
    const Point origin = string_origin(str);
    if (const auto cached = search_reading_cache(routine, origin)) return {cached->result, cached->move};

    const std::int64_t nodes_before = reading_node_counter;
    // The shadow is cleared only when a real search starts. After a cache hit,
    // show_reading_shadow() still shows the last search that ran.
    reading_shadow.fill(0);
    reading_result result;
    result.code = search(str, &result.move);
    const int nodes = static_cast<int>(reading_node_counter - nodes_before);

    if (debugging(DEBUG_READING_PERFORMANCE) && nodes >= EXPENSIVE_SEARCH_NODES) {
        print_expensive_search(verb, str, result, nodes);
    }
    store_reading_cache(routine, origin, result.code, result.move, nodes);
    return result;
}

// Plays the move and asks whether the new string can be captured; an illegal move counts as a
// failure.
result_code read_safety(Point move, Color color) {
    const KomasterMove tried(move, color, "safe_move", NO_MOVE, true);
    if (!tried) return FAILS;
    const result_code safety = reverse_result(attack(move));
    // A move that could be played only as a conditional ko is worth KO_B at best, even if the
    // string cannot be attacked afterwards.
    return safety != FAILS && tried.is_conditional_ko() ? KO_B : safety;
}

}  // namespace

result_code attack(Point str, Point* move) {
    // Decided from the liberty count alone, before the cache is consulted, so escapes are neither
    // looked up nor stored.
    if (has_escaped(countlib(str))) return FAILS;
    return search_through_cache(ATTACK, attack_search, "attack", str).report(move);
}

result_code find_defense(Point str, Point* move) {
    const int liberties = countlib(str);
    if (liberties >= 4 && has_escaped(liberties)) return reading_result{WIN, NO_MOVE}.report(move);
    return search_through_cache(FIND_DEFENSE, find_defense_search, "defend", str).report(move);
}

attack_and_defense attack_defend_codes(Point str) {
    attack_and_defense status;
    status.acode = attack(str, &status.apos);
    // The defense is read only if there is an attack to answer; otherwise dcode and dpos keep
    // their defaults, so look at acode first.
    if (status.acode != FAILS) status.dcode = find_defense(str, &status.dpos);
    // A win without a move means that no defense is needed, which would contradict the attack just
    // found.
    CHECK_AT(!(status.dcode == WIN && status.dpos == NO_MOVE), str);
    return status;
}

result_code safe_move(Point move, Color color) {
    // During reading, or with shifted depth limits, the answer may differ from the one at the top
    // level, so it is neither taken from the cache nor put there.
    if (stackp > 0 || depth_offset != 0) return read_safety(move, color);

    remembered_safety& remembered = safe_move_cache[color][move];
    if (remembered.serial != position_serial) remembered = {position_serial, read_safety(move, color)};
    return remembered.result;
}

void reset_safe_move_cache() {
    for (Color color : {WHITE, BLACK}) safe_move_cache[color].fill({});
}

// Tells whether a stone of the other colour at `pos` would be in atari once `color` has played
// `move`. Cheap tests come first, and the move is played only if they leave the question open.
bool self_atari_after_move(Color color, Point move, Point pos) {
    // Two liberties that the move leaves alone settle it without playing.
    int untouched_liberties = 0;
    for (Point neighbor : neighbors(pos)) untouched_liberties += board[neighbor] == EMPTY && neighbor != move;
    if (untouched_liberties >= 2) return false;

    // So does a friend with liberties to spare, or having neither friend nor prey.
    bool stands_alone = true;
    for (Point neighbor : neighbors(pos)) {
        if (!IS_STONE(board[neighbor])) continue;
        // Of a friend's four liberties, `pos` and `move` can take one each, which still leaves
        // two.
        if (board[neighbor] != color && countlib(neighbor) >= 4) return false;
        stands_alone = stands_alone && board[neighbor] == color && countlib(neighbor) >= 2;
    }
    // Two empty sides make the move legal without trying it. Neighbours with two liberties or more
    // cannot be captured from `pos`, so the stone gains no liberty that way.
    if (stands_alone && board[move] == EMPTY && count_sides(sides_holding(move, EMPTY)) >= 2) return true;

    const TriedMove tried(move, color, nullptr);
    // An illegal move changes nothing and yields false.
    return tried && move_is_self_atari(pos, OTHER_COLOR(color));
}

std::int64_t get_reading_node_counter() { return reading_node_counter; }

void reset_reading_node_counter() { reading_node_counter = 0; }

void show_reading_shadow() {
    begin_board_drawing();
    for (Point pos : board_points()) {
        // Points that the search marked are drawn with a comma or in lower case; the colour value
        // selects the character.
        const char* const symbols = reading_shadow[pos] ? ",ox" : ".OX";
        draw_board_char(pos, symbols[board[pos]]);
    }
    end_board_drawing();
}

}  // namespace zorvik
