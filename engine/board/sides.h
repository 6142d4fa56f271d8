#pragma once

// Sets of the four sides of a point, as bits in the order of `DIRECTIONS`. What stands beside a move is as
// good as random to the processor, so the innermost routines test all four sides at once and branch only on
// the set.

#include <bit>

#include "engine/board/string_tables.h"

namespace zorvik {

inline unsigned sides_where(Point pos, auto test) {
    return unsigned{test(pos + SOUTH)} | unsigned{test(pos + WEST)} << 1 | unsigned{test(pos + NORTH)} << 2 |
           unsigned{test(pos + EAST)} << 3;
}

inline unsigned sides_holding(Point pos, Color content) {
    return sides_where(pos, [content](Point side) { return board[side] == content; });
}

/// The stones of the string record `s`.
inline unsigned sides_in_record(Point pos, int s) {
    return sides_where(pos, [s](Point side) { return string_index[side] == s; });
}

/// The stones whose string has so many liberties. A side without a stone may be in the set or not.
inline unsigned sides_with_liberties(Point pos, int liberties) {
    return sides_where(
        pos, [=](Point side) { return string_data[std::max(string_index[side], 0)].liberties == liberties; });
}

/// The sides that touch the record `s` elsewhere than at `pos`. An off-board side may be in the set or not.
inline unsigned sides_touching_record(Point pos, int s) {
    const auto holds = [s](Point cell) { return string_index[cell] == s ? ~0U : 0U; };
    return (holds(pos + SOUTH + WEST) & 0b0011) | (holds(pos + NORTH + WEST) & 0b0110) |
           (holds(pos + NORTH + EAST) & 0b1100) | (holds(pos + SOUTH + EAST) & 0b1001) |
           (holds(std::min(pos + 2 * SOUTH, BOARDMAX)) & 0b0001) | (holds(pos + 2 * WEST) & 0b0010) |
           (holds(std::max(pos + 2 * NORTH, 0)) & 0b0100) | (holds(pos + 2 * EAST) & 0b1000);
}

inline int count_sides(unsigned sides) {
    constexpr std::uint64_t BITS_IN_EACH_NIBBLE = 0x4332'3221'3221'2110;
    return static_cast<int>(BITS_IN_EACH_NIBBLE >> 4 * sides & 0xf);
}

inline Point first_side(Point pos, unsigned sides) { return pos + DIRECTIONS[std::countr_zero(sides)]; }

/// The points on some sides, as a range.
struct SidesOf {
    Point pos;
    unsigned sides;

    SidesOf(Point center, unsigned set) : pos(center), sides(set) {}
    SidesOf begin() const { return *this; }
    static std::default_sentinel_t end() { return {}; }

    Point operator*() const { return first_side(pos, sides); }
    void operator++() { sides &= sides - 1; }
    bool operator==(std::default_sentinel_t /*end*/) const { return sides == 0; }
};

/// The records of the stones on some sides, each once. A string may be captured when its turn has come.
struct RecordsAround : SidesOf {
    using SidesOf::SidesOf;
    RecordsAround begin() const { return *this; }

    int operator*() {
        const int s = string_index[first_side(pos, sides)];
        sides &= ~sides_in_record(pos, s);
        return s;
    }
    void operator++() {}
};

}  // namespace zorvik
