// The cutting side tries only the moves that answer the connecting side's shortest threat: to connect in
// one, two or three moves, of which all but the last are forcing.

#include "engine/reading/connections/classic.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/reading/connections/classic_moves.h"
#include "engine/reading/connections/search.h"

namespace zorvik {
namespace {

constexpr int LONGEST_THREAT = 3;

/// The two strings in question.
struct string_pair {
    Point str1;
    Point str2;
    Color color = board[str1];
    Color other = OTHER_COLOR(color);

    bool is_intact() const { return board[str1] != EMPTY && board[str2] != EMPTY; }
};

/// The first of the moves, in the order best for `mover`, after which `succeeds` holds; or NO_MOVE.
template <typename Test>
Point first_move_that(const string_pair& pair, const PointList& moves, Color mover, const char* label,
                      Test succeeds) {
    for (Point move : order_connection_candidates(moves, pair.str1, mover, label)) {
        const TriedMove tried(move, mover, label, pair.str1);
        if (tried && succeeds()) return move;
    }
    return NO_MOVE;
}

bool connects_by_forcing(const string_pair& pair, int length);

/// Whether the owner, to move, connects in at most `length` moves.
bool connects_within(const string_pair& pair, int length) {
    if (connectable_one_move(pair.str1, pair.str2)) return true;
    for (int moves = 2; moves <= length; moves++) {
        if (connects_by_forcing(pair, moves)) return true;
    }
    return false;
}

/// Whether the owner threatens to connect at once, and needs at most `length` moves after any answer.
bool threat_is_unanswerable(const string_pair& pair, int length) {
    const PointList answers = one_move_threat_answers(pair.str1, pair.str2);
    const char* const label = length == 1 ? "connected_one_move" : "simply_connected_two_moves";
    return !answers.empty() && first_move_that(pair, answers, pair.other, label,
                                               [&] { return !connects_within(pair, length); }) == NO_MOVE;
}

/// Whether the owner connects in two or three moves that begin with a threat.
bool connects_by_forcing(const string_pair& pair, int length) {
    if (!pair.is_intact()) return false;
    if (has_common_liberty(pair.str1, pair.str2)) return true;
    const char* const label = length == 2 ? "connection_two_moves" : "simple_connection_three_moves";
    return first_move_that(pair, two_move_connection_candidates(pair.str1, pair.str2), pair.color, label,
                           [&] { return threat_is_unanswerable(pair, length - 1); }) != NO_MOVE;
}

/// The opponent's moves that stop every connection of at most `length` moves, two or three.
PointList moves_preventing(const string_pair& pair, int length) {
    const char* const label =
        length == 2 ? "prevent_connection_two_moves" : "prevent_simple_connection_three_moves";
    const PointList candidates = length == 2 ? two_move_connection_candidates(pair.str1, pair.str2)
                                             : connection_candidates(pair.str1, pair.str2, false);
    PointList preventions;
    for (Point move : order_connection_candidates(candidates, pair.str1, pair.other, label)) {
        const TriedMove tried(move, pair.other, label, pair.str1);
        if (tried && !connects_within(pair, length)) preventions.push_back(move);
    }
    return preventions;
}

/// The answers to the owner's shortest threat, or nothing at all when he has none.
std::optional<PointList> answers_to_threat(const string_pair& pair) {
    const UntracedScope untraced;
    if (PointList answers = one_move_threat_answers(pair.str1, pair.str2); !answers.empty()) return answers;
    for (int length = 2; length <= LONGEST_THREAT; length++) {
        if (connects_by_forcing(pair, length)) return moves_preventing(pair, length);
    }
    return std::nullopt;
}

/// Counts a node, unless a limit forbids it: then returns the reason.
const char* enter_node() {
    if (connection_query_nodes > connection_node_limit) return "connection node limit reached";
    if (stackp == connect_depth) return "connection depth limit reached";
    count_connection_node();
    return nullptr;
}

reading_result conclude(const traced_search& traced, Point winning_move) {
    return winning_move == NO_MOVE ? traced({FAILS}, "failure") : traced({WIN, winning_move}, "success");
}

reading_result recursive_disconnect(const string_pair& pair);

reading_result recursive_connect(const string_pair& pair) {
    const Point str1 = pair.str1;
    const Point str2 = pair.str2;
    const traced_search traced{"recursive_connect", str1, str2};
    if (!pair.is_intact()) return traced({FAILS}, "one string already captured");
    if (is_same_string(str1, str2)) return traced({WIN}, "already connected");
    if (const char* limit = enter_node()) return traced({FAILS}, limit);
    if (const Point move = quiescence_connect(str1, str2)) return traced({WIN, move}, "quiescence_connect");

    PointList moves = connection_candidates(str1, str2, true);
    const PointList rescues = atari_rescue_moves(countlib(str1) == 1 ? str1 : str2);
    if (!rescues.empty()) moves.erase_if([&](Point move) { return !rescues.contains(move); });
    return conclude(traced, first_move_that(pair, moves, pair.color, traced.name,
                                            [&] { return !recursive_disconnect(pair).wins(); }));
}

Point first_cut(const string_pair& pair, const PointList& moves, const char* label) {
    return first_move_that(pair, moves, pair.other, label, [&] { return !recursive_connect(pair).wins(); });
}

reading_result recursive_disconnect(const string_pair& pair) {
    const traced_search traced{"recursive_disconnect", pair.str1, pair.str2};
    if (!pair.is_intact()) return traced({WIN}, "one string already captured");
    if (const Point move = classic_quick_capture(pair.str1).move)
        return traced({WIN, move}, "first string capturable");
    if (const Point move = classic_quick_capture(pair.str2).move)
        return traced({WIN, move}, "second string capturable");
    if (is_same_string(pair.str1, pair.str2)) return traced({FAILS}, "already connected");
    if (const char* limit = enter_node()) return traced({WIN}, limit);

    const std::optional<PointList> answers = answers_to_threat(pair);
    return answers ? conclude(traced, first_cut(pair, *answers, traced.name)) : traced({WIN}, "success");
}

}  // namespace

reading_result classic_connect(Point str1, Point str2) { return recursive_connect({str1, str2}); }

reading_result classic_disconnect(Point str1, Point str2) {
    const PointList moves = connection_candidates(str1, str2, false);
    if (moves.empty()) return {WIN, NO_MOVE};
    const Point cut = first_cut({str1, str2}, moves, "disconnect");
    return {cut == NO_MOVE ? FAILS : WIN, cut};
}

}  // namespace zorvik
