#pragma once

// The position key under which readings are remembered: the exclusive or of a random key for every stone, for
// the ko point and for the komaster state.

#include <cstdint>
#include <span>
#include <string>

#include "engine/board/ko.h"

namespace zorvik {

/// 64 bits, drawn and printed as two words.
struct hash_value {
    std::uint64_t bits = 0;

    constexpr std::uint32_t word(int index) const {
        return static_cast<std::uint32_t>(index == 0 ? bits >> 32 : bits);
    }
    constexpr hash_value& operator^=(hash_value other) {
        bits ^= other.bits;
        return *this;
    }
    friend constexpr hash_value operator^(hash_value a, hash_value b) { return a ^= b; }
    friend constexpr bool operator==(hash_value, hash_value) = default;
};

inline hash_value position_hash;

inline std::array<hash_value, BOARDMAX> black_stone_keys;
inline std::array<hash_value, BOARDMAX> white_stone_keys;
inline std::array<hash_value, BOARDMAX> ko_point_keys;
inline std::array<hash_value, NUM_KOMASTER_STATES> komaster_keys;
inline std::array<hash_value, BOARDMAX> kom_pos_keys;
inline std::array<hash_value, BOARDMAX> goal_keys;

/// Draws the keys above from the random generator, the first time it is called.
void hash_init();

/// Draws further keys.
void hash_fill_keys(std::span<hash_value> table);

/// The hash of a position, computed from scratch.
hash_value hash_recalc(const PointMap<Color>& stones, Point ko);

inline void hash_toggle_stone(hash_value& hash, Point pos, Color color) {
    if (IS_STONE(color)) hash ^= (color == BLACK ? black_stone_keys : white_stone_keys)[pos];
}
inline void hash_toggle_ko(hash_value& hash, Point pos) { hash ^= ko_point_keys[pos]; }
inline void hash_toggle_komaster(hash_value& hash, int state) { hash ^= komaster_keys[state]; }
inline void hash_toggle_kom_pos(hash_value& hash, Point pos) { hash ^= kom_pos_keys[pos]; }

/// Moves the ko point, or with `NO_MOVE` lifts it, and keeps `position_hash` in step.
inline void set_ko_point(Point pos) {
    if (ko_point != NO_MOVE) hash_toggle_ko(position_hash, ko_point);
    ko_point = pos;
    if (ko_point != NO_MOVE) hash_toggle_ko(position_hash, ko_point);
}

/// A key for a set of points, for results that depend on a goal.
hash_value hash_region_signature(const PointMarks& area);

/// Sixteen hexadecimal digits.
std::string hash_to_string(hash_value hash);

}  // namespace zorvik
