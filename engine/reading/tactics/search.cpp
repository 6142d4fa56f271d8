/*
 * Answers whether a string can be captured or saved by letting the two sides' searches call each
 * other, one move deeper each time. An entry point moves to the string's origin, settles the case
 * by liberty count if it can, and otherwise goes through the transposition table to the reader for
 * that count. A ReadingNode then orders a batch of candidates, plays them one by one and reverses
 * the opponent's answer. The global stackp, measured against the various depth limits, is what
 * ends the recursion.
 */
#include "engine/reading/tactics/search.h"

#include <string>

#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reading/tactics/move_order.h"
#include "engine/reading/transposition_table.h"

namespace zorvik {
namespace {

/// So far beyond `depth`, a string with two liberties is read only as a ladder.
constexpr int LADDER_ONLY_MARGIN = 10;

/// Answers from the transposition table, or runs `search` and stores what it finds. An entry too shallow to
/// be trusted still tells the search which move to try first.
template <typename Search>
result_code search_through_table(routine_id routine, int hash_flag, Point str, Point preferred, Point* move,
                                 Search search) {
    // Negative beyond the depth limit, where the table is neither consulted nor filled.
    const int remaining_depth = depth - stackp;
    if (remaining_depth >= 0 && (hash_flags & hash_flag)) {
        const tt_answer entry = tt_lookup({routine, str}, remaining_depth);
        if (entry.trusted)
            return traced(routine_name(routine), str, {entry.value1, entry.move}, "cached").report(move);
        if (entry.found) preferred = entry.move;
    }

    const reading_result result = search(preferred);
    CHECK_AT(result.code >= FAILS && result.code <= WIN, str);
    if (remaining_depth >= 0) tt_store({routine, str}, remaining_depth, result.code, FAILS, result.move);
    // After a failed search *move keeps its old value, so a caller that passes the same variable
    // again still offers its last refutation as a hint.
    return result.code == FAILS ? FAILS : result.report(move);
}

/// The table is too large for the processor's caches, so its answer about the position after a move is sent
/// for while the move is being made. A capture makes the guess wrong, which costs nothing.
void anticipate(routine_id routine, Point str, Point move, Color mover) {
    // The move raises stackp by one: with depth at 16 and stackp at 16, the next search has -1
    // left and would not look at the table.
    if (stackp >= depth) return;
    hash_value new_stone;
    hash_toggle_stone(new_stone, move, mover);
    // The next search looks up the string by its origin, which shifts if the defender extends to a
    // lower point. Joining a third string may shift it further; the guess then simply misses.
    const bool new_origin = move < str && mover == board[str] && point_touches_string(move, str);
    tt_prefetch({routine, new_origin ? move : str, NO_MOVE, new_stone});
}

void trace_escape(Point str) {
    const std::string reason = engine_text("got 4 liberties (stackp:%d>%d)", stackp, fourlib_depth);
    traced("attack", str, {}, reason.c_str());
}

}  // namespace

// Two liberties or fewer never count as an escape. With depth at 16, three liberties are still
// read at stackp 16 but given up at 17.
bool has_escaped(int liberties) {
    return liberties > 4 || (liberties == 4 && stackp > fourlib_depth) || (liberties == 3 && stackp > depth);
}

result_code attack_search(Point str, Point* move) {
    CHECK_AT(board[str] != EMPTY, str);
    str = string_origin(str);
    const int liberties = countlib(str);
    if (has_escaped(liberties)) {
        if (sgf_dumptree) [[unlikely]]
            trace_escape(str);
        return FAILS;
    }

    // `move` serves as input too: on entry it may hold a good reply from a sibling position. It
    // may also be null, in which case there is no hint.
    const Point hint = move && liberties == 4 ? *move : NO_MOVE;
    return search_through_table(ATTACK, HASH_ATTACK, str, hint, move, [=](Point preferred) {
        if (liberties == 1) return attack1(str);
        if (liberties == 3) return attack3(str, preferred);
        if (liberties == 4) return attack4(str, preferred);
        // Only strings with two liberties get this far. With depth at 16 they are read in full up
        // to stackp 26 and as plain ladders after that.
        if (stackp <= depth + LADDER_ONLY_MARGIN) return attack2(str, preferred);
        reading_result ladder;
        ladder.code = simple_ladder(str, &ladder.move);
        return ladder;
    });
}

result_code find_defense_search(Point str, Point* move) {
    str = string_origin(str);
    const int liberties = countlib(str);
    if (has_escaped(liberties)) {
        // The win carries no move, since the string needs no defense.
        return traced("find_defense", str, {WIN, NO_MOVE}, "too many liberties or stackp > depth")
            .report(move);
    }

    const Point hint = move && liberties >= 3 ? *move : NO_MOVE;
    return search_through_table(FIND_DEFENSE, HASH_FIND_DEFENSE, str, hint, move, [=](Point preferred) {
        switch (liberties) {
            case 1: return defend1(str, preferred);
            case 2: return defend2(str, preferred);
            case 3: return defend3(str, preferred);
            case 4: return defend4(str, preferred);
            default: return reading_result{};
        }
    });
}

void ReadingNode::sort_moves(Color mover) { sort_candidate_moves(str, moves, mover, name, preferred); }

// Once any result better than failure is on record, even a ko, no further conditional ko captures
// are allowed.
bool ReadingNode::may_retake_ko() const { return stackp <= ko_depth && best.code == FAILS; }

// Asked after each candidate, once the move has been taken back. Past branch_depth, a string with
// three liberties or more thus gets a single candidate, and cut_short records that the rest were
// skipped.
bool ReadingNode::reached_branching_limit() {
    cut_short = stackp >= branch_depth && countlib(str) >= 3;
    return cut_short;
}

// Returns true when the node is finished, by a win or by the branching limit, and false when the
// caller may add another batch and call again.
bool ReadingNode::try_attacks() {
    sort_moves(other);
    for (const reading_candidate& candidate : moves.untried()) {
        anticipate(FIND_DEFENSE, str, candidate.move, other);
        anticipate(ATTACK, str, candidate.move, other);
        if (const KomasterMove tried{candidate.move, other, candidate.message, str, may_retake_ko()}) {
            // A defender with no good move may simply pass, so the capture must also stand up to that.
            const result_code outcome = reverse_result(find_defense_search(str, &refutation));
            // The second search runs only if the move would improve on the best result so far,
            // which saves reading for candidates that cannot matter.
            if (outcome > best.code && attack_search(str) != FAILS) {
                best.consider(candidate.move, outcome, tried.is_conditional_ko());
            }
        }
        if (best.wins() || reached_branching_limit()) return true;
    }
    // Keeps the next batch from ordering and trying these moves again.
    moves.mark_all_tried();
    return false;
}

// The moves are always played for the defender; `ordering_color` only decides whether they are
// scored as defending or attacking ones.
bool ReadingNode::try_defenses(Color ordering_color) {
    // The attacker's last refutation is passed along as a hint, as it often works against the next
    // defense too. A string in atari goes without.
    Point* const hint = countlib(str) > 1 ? &refutation : nullptr;
    sort_moves(ordering_color);
    for (const reading_candidate& candidate : moves.untried()) {
        anticipate(ATTACK, str, candidate.move, color);
        if (const KomasterMove tried{candidate.move, color, candidate.message, str, may_retake_ko()}) {
            best.consider(candidate.move, reverse_result(attack_search(str, hint)),
                          tried.is_conditional_ko());
        }
        if (best.wins() || reached_branching_limit()) return true;
    }
    moves.mark_all_tried();
    return false;
}

}  // namespace zorvik
