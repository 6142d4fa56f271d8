#pragma once

// One persistent cache: a short list of results in which those that save the most work stay.

#include <span>
#include <vector>

#include "engine/reading/cache/active_area.h"
#include "engine/reading/persistent_cache.h"

namespace zorvik {

/// No cache keeps a result that was read under more tried moves.
constexpr int MAX_CACHED_STACK = 5;

/// The node limit of a reading that has none.
constexpr int NO_NODE_LIMIT = -1;

struct persistent_cache_entry {
    cache_question question;
    cached_result answer;
    int board_side;
    int movenum;
    int depth_left;
    int node_limit;
    std::int64_t cost;
    std::int64_t score;                               ///< The cost, again for every reuse, less ageing.
    FixedList<colored_move, MAX_CACHED_STACK> stack;  ///< The tried moves under which it was read.
    ActiveArea active_area;
};

struct cache_policy {
    const char* cache_name;
    int capacity;
    int stackp_limit;
    float aging_factor;
    bool knows_certainty;  ///< Whether its readers tell if a node limit cut them short.
};

class PersistentCache {
public:
    explicit constexpr PersistentCache(const cache_policy& policy) : policy_(policy) {}

    void allocate();
    void clear();
    void purge();

    /// The first entry that answers the question in the present position, or null. A hit raises its score.
    const persistent_cache_entry* search(const cache_question& question, int node_limit);

    /// Keeps a result if it is worth a place. Only then is `area_builder` asked for its area.
    void store(const cache_question& question, const cached_result& answer, int node_limit, int cost,
               auto area_builder) {
        if (make_room(cost)) enter(question, answer, node_limit, cost, area_builder());
    }

    std::span<const persistent_cache_entry> entries() const { return table_; }

    /// Prints every entry on standard error, for debugging.
    void dump() const;

private:
    bool make_room(int cost);
    void enter(const cache_question& question, const cached_result& answer, int node_limit, int cost,
               const ActiveArea& area);
    void remove(std::size_t index);
    void dump_entry(const persistent_cache_entry& entry) const;

    cache_policy policy_;
    std::vector<persistent_cache_entry> table_;
    std::vector<Point> targets_;  ///< The `apos` of each entry again, close together for a quick search.
    int purge_serial_ = -1;
};

extern PersistentCache reading_cache;
extern PersistentCache owl_cache;

}  // namespace zorvik
