/*
 * Proposes moves that link or cut two strings, judging by shared liberties, cutting stones short
 * of liberties and friendly strings in between, with a ladder as the deepest reading. The
 * immediate tests feed the two-move candidates, connection_candidates() widens those to longer
 * shapes, and order_connection_candidates() ranks the outcome for one side. Everything is read
 * from the global board as it stands, so a list of moves holds only for the position in which it
 * was made.
 */
#include "engine/reading/connections/classic_moves.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/reading/sorting.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// Whether the stone that captures this one could be taken back.
bool snapback(Point str) {
    // Only a lone stone in atari qualifies. The capture is then played out, and if the capturing
    // string is left with one liberty it can be retaken. An illegal capture counts as no snapback.
    if (countstones(str) > 1 || countlib(str) != 1) return false;
    const UntracedScope untraced;
    const Point capture = first_liberty(str);
    const TriedMove tried(capture, OTHER_COLOR(board[str]), "snapback");
    return tried && countlib(capture) <= 1;
}

/// A string in atari that touches both and is worth taking, or NO_MOVE.
Point cutter_in_atari(Point str1, Point str2) {
    for (Point cutter : neighbor_strings_with_libs(str1, 1)) {
        // A cutter whose capture would be a snapback is passed over, since taking it does not
        // settle the link.
        if (strings_are_neighbors(cutter, str2) && !snapback(cutter)) return cutter;
    }
    return NO_MOVE;
}

bool are_one_move_apart(Point str1, Point str2) {
    return has_common_liberty(str1, str2) || cutter_in_atari(str1, str2) != NO_MOVE;
}

/// Whether `pos` holds a stone of the string's colour that belongs to another string.
bool is_friend_of(Point pos, Point str) { return board[pos] == board[str] && !is_same_string(pos, str); }

/// Whether `from` has a tiger's mouth to a third string that is one move from `to`.
bool links_through_friend(Point from, Point to) {
    // A liberty where an opponent stone would be in self-atari counts as already linking `from` to
    // the third string, so the one move left is spent between that string and `to`. The third
    // string must not be `to` itself.
    for (Point mouth : findlib(from)) {
        if (!move_is_self_atari(mouth, OTHER_COLOR(board[from]))) continue;
        for (Point third : neighbors(mouth)) {
            if (is_friend_of(third, from) && !is_same_string(third, to) && are_one_move_apart(third, to))
                return true;
        }
    }
    return false;
}

/// The liberties of a string, and those of its neighbours in atari.
void add_fight_over(Point str, PointList& moves) {
    for (Point lib : findlib(str)) moves.push_unique(lib);
    for (Point prey : neighbor_strings_with_libs(str, 1)) moves.push_unique(first_liberty(prey));
}

// Each of the following looks from one of the two strings toward the other, and is called both ways.

void add_weak_cutters(Point from, Point to, PointList& moves) {
    for (Point cutter : neighbor_strings_with_max_libs(from, 2)) {
        if (has_common_liberty(cutter, to) || strings_are_neighbors(cutter, to))
            add_fight_over(cutter, moves);
    }
}

/// `move` joins `third`; if that is one move from `to`, both moves are candidates.
void add_if_connects_on(Point move, Point third, Point to, PointList& moves) {
    // NO_MOVE tests as false, so a third string without a quick link to `to` adds neither move.
    if (const Point second_move = quiescence_connect(third, to)) {
        moves.push_unique(move);
        moves.push_unique(second_move);
    }
}

void add_links_through_friends(Point from, Point to, PointList& moves) {
    for (Point lib : findlib(from)) {
        for (Point third : neighbors(lib)) {
            if (is_friend_of(third, from)) add_if_connects_on(lib, third, to, moves);
        }
    }
}

void add_links_through_captures(Point from, Point to, PointList& moves) {
    for (Point prey : neighbor_strings_with_libs(from, 1)) {
        for (Point third : neighbor_strings(prey)) {
            if (is_friend_of(third, from)) add_if_connects_on(first_liberty(prey), third, to, moves);
        }
    }
}

// The cutters have at most two liberties, so filling one gives atari or captures. Only liberties
// that are also second-order liberties of `to` are kept, which makes the forcing stone work toward
// the other end.
void add_ataris_toward(Point from, Point to, PointList& moves) {
    for (Point cutter : neighbor_strings_with_max_libs(from, 2)) {
        for (Point lib : findlib(cutter)) {
            if (is_second_order_liberty(lib, to)) moves.push_unique(lib);
        }
    }
}

/// The points that would be liberties of the string after one extension.
PointMarks reach_of(Point str) {
    PointMarks reach{};
    for (Point lib : findlib(str)) {
        for (Point beyond : neighbors(lib)) {
            if (board[beyond] == EMPTY) reach[beyond] = 1;
            // The string's own stones are among these neighbours, so its present liberties are
            // marked too. A friendly string touching the liberty would be joined by the extension
            // and lends all its liberties.
            if (board[beyond] != board[str]) continue;
            for (Point its_lib : findlib(beyond)) reach[its_lib] = 1;
        }
    }
    return reach;
}

// Liberties count up to 4, and the bonuses add up. A move with three liberties that captures one
// scores 3 + 5 + 1 = 9; one with two liberties that saves one scores 2 + 10 + 1 = 13. A self-atari
// that captures nothing drops to 1 - 10 = -9 before any other bonus.
int candidate_score(Point move, Color color, Point str) {
    constexpr int SELF_ATARI = -10;
    constexpr int CAPTURE = 5;
    constexpr int ATARI = 3;
    constexpr int RESCUE = 10;

    const int liberties = approx_liberty_count(move, color, 10);
    const move_neighborhood around = move_order_statistics(move, color, str);
    int score = std::min(liberties, 4);
    if (liberties == 1 && around.captured == 0) score += SELF_ATARI;
    if (around.captured > 0) score += CAPTURE + around.captured;
    if (around.threatened > 0) score += ATARI;
    if (around.saved > 0) score += RESCUE + around.saved;
    return score;
}

}  // namespace

reading_result classic_quick_capture(Point str) {
    if (countlib(str) == 1) return {WIN, first_liberty(str)};
    const UntracedScope untraced;
    reading_result ladder;
    // A string with more than two liberties is not read at all, and the result keeps its default
    // value.
    if (countlib(str) == 2) ladder.code = simple_ladder(str, &ladder.move);
    return ladder;
}

// The tests run from cheapest to dearest, and the first that succeeds decides: a shared liberty, a
// cutter in atari, then a ladder against a cutter with exactly two liberties. Any ladder result
// other than FAILS is accepted, not just a clean WIN.
Point quiescence_connect(Point str1, Point str2) {
    if (Point lib = NO_MOVE; has_common_liberty(str1, str2, &lib)) return lib;
    if (const Point cutter = cutter_in_atari(str1, str2)) return first_liberty(cutter);
    for (Point cutter : neighbor_strings_with_libs(str1, 2)) {
        if (!strings_are_neighbors(cutter, str2)) continue;
        if (const reading_result ladder = classic_quick_capture(cutter); ladder.code != FAILS)
            return ladder.move;
    }
    return NO_MOVE;
}

// The test through a friend is made both ways because it is lopsided: the tiger's mouth lies
// beside the first string, and the remaining move beside the second.
bool connectable_one_move(Point str1, Point str2) {
    return board[str1] != EMPTY && board[str2] != EMPTY &&
           (are_one_move_apart(str1, str2) || links_through_friend(str1, str2) ||
            links_through_friend(str2, str1));
}

PointList one_move_threat_answers(Point str1, Point str2) {
    if (Point lib = NO_MOVE; has_common_liberty(str1, str2, &lib)) return {lib};
    const Point cutter = cutter_in_atari(str1, str2);
    // With no shared liberty to occupy, the threat is to take the cutter, so the answers are its
    // escape and the capture of its own neighbours in atari.
    return cutter == NO_MOVE ? PointList() : atari_rescue_moves(cutter);
}

PointList atari_rescue_moves(Point str) {
    PointList moves;
    if (countlib(str) == 1) add_fight_over(str, moves);
    return moves;
}

PointList two_move_connection_candidates(Point str1, Point str2) {
    if (Point lib = NO_MOVE; has_common_liberty(str1, str2, &lib)) return {lib};

    PointList moves;
    add_weak_cutters(str1, str2, moves);
    add_weak_cutters(str2, str1, moves);
    for (Point lib : findlib(str1)) {
        for (Point beyond : neighbors(lib)) {
            // A liberty of the first string next to a liberty of the second makes a two-stone
            // bridge. Both points are candidates because either may be played first. The relation
            // is symmetric, so one pass from the first string finds them all.
            if (board[beyond] != EMPTY || !is_liberty_of_string(beyond, str2)) continue;
            moves.push_unique(lib);
            moves.push_unique(beyond);
        }
    }
    add_links_through_friends(str1, str2, moves);
    add_links_through_friends(str2, str1, moves);
    return moves;
}

PointList connection_candidates(Point str1, Point str2, bool connecting) {
    PointList moves = two_move_connection_candidates(str1, str2);
    // The list then holds just the shared liberty, and widening it would bury the move that
    // settles the matter.
    if (has_common_liberty(str1, str2)) return moves;

    const PointMarks reach1 = reach_of(str1);
    const PointMarks reach2 = reach_of(str2);
    for (Point pos : board_points()) {
        // A point in both reaches could become a shared liberty after each side of the link
        // extends once.
        if (reach1[pos] && reach2[pos]) moves.push_unique(pos);
    }
    add_links_through_captures(str1, str2, moves);
    add_links_through_captures(str2, str1, moves);
    add_ataris_toward(str1, str2, moves);
    add_ataris_toward(str2, str1, moves);

    const auto is_within_reach = [&](Point pos) { return reach1[pos] || reach2[pos]; };
    for (const auto& [from, to] : {std::pair{str1, str2}, std::pair{str2, str1}}) {
        for (Point cutter : neighbor_strings_with_libs(from, 3)) {
            if (!has_common_liberty(cutter, to)) continue;
            for (Point lib : findlib(cutter)) {
                // The cutting side may use every liberty of such a three-liberty cutter, while the
                // connecting side tries only those with a point around them in reach of either
                // string.
                if (!connecting || std::ranges::any_of(surrounding_points(lib), is_within_reach))
                    moves.push_unique(lib);
            }
        }
    }
    return moves;
}

PointList order_connection_candidates(const PointList& moves, Point str1, Color color, const char* label) {
    struct scored_move {
        Point move;
        int score;
    };
    FixedList<scored_move, MAX_POINTS> scored;
    // Scores depend on `color`, so the same moves can rank differently for the connecting and the
    // cutting side. They are all worked out on the current board before sorting.
    for (Point move : moves) scored.push_back({move, candidate_score(move, color, str1)});
    sort_by_score(scored, label);

    PointList ordered;
    for (const scored_move& candidate : scored) ordered.push_back(candidate.move);
    return ordered;
}

}  // namespace zorvik
