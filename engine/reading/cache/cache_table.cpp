/*
 * Keeps finished readings and hands one back when the same question returns with an equal board
 * side, enough depth and nodes, and an unchanged active area. The entries live in `table_`, and
 * `targets_` repeats their `apos` at the same indexes, so whatever adds or removes an entry must
 * change both. A result must pass `make_room`, which may drop the entry with the lowest score,
 * before `enter` appends it. Hits raise a score, and `purge`, which needs a board without tried
 * moves, scales it by the ageing factor.
 */
#include "engine/reading/cache/cache_table.h"

#include <algorithm>

#include "engine/board/game.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

// An entry read with more plies left than the present search has can stand in for it, but not the
// reverse: with `depth` 16, one stored at `stackp` 2 has 14 plies left, which serves a question at
// `stackp` 4 (12 needed) but not at 0 (16 needed). A certain answer is exempt from the node limit.
bool answers(const persistent_cache_entry& entry, const cache_question& question, int node_limit) {
    return entry.question == question && entry.board_side == board_size &&
           entry.depth_left >= depth - stackp && (entry.answer.certain || entry.node_limit >= node_limit) &&
           entry.active_area.matches_board();
}

/// Whether the entry's moves can still be tried, and its area then looks the same.
bool can_recur(const persistent_cache_entry& entry) {
    if (entry.board_side != board_size) return false;
    const TriedSequence replayed;
    for (const auto [pos, color] : entry.stack) {
        if (!trymove(pos, color, "purge_persistent_cache")) return false;
    }
    // The value is computed before `replayed` is destroyed, so the area is compared while the
    // entry's moves are still on the board.
    return entry.active_area.matches_board();
}

/// The tried moves up to the first pass.
FixedList<colored_move, MAX_CACHED_STACK> tried_moves() {
    FixedList<colored_move, MAX_CACHED_STACK> moves;
    // `make_room` has turned away any `stackp` above the policy's limit, so that limit must not
    // exceed MAX_CACHED_STACK, or the list could run over.
    for (int k = 0; k < stackp && stack_move_at(k).pos != PASS_MOVE; ++k) moves.push_back(stack_move_at(k));
    return moves;
}

}  // namespace

void PersistentCache::allocate() {
    table_.reserve(policy_.capacity);
    targets_.reserve(policy_.capacity);
}

void PersistentCache::clear() {
    table_.clear();
    targets_.clear();
}

void PersistentCache::purge() {
    CHECK(stackp == 0);
    // A second call in the same position does nothing, so scores age once per position however
    // often this is called.
    if (purge_serial_ == position_serial) return;
    purge_serial_ = position_serial;

    for (std::size_t k = 0; k < table_.size();) {
        if (can_recur(table_[k])) {
            std::int64_t& score = table_[k++].score;
            score = static_cast<std::int64_t>(static_cast<float>(score) * policy_.aging_factor);
        } else {
            // The last entry moves into slot `k`, so `k` stays put and that entry is tested next.
            remove(k);
        }
    }
}

const persistent_cache_entry* PersistentCache::search(const cache_question& question, int node_limit) {
    for (std::size_t k = 0; k < targets_.size(); ++k) {
        if (targets_[k] != question.apos || !answers(table_[k], question, node_limit)) continue;
        persistent_cache_entry& entry = table_[k];
        entry.score += entry.cost;
        if (debugging(DEBUG_OWL_PERSISTENT_CACHE)) {
            print_to_stderr("%oRetrieved position from %s:\n", policy_.cache_name);
            dump_entry(entry);
        }
        return &entry;
    }
    return nullptr;
}

bool PersistentCache::make_room(int cost) {
    if (stackp > policy_.stackp_limit) return false;
    if (std::ssize(table_) < policy_.capacity) return true;

    const auto cheapest = std::ranges::min_element(table_, {}, &persistent_cache_entry::score);
    // A tie keeps the old entry: with a lowest score of 300, a new cost of 300 is refused and 301
    // gets in.
    if (cheapest->score >= cost) return false;
    remove(cheapest - table_.begin());
    return true;
}

void PersistentCache::enter(const cache_question& question, const cached_result& answer, int node_limit,
                            int cost, const ActiveArea& area) {
    table_.push_back(
        {question, answer, board_size, movenum, depth - stackp, node_limit, cost, cost, tried_moves(), area});
    targets_.push_back(question.apos);
    if (debugging(DEBUG_OWL_PERSISTENT_CACHE)) {
        print_to_stderr("%oEntered position in %s:\n", policy_.cache_name);
        dump_entry(table_.back());
        print_to_stderr("%oCurrent size: %d\n", table_.size());
    }
}

void PersistentCache::remove(std::size_t index) {
    table_[index] = table_.back();
    table_.pop_back();
    targets_[index] = targets_.back();
    targets_.pop_back();
}

void PersistentCache::dump() const {
    print_to_stderr("Entire content of %s:\n", policy_.cache_name);
    for (const persistent_cache_entry& entry : table_) dump_entry(entry);
}

void PersistentCache::dump_entry(const persistent_cache_entry& entry) const {
    const cache_question& question = entry.question;
    const cached_result& answer = entry.answer;
    print_to_stderr("%omovenum         = %d\n", entry.movenum);
    print_to_stderr("%oscore\t     = %d\n", entry.score);
    print_to_stderr("%ocost\t     = %d\n", entry.cost);
    print_to_stderr("%oroutine         = %s\n", routine_name(question.routine));
    print_to_stderr("%oapos            = %1m\n", question.apos);
    if (question.bpos != NO_MOVE) print_to_stderr("%obpos          = %1m\n", question.bpos);
    if (question.cpos != NO_MOVE) print_to_stderr("%ocpos            = %1m\n", question.cpos);
    print_to_stderr("%oresult          = %s\n", result_name(answer.result));
    if (answer.result2 != FAILS) print_to_stderr("%oresult2         = %s\n", result_name(answer.result2));
    if (policy_.knows_certainty) print_to_stderr("%oresult_certain  = %d\n", answer.certain);
    if (entry.node_limit != NO_NODE_LIMIT) print_to_stderr("%onode_limit      = %d\n", entry.node_limit);
    if (answer.move != NO_MOVE) print_to_stderr("%omove            = %1m\n", answer.move);
    if (answer.move2 != NO_MOVE) print_to_stderr("%omove2           = %1m\n", answer.move2);
    for (int k = 0; k < entry.stack.size(); ++k) {
        print_to_stderr("%ostack[%d]      = %C %1m\n", k, entry.stack[k].color, entry.stack[k].pos);
    }
    entry.active_area.show(question.apos);
}

}  // namespace zorvik
