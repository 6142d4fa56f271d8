// Connecting and cutting two strings: an alternating search over the points that lie between them.

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/reading/connections.h"
#include "engine/reading/connections/classic.h"
#include "engine/reading/connections/link_tests.h"
#include "engine/reading/connections/ranking.h"
#include "engine/reading/connections/search.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// Strings farther apart than this have no moves between them worth reading.
constexpr int CONNECTION_HORIZON = in_moves(3.051);

/// How much less deep, and how many times less wide, quick_disconnect() reads.
constexpr int QUICK_DEPTH_REDUCTION = 3;
constexpr int QUICK_NODE_DIVISOR = 4;

/// A move that connects without further ado: on a common liberty, or by capturing a common neighbour.
Point quick_connection_test(Point str1, Point str2) {
    Point move = NO_MOVE;
    if (has_common_liberty(str1, str2, &move)) return move;

    const UntracedScope untraced;
    for (Point cutter : neighbor_strings(str1)) {
        if (strings_are_neighbors(cutter, str2) && attack(cutter, &move) == WIN) return move;
    }
    return NO_MOVE;
}

// The two records are large; kept out of line, they are off the stack again before the search goes deeper.
[[gnu::noinline]] connection_moves distance_connection_moves(Point str1, Point str2, Color mover) {
    link_end first;
    link_end second;
    first.str = str1;
    second.str = str2;
    {
        const UntracedScope untraced;
        distances_from_string(str1, str2, CONNECTION_HORIZON, first.conn, true);
        distances_from_string(str2, str1, CONNECTION_HORIZON, second.conn, true);
    }
    merge_last_liberty(first, second, true);
    merge_last_liberty(second, first, false);
    first.distance_to_other_end = first.conn.distances[str2];
    second.distance_to_other_end = second.conn.distances[str1];
    return rank_connection_moves(mover, first, second, UNREACHED);
}

reading_result untraced_attack(Point str) {
    const UntracedScope untraced;
    reading_result capture;
    capture.code = attack(str, &capture.move);
    return capture;
}

/// The connecting side's result where there is nothing to read, or no means left to read it with.
struct foregone_conclusion {
    result_code connection;
    const char* reason;
};

std::optional<foregone_conclusion> enter_node(Point str1, Point str2) {
    count_connection_node();
    if (board[str1] == EMPTY || board[str2] == EMPTY)
        return foregone_conclusion{FAILS, "one string already captured"};
    if (is_same_string(str1, str2)) return foregone_conclusion{WIN, "already connected"};
    if (const char* limit = exceeded_limit(connection_node_limit, connect_depth2))
        return foregone_conclusion{FAILS, limit};
    return std::nullopt;
}

/// `after_pass` says that the cutting side has already passed once, for want of a move.
reading_result recursive_disconnect2(Point str1, Point str2, bool after_pass);

reading_result recursive_connect2(Point str1, Point str2, bool after_pass) {
    const traced_search traced{"recursive_connect2", str1, str2};
    if (const auto end = enter_node(str1, str2)) return traced({end->connection}, end->reason);

    ConnectionNode node(CONNECT, traced);
    str1 = node.origin1;
    str2 = node.origin2;
    if (const auto cached = after_pass ? std::nullopt : node.recall(HASH_CONNECT)) return *cached;
    if (const Point move = quick_connection_test(str1, str2)) return node.win(move, "trivial connection");

    const Color color = board[str1];
    const connection_moves candidates = distance_connection_moves(str1, str2, color);
    node.try_moves(candidates.moves, color, [=] { return recursive_disconnect2(str1, str2, after_pass); });

    if (!node.has_moved() && candidates.total_distance < ONE_MOVE)
        return node.win(NO_MOVE, "no move, probably connected");
    return node.conclude("connection effective");
}

reading_result recursive_disconnect2(Point str1, Point str2, bool after_pass) {
    const traced_search traced{"recursive_disconnect2", str1, str2};
    if (const auto end = enter_node(str1, str2))
        return traced({reverse_result(end->connection)}, end->reason);

    ConnectionNode node(DISCONNECT, traced);
    str1 = node.origin1;
    str2 = node.origin2;
    const reading_result capture1 = untraced_attack(str1);
    if (capture1.wins()) return traced(capture1, "one string is capturable");
    const reading_result capture2 = untraced_attack(str2);
    if (capture2.wins()) return traced(capture2, "one string is capturable");

    if (const auto cached = node.recall(HASH_DISCONNECT)) return *cached;
    if (Point move = NO_MOVE; quick_capture(str1, &move) == WIN)
        return node.win(move, "first string capturable");
    if (Point move = NO_MOVE; quick_capture(str2, &move) == WIN)
        return node.win(move, "second string capturable");

    const Color other = OTHER_COLOR(board[str1]);
    connection_moves candidates = distance_connection_moves(str1, str2, other);
    for (const reading_result& ko_capture : {capture1, capture2}) {
        if (ko_capture.code != FAILS) candidates.moves.push_unique(ko_capture.move);
    }
    node.try_moves(candidates.moves, other, [=] { return recursive_connect2(str1, str2, after_pass); });

    if (!node.has_moved() && candidates.total_distance >= ONE_MOVE &&
        (after_pass || recursive_connect2(str1, str2, true).code == FAILS)) {
        return node.win(NO_MOVE, "no move, probably disconnected");
    }
    return node.conclude("disconnection effective");
}

/// Starts a search from the two origins in a fixed order, so that either way of asking has the same answer.
reading_result start_search(reading_result (*search)(Point, Point, bool), Point str1, Point str2) {
    const Point origin1 = string_origin(str1);
    const Point origin2 = string_origin(str2);
    const QuieterScope quieter;
    return search(std::min(origin1, origin2), std::max(origin1, origin2), false);
}

/// Gives the query a fresh budget, and tells whether both strings are still there to ask about.
bool begin_query(Point str1, Point str2, Point* move) {
    connection_query_nodes = 0;
    set_if_wanted(move, NO_MOVE);
    return board[str1] != EMPTY && board[str2] != EMPTY;
}

}  // namespace

result_code string_connect(Point str1, Point str2, Point* move) {
    if (!begin_query(str1, str2, move)) return FAILS;
    return (alternate_connections ? start_search(recursive_connect2, str1, str2)
                                  : classic_connect(str1, str2))
        .report(move);
}

result_code disconnect(Point str1, Point str2, Point* move) {
    if (!begin_query(str1, str2, move)) return WIN;
    return (alternate_connections ? start_search(recursive_disconnect2, str1, str2)
                                  : classic_disconnect(str1, str2))
        .report(move);
}

result_code quick_disconnect(Point str1, Point str2, Point* move) {
    if (!begin_query(str1, str2, move)) return WIN;
    const DeeperReading shallower(-QUICK_DEPTH_REDUCTION);
    const ScopedValue narrower(connection_node_limit, connection_node_limit / QUICK_NODE_DIVISOR);
    return start_search(recursive_disconnect2, str1, str2).report(move);
}

std::int64_t get_connection_node_counter() { return connection_node_counter; }

void reset_connection_node_counter() { connection_node_counter = 0; }

}  // namespace zorvik
