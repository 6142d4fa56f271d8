// The territorial value of a move costs two influence computations, and a second review asks for it again.

#include <optional>

#include "engine/analysis/influence.h"
#include "engine/board/check.h"
#include "engine/board/position.h"

namespace zorvik {
namespace {

/// What all the entries of the cache have in common.
struct cache_stamp {
    int position = -1;
    Color color = EMPTY;
    int base_id = 0;

    bool operator==(const cache_stamp&) const = default;
};

struct move_territory {
    float territory;
    float followup;
    hash_value key;
};

cache_stamp stamp;
PointMap<std::optional<move_territory>> move_territory_cache;

cache_stamp stamp_for(Point move, Color color, const influence_data& base) {
    CHECK_AT(ON_BOARD1(move), move);
    CHECK_AT(IS_STONE(color), move);
    return {position_serial, color, base.id};
}

}  // namespace

bool cached_move_territory_lookup(Point move, Color color, float* territory, float* followup,
                                  const influence_data& base, hash_value key) {
    if (stamp_for(move, color, base) != stamp) return false;
    const std::optional<move_territory>& entry = move_territory_cache[move];
    if (!entry || entry->key != key) return false;
    *territory = entry->territory;
    *followup = entry->followup;
    return true;
}

void cached_move_territory_store(Point move, Color color, float territory, float followup,
                                 const influence_data& base, hash_value key) {
    if (const cache_stamp current = stamp_for(move, color, base); current != stamp) {
        stamp = current;
        move_territory_cache.fill(std::nullopt);
    }
    move_territory_cache[move] = {territory, followup, key};
}

}  // namespace zorvik
