// Breaking into an area and blocking it off: the connection search with an area for its second end.

#include <algorithm>

#include "engine/reading/connections.h"
#include "engine/reading/connections/link_tests.h"
#include "engine/reading/connections/ranking.h"
#include "engine/reading/connections/search.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/tactics.h"
#include "port/wall_clock.h"

namespace zorvik {
namespace {

constexpr int BREAK_IN_HORIZON = in_moves(2.501);

/// Nearer than this with no move left to try, the string is taken to be in.
constexpr int AS_GOOD_AS_IN = in_moves(0.89);

/// In the last plies before the depth limit, only moves that leave little to do can still get in.
int value_cutoff() {
    constexpr int LAST_PLIES = 5;
    const int plies_left = breakin_depth - stackp;
    // With 5 plies left the cutoff is 1.101 + 0.75 = 1.851 moves, and it shrinks by 0.15 a ply to
    // 1.101 at the limit; with 6 or more it is UNREACHED.
    return plies_left <= LAST_PLIES ? in_moves(1.101) + in_moves(0.15) * plies_left : UNREACHED;
}

/// One query. `after_pass` says that the blocking side has already passed once, for want of a move.
class AreaSearch {
public:
    // `breakin_area` starts as a copy of the goal and grows during the search, while `area` is
    // only a reference, so the caller's marks must outlive this object and stay unchanged.
    explicit AreaSearch(const PointMarks& goal)
        : signature(hash_region_signature(goal)), breakin_area(goal), area(goal) {}

    // Plays the intruder's side, with `recursive_block` as the reply to each move. A search cut
    // short by a limit counts as FAILS here and as WIN there, so doubt goes against the intruder
    // in both.
    reading_result recursive_break(Point str, bool after_pass) {
        const traced_search traced{"recursive_break", str, NO_MOVE};
        count_connection_node();
        if (board[str] == EMPTY) return traced({FAILS}, "one string already captured");
        if (const char* limit = exceeded_limit(breakin_node_limit, breakin_depth))
            return traced({FAILS}, limit);

        ConnectionNode node(BREAK_IN, traced, signature);
        str = node.origin1;
        // `recall` is not told of `after_pass`, so after a pass it is skipped and the moves are
        // searched.
        if (const auto cached = after_pass ? std::nullopt : node.recall(HASH_BREAK_IN)) return *cached;

        const connection_moves candidates = break_in_moves(str, board[str]);
        node.try_moves(candidates.moves, board[str], [&] { return recursive_block(str, after_pass); });

        if (!node.has_moved() && candidates.total_distance < AS_GOOD_AS_IN)
            return node.win(NO_MOVE, "no move, probably connected");
        return node.conclude("break effective");
    }

    reading_result recursive_block(Point str, bool after_pass) {
        const traced_search traced{"recursive_block", str, NO_MOVE};
        count_connection_node();
        if (board[str] == EMPTY) return traced({WIN}, "string already captured");
        if (const char* limit = exceeded_limit(breakin_node_limit, breakin_depth))
            return traced({WIN}, limit);

        ConnectionNode node(BLOCK_OFF, traced, signature);
        str = node.origin1;
        if (const auto cached = node.recall(HASH_BLOCK_OFF)) return *cached;
        // Only a full WIN settles it here; a capture with any other result leaves the decision to
        // the moves below.
        if (Point move = NO_MOVE; quick_capture(str, &move) == WIN)
            return node.win(move, "string capturable");

        const Color other = OTHER_COLOR(board[str]);
        const connection_moves candidates = break_in_moves(str, other);
        node.try_moves(candidates.moves, other, [&] { return recursive_break(str, after_pass); });

        // With nothing to play and the string at least one move away, the blocker passes to see
        // whether the intruder gets in anyway. `recursive_break` hands the flag on, so a second
        // want of a move wins at once instead of passing again, and the two functions cannot pass
        // to each other for ever.
        if (!node.has_moved() && candidates.total_distance >= ONE_MOVE &&
            (after_pass || recursive_break(str, true).code == FAILS)) {
            return node.win(NO_MOVE, "no move, probably disconnected");
        }
        return node.conclude("block effective");
    }

    const hash_value signature;

    /// The points that the result depends on: the area, and what the search has looked at.
    PointMarks breakin_area;

private:
    /// The nearest of the intruder's strings that has a stone in the area already, or NO_MOVE.
    Point find_secondary_target(const link_end& intruder) {
        // The queue can also hold points that are not the intruder's, which the colour test skips.
        // The stones of the string found are added to `breakin_area`, since the result now depends
        // on them.
        for (Point str : intruder.conn.queue) {
            if (board[str] != board[intruder.str]) continue;
            for (Point stone : stones_of(str)) {
                if (!area[stone]) continue;
                trace("%oUsing %1m as secondary target.\n", str);
                mark_string_stones(str, breakin_area);
                return str;
            }
        }
        return NO_MOVE;
    }

    void measure_distances(link_end& intruder, link_end& inside) {
        const UntracedScope untraced;
        const Color color = board[intruder.str];
        distances_from_string(intruder.str, NO_MOVE, BREAK_IN_HORIZON, intruder.conn, true);
        // This walks `intruder.conn.queue`, so the distances from the string must be measured
        // first.
        inside.str = find_secondary_target(intruder);

        start_distances_from_area(color, area, intruder.str, BREAK_IN_HORIZON, inside.conn, true);
        // The nearest of the area's starting points sets the string's distance to the area: starts
        // at 1.5 and 2 moves give 1.5.
        for (Point start : inside.conn.queue) {
            intruder.distance_to_other_end =
                std::min(intruder.distance_to_other_end, intruder.conn.distances[start]);
        }
        compute_connection_distances(color, inside.conn);
        inside.distance_to_other_end = inside.conn.distances[intruder.str];
        merge_last_liberty(intruder, inside, true);
    }

    // Out of line, so that the two large records are off the stack before the search goes deeper.
    [[gnu::noinline]] connection_moves break_in_moves(Point str, Color mover) {
        link_end intruder;
        link_end inside;
        intruder.str = str;
        measure_distances(intruder, inside);

        connection_moves candidates = rank_connection_moves(mover, intruder, inside, value_cutoff());
        // Only the blocker gains from capturing the string inside. The NO_MOVE test must come
        // before `quick_capture`, and any result but FAILS adds the capture as an extra candidate
        // after the ranked ones.
        if (Point capture = NO_MOVE;
            mover != board[str] && inside.str != NO_MOVE && quick_capture(inside.str, &capture) != FAILS) {
            candidates.moves.push_back(capture);
        }
        // Every candidate is marked, tried or not, so a later change at one of them can invalidate
        // the cached result.
        for (Point move : candidates.moves) breakin_area[move] = 1;
        return candidates;
    }

    const PointMarks& area;
};

// Both searches share one signature, so `answer` can run either through the member pointer.
struct area_query {
    routine_id routine;
    reading_result (AreaSearch::*search)(Point, bool);
    const char* cached_heading;
    const char* result_heading;
};

constexpr area_query BREAK_IN_QUERY{BREAK_IN, &AreaSearch::recursive_break, "Break-in from %1m to:\n",
                                    "%obreak_in    %1M, result %s %1M (%d, %d nodes, %f seconds)\n"};
constexpr area_query BLOCK_OFF_QUERY{BLOCK_OFF, &AreaSearch::recursive_block, "Blocking off %1m from:\n",
                                     "%oblock_off %1m, result %s %1m (%d, %d nodes, %f seconds)\n"};

reading_result answer(const area_query& query, Point str, const PointMarks& area) {
    // Any stone of the string leads to the same origin, and so to the same cache question.
    str = string_origin(str);
    connection_query_nodes = 0;
    AreaSearch search(area);

    if (const auto cached = search_breakin_cache(query.routine, str, search.signature, breakin_node_limit)) {
        if (debugging(DEBUG_BREAKIN)) {
            print_to_stderr(query.cached_heading, str);
            print_area(area);
            print_to_stderr("Result cached: %s %1m\n", result_name(cached->result), cached->move);
        }
        return {cached->result, cached->move};
    }

    const QuieterScope quieter;
    const std::int64_t nodes_before = get_reading_node_counter();
    const double start_time = debugging(DEBUG_BREAKIN) ? cputime() : 0.0;
    const reading_result result = (search.*query.search)(str, false);
    // This difference in reading nodes, not `connection_query_nodes`, is the work reported to the
    // cache.
    const int nodes = static_cast<int>(get_reading_node_counter() - nodes_before);

    if (debugging(DEBUG_BREAKIN)) {
        print_to_stderr(query.result_heading, str, result_name(result.code), result.move,
                        connection_query_nodes, nodes, cputime() - start_time);
        print_area(area);
        dump_stack();
    }
    // Storing waits until the search is over, because `breakin_area` is only then complete.
    store_breakin_cache(query.routine, str, search.signature, result.code, result.move, nodes,
                        breakin_node_limit, search.breakin_area);
    return result;
}

}  // namespace

// With no string on the point nothing can get in, so this gives FAILS and `block_off` gives WIN,
// without touching the cache or the search.
result_code break_in(Point str, const PointMarks& area, Point* move) {
    return (board[str] == EMPTY ? reading_result{FAILS} : answer(BREAK_IN_QUERY, str, area)).report(move);
}

result_code block_off(Point str, const PointMarks& area, Point* move) {
    return (board[str] == EMPTY ? reading_result{WIN} : answer(BLOCK_OFF_QUERY, str, area)).report(move);
}

void print_area(const PointMarks& area) {
    for (Point pos : board_points()) {
        if (area[pos]) print_to_stderr("%o%1m (%d)  ", pos, area[pos]);
    }
    print_to_stderr("%o\n");
}

}  // namespace zorvik
