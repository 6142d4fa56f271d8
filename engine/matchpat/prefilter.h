// The plain matcher's first test. The 4x4 window of rows and columns -1..+2 around an anchor is read into one
// word, two bits to a cell and row by row from the top, and a pattern says by a mask and a value what it
// needs there. An index by the anchor and its four neighbours spares most patterns even that test.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/matchpat/pattern.h"

namespace zorvik {

/// A point as the prefilter and the state machines see it.
enum cell_value : std::uint8_t { CELL_EMPTY, CELL_OWN, CELL_OPPONENT, CELL_OFF_BOARD };

inline constexpr int CELL_VALUES = 4;
inline constexpr int CELL_BITS = 2;

constexpr cell_value cell_for(Color content, Color own) {
    if (!IS_STONE(content)) return content == EMPTY ? CELL_EMPTY : CELL_OFF_BOARD;
    return content == own ? CELL_OWN : CELL_OPPONENT;
}

/// The cells that satisfy an element, as a bit for each cell_value.
constexpr unsigned accepted_cells(element_kind kind) {
    switch (kind) {
        case ELEMENT_OPPONENT: return 1U << CELL_OPPONENT;
        case ELEMENT_OWN: return 1U << CELL_OWN;
        case ELEMENT_OPPONENT_OR_EMPTY: return 1U << CELL_OPPONENT | 1U << CELL_EMPTY;
        case ELEMENT_OWN_OR_EMPTY: return 1U << CELL_OWN | 1U << CELL_EMPTY;
        default: return 1U << CELL_EMPTY;
    }
}

inline constexpr int WINDOW_FIRST = -1;
inline constexpr int WINDOW_LAST = 2;
inline constexpr int WINDOW_SIDE = WINDOW_LAST - WINDOW_FIRST + 1;

constexpr bool in_window(pattern_point p) {
    return p.i >= WINDOW_FIRST && p.i <= WINDOW_LAST && p.j >= WINDOW_FIRST && p.j <= WINDOW_LAST;
}

/// The lower of the two bits that a cell takes in the word.
constexpr int window_shift(pattern_point p) {
    return CELL_BITS * (WINDOW_SIDE * (WINDOW_LAST - p.i) + (WINDOW_LAST - p.j));
}

/// The five cells of a window, or of a mask, by which the index is looked up.
constexpr unsigned index_key(std::uint32_t window) {
    const auto cells = [window](pattern_point last, int count) {
        return (window >> window_shift(last)) & ((1U << CELL_BITS * count) - 1);
    };
    return cells({-1, 0}, 1) << 4 * CELL_BITS | cells({0, 1}, 3) << CELL_BITS | cells({1, 0}, 1);
}

inline constexpr int INDEX_KEYS = 1 << 5 * CELL_BITS;

/// A pattern's number times TRANSFORMATION_COUNT, plus a transformation.
using OrientedPattern = std::uint16_t;

struct prefilter_index {
    std::array<std::uint32_t, INDEX_KEYS + 1> starts;
    const OrientedPattern* entries;

    /// What may fit a window, in the order of patterns and then of transformations.
    std::span<const OrientedPattern> candidates(std::uint32_t window) const {
        const unsigned key = index_key(window);
        return {entries + starts[key], entries + starts[key + 1]};
    }
};

}  // namespace zorvik
