/*
 * Files the reasons for each move and keeps the pair tables they refer to. The reasons themselves
 * lie in one pool, while the entries of candidate_moves hold pointers into it, and a reason about
 * a pair stores as its `what` the index that a find function returned. reset_move_reasons empties
 * lists, pool and tables together, so no pointer or index obtained earlier may be used after it.
 */
#include "engine/reasons/store.h"

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/random.h"
#include "engine/reasons/search_mask.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// The reasons of all moves. One that is withdrawn keeps its place until the next reset.
FixedList<move_reason, MAX_MOVE_REASONS> move_reason_pool;

// A search for an absent pair stops at the end, so the index equals the size, which is just where
// push_back puts the pair: in a table of 3 it becomes number 3. A full table still finds the pairs
// it holds and gives nullopt only for new ones.
template <typename Table, typename Pair>
std::optional<int> find_or_append(Table& table, Pair pair) {
    const int index = static_cast<int>(std::ranges::find(table, pair) - table.begin());
    if (index == table.size()) {
        if (table.full()) return std::nullopt;
        table.push_back(pair);
    }
    return index;
}

// Both (40, 25) and (25, 40) become {25, 40}, so two worms share one index whichever is named
// first.
target_pair unordered_pair(Point a, Point b) { return {std::min(a, b), std::max(a, b)}; }

}  // namespace

void reset_move_reasons() {
    move_reason_pool.clear();
    connection_pairs.clear();
    either_pairs.clear();
    all_pairs.clear();
    potential_semeai_pairs.clear();
    clear_lunches();
    move_reasons_color = EMPTY;

    replacement_map.fill(NO_MOVE);
    candidate_moves.fill({});
    for (Point pos : board_points()) {
        candidate_moves[pos].random_number = static_cast<float>(random_next_double());
    }
}

// A reason already on file is not added again, so a single removal withdraws it. If the move's
// list or the pool is full, the reason is dropped and the caller is not told.
void add_move_reason(Point pos, reason_kind kind, int what) {
    CHECK_AT(ON_BOARD1(pos), pos);
    if (stackp == 0) CHECK_AT(board[pos] == EMPTY, pos);
    if (!search_mask_allows(pos) || move_reason_known(pos, kind, what)) return;

    auto& reasons = candidate_moves[pos].reasons;
    if (reasons.full() || move_reason_pool.full()) {
        debug_print(DEBUG_MOVE_REASONS, "Move reason at %1m (type=%d, what=%d) dropped because %s full.\n",
                    pos, kind, what, reasons.full() ? "list" : "global list");
        return;
    }
    move_reason_pool.push_back({kind, what, 0});
    reasons.push_back(&move_reason_pool.back());
}

void remove_move_reason(Point pos, reason_kind kind, int what) {
    CHECK_AT(ON_BOARD1(pos), pos);
    auto& reasons = candidate_moves[pos].reasons;
    for (move_reason*& reason : reasons) {
        if (reason->type == kind && reason->what == what) {
            // The last pointer fills the gap, which changes the order of the list. The loop must
            // end here, as the list has become shorter under it.
            reason = reasons.back();
            reasons.pop_back();
            return;
        }
    }
}

bool move_reason_known(Point pos, reason_kind kind, int what) {
    CHECK_AT(ON_BOARD1(pos), pos);
    return std::ranges::any_of(candidate_moves[pos].reasons, [&](const move_reason* reason) {
        return reason->type == kind && (what == ANY_TARGET || reason->what == what);
    });
}

std::optional<int> find_connection(Point worm1, Point worm2) {
    return find_or_append(connection_pairs, unordered_pair(worm1, worm2));
}

std::optional<int> find_either_pair(Point worm1, Point worm2) {
    return find_or_append(either_pairs, unordered_pair(worm1, worm2));
}

std::optional<int> find_all_pair(Point worm1, Point worm2) {
    return find_or_append(all_pairs, unordered_pair(worm1, worm2));
}

// The order is kept because the dragon must come first. The table is shared with find_either_pair,
// and the kind of the reason tells how to read an entry.
std::optional<int> find_target_pair(Point dr, Point lost_worm) {
    return find_or_append(either_pairs, target_pair{dr, lost_worm});
}

void add_lunch(Point eater, Point food) {
    CHECK_AT(ON_BOARD1(eater), eater);
    CHECK_AT(ON_BOARD1(food), food);
    // Storing origins makes one entry of calls that name different stones of the same dragon and
    // worm. If the table is full, a new pair is left out silently.
    find_or_append(lunch_pairs, lunch_pair{dragon[eater].origin, worm[food].origin});
}

void clear_lunches() { lunch_pairs.clear(); }

}  // namespace zorvik
