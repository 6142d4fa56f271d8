// The state machine of a database. It is fed the cells around an anchor in a spiral, and names each pattern
// as soon as it has seen all of it, so a walk costs the same however many patterns there are.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/matchpat/prefilter.h"

namespace zorvik {

/// The most patterns that the eight walks from one anchor may meet between them.
inline constexpr int DFA_MAX_MATCHED = 192;
inline constexpr int MAX_MATCHES_ON_A_WALK = DFA_MAX_MATCHED / TRANSFORMATION_COUNT;

inline constexpr std::uint16_t DFA_END = 0;
inline constexpr std::uint16_t DFA_START = 1;
inline constexpr std::int16_t END_OF_MATCHES = -1;

struct dfa_state {
    std::array<std::uint16_t, CELL_VALUES> next;
    std::uint16_t first_match;  ///< Where its list begins in `matches`; 0 if it has none.
    std::uint16_t reach;        ///< No pattern named here or later lists a point more steps from its anchor.
};

struct dfa_header {
    const char* name;
    std::span<const dfa_state> states;
    std::span<const std::int16_t> matches;  ///< Lists of pattern numbers, each closed by END_OF_MATCHES.
};

/// The order in which the cells are read: all offsets, breadth first from the anchor.
inline std::vector<pattern_point> spiral_order() {
    std::vector<pattern_point> order = {{0, 0}};
    std::array<bool, OFFSET_COUNT> visited = {};
    visited[pack_offset({0, 0})] = true;
    for (size_t k = 0; k < order.size(); k++) {
        for (const pattern_point step : PATTERN_STEPS) {
            const pattern_point next = order[k] + step;
            if (!within_reach(next) || visited[pack_offset(next)]) continue;
            visited[pack_offset(next)] = true;
            order.push_back(next);
        }
    }
    return order;
}

}  // namespace zorvik
