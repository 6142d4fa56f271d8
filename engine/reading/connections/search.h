#pragma once

// What the searches for connections and for break-ins have in common: their node count, and one node.

#include <cstdint>
#include <optional>

#include "engine/board/hash.h"
#include "engine/board/ko.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/reading/depths.h"
#include "engine/reading/reading_result.h"
#include "engine/reading/transposition_table.h"

namespace zorvik {

/// The nodes of the query under way, which has a budget, and those of all queries.
inline int connection_query_nodes = 0;
inline std::int64_t connection_node_counter = 0;

inline void count_connection_node() {
    connection_query_nodes++;
    connection_node_counter++;
}

/// Names a search and its targets in the SGF trace. `str2` is NO_MOVE when the other end is an area.
struct traced_search {
    const char* name;
    Point str1;
    Point str2;

    /// Notes a result, if a trace is being written, and passes it on.
    reading_result operator()(reading_result result, const char* reason) const {
        if (!sgf_dumptree) [[likely]]
            return result;
        if (str2 == NO_MOVE) {
            sgf_trace_result(name, str1, result.move, result.code, reason);
        } else {
            sgf_trace_result2(name, str1, str2, result.move, result_name(result.code), reason);
        }
        return result;
    }
};

/// The reason to give up a search that has outgrown its limits, or null.
inline const char* exceeded_limit(int node_limit, int depth_limit) {
    if (connection_query_nodes > node_limit) return "connection node limit reached";
    return stackp > depth_limit ? "connection depth limit reached" : nullptr;
}

/// The state of a distance-based search in one position.
class ConnectionNode {
public:
    ConnectionNode(routine_id routine, traced_search traced, hash_value area_signature = {})
        : origin1(string_origin(traced.str1)),
          origin2(traced.str2 == NO_MOVE ? NO_MOVE : string_origin(traced.str2)),
          question_{routine, origin1, origin2, area_signature},
          traced_(traced) {}

    /// The result that the transposition table holds, if it may be asked and was read deep enough.
    std::optional<reading_result> recall(int hash_flag) const {
        if (!(hash_flags & hash_flag)) return std::nullopt;
        const tt_answer entry = tt_lookup(question_, depth - stackp);
        if (!entry.trusted) return std::nullopt;
        return traced_({entry.value1, entry.move}, "cached");
    }

    /// Tries the moves until one wins. `reply` reads the position after each for the other side.
    template <typename Reply>
    void try_moves(const PointList& moves, Color mover, Reply reply) {
        for (Point move : moves) {
            const KomasterMove tried(move, mover, traced_.name, origin1,
                                     stackp <= ko_depth && best_.code == FAILS);
            if (!tried) continue;
            has_moved_ = true;
            best_.consider(move, reverse_result(reply().code), tried.is_conditional_ko());
            if (best_.wins()) return;
        }
    }

    bool has_moved() const { return has_moved_; }

    /// End the search, with a win for the reason given or with the best move tried.
    reading_result win(Point move, const char* reason) const { return finish({WIN, move}, reason); }
    reading_result conclude(const char* reason_for_win) const {
        return finish(best_, best_.wins() ? reason_for_win : best_.code == FAILS ? nullptr : "saved move");
    }

    const Point origin1;
    const Point origin2;

private:
    reading_result finish(reading_result result, const char* reason) const {
        tt_store(question_, depth - stackp, result.code, FAILS, result.move);
        return traced_(result, reason);
    }

    tt_question question_;
    traced_search traced_;
    reading_result best_;
    bool has_moved_ = false;
};

}  // namespace zorvik
