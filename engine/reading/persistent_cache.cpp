/*
 * Puts one search and one store function per kind of reading in front of five caches. Each pair
 * builds or receives the same cache_question as its key and passes the node limit that applies to
 * that reading. A store also hands over a callback that builds the active area from the strings,
 * moves or goals involved. Allocating, clearing and purging go through one list of all the caches.
 */
#include "engine/reading/persistent_cache.h"

#include "engine/reading/cache/cache_table.h"
#include "engine/reading/depths.h"

namespace zorvik {

// These two have external linkage, so other code can reach them directly; the three in the unnamed
// namespace are reached only through the functions below.
PersistentCache reading_cache({"reading cache", 100, MAX_CACHED_STACK, 1.0F, false});
PersistentCache owl_cache({"owl cache", 150, 0, 1.0F, true});

namespace {

PersistentCache connection_cache({"connection cache", 100, MAX_CACHED_STACK, 1.0F, false});
PersistentCache breakin_cache({"breakin cache", 150, 1, 0.75F, false});
PersistentCache semeai_cache({"semeai cache", 150, 0, 0.75F, true});

// A cache left out of this list would be neither allocated, cleared nor purged here.
constexpr std::array ALL_CACHES = {&reading_cache, &connection_cache, &breakin_cache, &owl_cache,
                                   &semeai_cache};

// No entry gives an empty optional, which differs from a cached FAILS: that is a real answer and
// spares the caller a search. The answer is returned by value, so callers hold no pointer into the
// table.
std::optional<cached_result> answer_of(const persistent_cache_entry* entry) {
    if (entry == nullptr) return std::nullopt;
    return entry->answer;
}

/// The move of a failed reading is no part of its answer.
Point successful_move(result_code result, Point move) { return result != FAILS ? move : NO_MOVE; }

void report_saved_reading(const persistent_cache_entry& entry) {
    constexpr int NOTABLE_COST = 1000;
    // A reading that cost 999 is passed over in silence, one that cost 1000 is printed.
    if (entry.cost < NOTABLE_COST) return;
    print_to_stderr("%o%s %1m = %d", entry.question.routine == ATTACK ? "attack" : "defend",
                    entry.question.apos, entry.answer.result);
    // The stored move means something only if the reading succeeded, so a failure is printed
    // without one.
    if (entry.answer.result != FAILS) print_to_stderr("%o %1m", entry.answer.move);
    print_to_stderr("%o, cached (%d nodes) ", entry.cost);
    dump_stack();
}

}  // namespace

void init_persistent_caches() {
    for (PersistentCache* cache : ALL_CACHES) cache->allocate();
}

void clear_persistent_caches() {
    for (PersistentCache* cache : ALL_CACHES) cache->clear();
}

void purge_all_persistent_caches() {
    for (PersistentCache* cache : ALL_CACHES) cache->purge();
}

std::optional<cached_result> search_reading_cache(routine_id routine, Point str) {
    const persistent_cache_entry* entry = reading_cache.search({routine, str}, NO_NODE_LIMIT);
    if (entry != nullptr && debugging(DEBUG_READING_PERFORMANCE)) report_saved_reading(*entry);
    return answer_of(entry);
}

void store_reading_cache(routine_id routine, Point str, result_code result, Point move, int cost) {
    // The answer keeps `move` as it was given, even for FAILS; only the area builder sees NO_MOVE
    // then. The callback captures by reference and so must not be kept beyond this call.
    reading_cache.store({routine, str}, {result, move}, NO_NODE_LIMIT, cost,
                        [&] { return reading_area_builder(str, successful_move(result, move)); });
}

std::optional<cached_result> search_connection_cache(routine_id routine, Point str1, Point str2) {
    // The order of the strings is part of the question: the same two strings swapped compare as a
    // different one.
    return answer_of(connection_cache.search({routine, str1, str2}, connection_node_limit));
}

void store_connection_cache(routine_id routine, Point str1, Point str2, result_code result, Point move,
                            int cost, const PointMarks& goal) {
    connection_cache.store({routine, str1, str2}, {result, move}, connection_node_limit, cost, [&] {
        return connection_area_builder(str1, str2, successful_move(result, move), goal);
    });
}

std::optional<cached_result> search_breakin_cache(routine_id routine, Point str, hash_value goal_signature,
                                                  int node_limit) {
    // Naming the fields leaves `bpos`, `cpos` and `color` at their defaults, as the store below
    // does too; a difference there would make the questions unequal.
    return answer_of(breakin_cache.search({.routine = routine, .apos = str, .goal_signature = goal_signature},
                                          node_limit));
}

void store_breakin_cache(routine_id routine, Point str, hash_value goal_signature, result_code result,
                         Point move, int cost, int node_limit, const PointMarks& goal) {
    // The goal enters twice: as a signature in the question, and as points for the area builder.
    // The node limit comes from the caller here, not from a global setting as for connections.
    breakin_cache.store({.routine = routine, .apos = str, .goal_signature = goal_signature}, {result, move},
                        node_limit, cost,
                        [&] { return breakin_area_builder(str, successful_move(result, move), goal); });
}

std::optional<cached_result> search_owl_cache(const cache_question& question) {
    return answer_of(owl_cache.search(question, owl_node_limit));
}

void store_owl_cache(const cache_question& question, const cached_result& answer, int cost,
                     const PointMarks& goal, Color goal_color) {
    // Both moves go to the area builder as they stand, whatever the result, without the filter
    // that the tactical, connection and break-in stores apply.
    owl_cache.store(question, answer, owl_node_limit, cost,
                    [&] { return owl_area_builder(answer.move, answer.move2, goal, goal_color); });
}

std::optional<cached_result> search_semeai_cache(const cache_question& question) {
    return answer_of(semeai_cache.search(question, semeai_node_limit));
}

void store_semeai_cache(const cache_question& question, const cached_result& answer, int cost,
                        const PointMarks& goal_a, const PointMarks& goal_b) {
    semeai_cache.store(question, answer, semeai_node_limit, cost, [&] {
        // The two goals are merged inside the callback, so the work is done only if the area is
        // asked for. Any nonzero mark becomes 1: marks of 2 and 0 give 1, and so does a point
        // marked in both.
        PointMarks goals{};
        for (Point pos : board_points()) goals[pos] = goal_a[pos] != 0 || goal_b[pos] != 0 ? 1 : 0;
        return semeai_area_builder(answer.move, question.cpos, goals);
    });
}

}  // namespace zorvik
