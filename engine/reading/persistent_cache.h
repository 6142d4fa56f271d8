#pragma once

// Results that outlive a move. An entry remembers the active area, the points on which its answer depended,
// and stays valid while those look the same, whatever is played elsewhere.

#include <optional>

#include "engine/board/hash.h"
#include "engine/reading/routines.h"

namespace zorvik {

struct cached_result {
    result_code result = FAILS;
    Point move = NO_MOVE;
    Point move2 = NO_MOVE;
    result_code result2 = FAILS;
    bool certain = true;  ///< No node limit cut the reading short.
};

/// What was asked. Unused parts stay at their defaults.
struct cache_question {
    routine_id routine;
    Point apos;
    Point bpos = NO_MOVE;
    Point cpos = NO_MOVE;
    Color color = EMPTY;
    hash_value goal_signature = {};

    bool operator==(const cache_question&) const = default;
};

void init_persistent_caches();
void clear_persistent_caches();

/// Drops what the game has overtaken and ages the rest, once for each position.
void purge_all_persistent_caches();

// In every store, `cost` is the work that the result took, which decides what is kept.

/// Tactical reading. The active area grows from `reading_shadow`.
std::optional<cached_result> search_reading_cache(routine_id routine, Point str);
void store_reading_cache(routine_id routine, Point str, result_code result, Point move, int cost);

/// The connection between two strings, read over the points `goal`.
std::optional<cached_result> search_connection_cache(routine_id routine, Point str1, Point str2);
void store_connection_cache(routine_id routine, Point str1, Point str2, result_code result, Point move,
                            int cost, const PointMarks& goal);

/// Breaking into the territory `goal`, and blocking it off.
std::optional<cached_result> search_breakin_cache(routine_id routine, Point str, hash_value goal_signature,
                                                  int node_limit);
void store_breakin_cache(routine_id routine, Point str, hash_value goal_signature, result_code result,
                         Point move, int cost, int node_limit, const PointMarks& goal);

/// The life and death of the dragon `goal`.
std::optional<cached_result> search_owl_cache(const cache_question& question);
void store_owl_cache(const cache_question& question, const cached_result& answer, int cost,
                     const PointMarks& goal, Color goal_color);

/// The race between two dragons.
std::optional<cached_result> search_semeai_cache(const cache_question& question);
void store_semeai_cache(const cache_question& question, const cached_result& answer, int cost,
                        const PointMarks& goal_a, const PointMarks& goal_b);

/// Where the cached tactical and owl readings did their work: a move there will make later reading cheaper.
PointMap<float> reading_hotspots();
PointMap<float> owl_hotspots();

}  // namespace zorvik
