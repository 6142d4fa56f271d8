// The eight ways to lay a shape on the board, and the packed offsets in which shapes are stored.
#pragma once

#include <array>
#include <cstdint>

#include "engine/board/geometry.h"

namespace zorvik {

/// Transformations 0..3 are the rotations, 4..7 the reflections.
inline constexpr int TRANSFORMATION_COUNT = 8;
inline constexpr int ROTATION_COUNT = 4;

/// A step of `i` rows down and `j` columns to the right.
struct pattern_point {
    int i = 0;
    int j = 0;

    friend constexpr auto operator<=>(const pattern_point&, const pattern_point&) = default;
    friend constexpr pattern_point operator+(pattern_point a, pattern_point b) {
        return {a.i + b.i, a.j + b.j};
    }
    friend constexpr pattern_point operator-(pattern_point a, pattern_point b) {
        return {a.i - b.i, a.j - b.j};
    }
};

/// Down, right, up and left.
inline constexpr std::array<pattern_point, 4> PATTERN_STEPS = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

/// Where a transformation takes a step.
constexpr pattern_point transform_point(pattern_point p, int transformation) {
    switch (transformation) {
        case 0: return {p.i, p.j};
        case 1: return {p.j, -p.i};
        case 2: return {-p.i, -p.j};
        case 3: return {-p.j, p.i};
        case 4: return {-p.j, -p.i};
        case 5: return {-p.i, p.j};
        case 6: return {p.j, p.i};
        default: return {p.i, -p.j};
    }
}

/// A step of up to MAX_REACH rows and columns, as one number.
using PackedOffset = std::int16_t;

inline constexpr int MAX_REACH = 18;
inline constexpr int OFFSET_SPAN = 2 * MAX_REACH + 1;
inline constexpr int OFFSET_COUNT = OFFSET_SPAN * OFFSET_SPAN;

constexpr bool within_reach(pattern_point p) {
    return p.i >= -MAX_REACH && p.i <= MAX_REACH && p.j >= -MAX_REACH && p.j <= MAX_REACH;
}

constexpr PackedOffset pack_offset(pattern_point p) {
    return static_cast<PackedOffset>((p.i + MAX_REACH) + OFFSET_SPAN * (p.j + MAX_REACH));
}

constexpr pattern_point unpack_offset(int offset) {
    return {offset % OFFSET_SPAN - MAX_REACH, offset / OFFSET_SPAN - MAX_REACH};
}

/// The step on the board for each packed offset and transformation.
inline std::array<std::array<std::int16_t, TRANSFORMATION_COUNT>, OFFSET_COUNT> transformation_offsets;

/// Fills `transformation_offsets`; part of the engine's start-up.
void transformation_offsets_init();

/// The board point that lies at a transformed offset from `reference`.
inline Point transformed_point(Point reference, int offset, int transformation) {
    return reference + transformation_offsets[offset][transformation];
}

}  // namespace zorvik
