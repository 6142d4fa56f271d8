/*
 * Draws the random keys and combines them by exclusive or into position and goal hashes, so
 * `hash_init` has to run first: until then the key tables are zero and all positions hash alike.
 */
#include "engine/board/hash.h"

#include "engine/board/random.h"
#include "port/text.h"

namespace zorvik {

void hash_init() {
    static bool keys_drawn = false;
    if (keys_drawn) return;
    keys_drawn = true;

    hash_fill_keys(black_stone_keys);
    hash_fill_keys(white_stone_keys);
    hash_fill_keys(ko_point_keys);
    hash_fill_keys(komaster_keys);
    hash_fill_keys(kom_pos_keys);
    hash_fill_keys(goal_keys);
}

void hash_fill_keys(std::span<hash_value> table) {
    for (hash_value& key : table) {
        const std::uint64_t first_word = random_next();
        key.bits = first_word << 32 | random_next();
    }
}

// Leaves out the komaster state and `kom_pos`, so positions that differ only there get the same
// value. Empty and `GRAY` cells in the range add nothing.
hash_value hash_recalc(const PointMap<Color>& stones, Point ko) {
    hash_value hash;
    for (Point pos = BOARDMIN; pos < BOARDMAX; ++pos) hash_toggle_stone(hash, pos, stones[pos]);
    if (ko != NO_MOVE) hash_toggle_ko(hash, ko);
    return hash;
}

hash_value hash_region_signature(const PointMarks& area) {
    hash_value signature;
    for (Point pos : board_points()) {
        if (area[pos] != 0) signature ^= goal_keys[pos];
    }
    return signature;
}

std::string hash_to_string(hash_value hash) { return format_text("%08x%08x", hash.word(0), hash.word(1)); }

}  // namespace zorvik
