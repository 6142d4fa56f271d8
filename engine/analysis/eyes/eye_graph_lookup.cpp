/*
 * Finds the table row for an eye graph by cheap filtering, then backtracking. A row with the same
 * census gets a list of candidate places for each of its vertices. Those are then settled one by
 * one, neighbours on neighbours, and the first row that fits is returned.
 */
#include "engine/analysis/eyes/eye_graph_lookup.h"

#include <algorithm>

namespace zorvik {
namespace {

using VertexChoices = std::array<unsigned, MAX_EYE_GRAPH_SIZE>;

bool accepts(const eye_vertex& wanted, const eye_vertex& found) {
    return wanted.marginal == found.marginal && (wanted.flags & found.flags) != 0 &&
           wanted.edge <= found.edge && std::popcount(wanted.neighbors) == std::popcount(found.neighbors);
}

/// Lays the vertices of `row` from `q` on, each on one of its `choices` that is not `used` yet.
bool extend_map(std::span<const eye_vertex> row, std::span<const eye_vertex> space,
                const VertexChoices& choices, std::size_t q, unsigned used, VertexMap& map) {
    if (q == row.size()) return true;

    unsigned open = choices[q] & ~used;
    // Only the row's own edges are checked. An extra edge in the space cannot slip in, as
    // accepts() demands equal degrees and no vertex is used twice.
    for (unsigned laid = row[q].neighbors & ((1U << q) - 1); laid != 0; laid &= laid - 1)
        open &= space[map[std::countr_zero(laid)]].neighbors;

    for (; open != 0; open &= open - 1) {
        map[q] = std::countr_zero(open);
        if (extend_map(row, space, choices, q + 1, used | 1U << map[q], map)) return true;
    }
    return false;
}

}  // namespace

bool fit_eye_graph(std::span<const eye_vertex> row, std::span<const eye_vertex> space, VertexMap& map) {
    VertexChoices choices{};
    for (std::size_t q = 0; q < row.size(); ++q) {
        for (std::size_t v = 0; v < space.size(); ++v)
            if (accepts(row[q], space[v])) choices[q] |= 1U << v;
        if (choices[q] == 0) return false;
    }
    return extend_map(row, space, choices, 0, 0, map);
}

const eye_graph* find_eye_graph(std::span<const eye_vertex> space, VertexMap& map) {
    if (eye_graph_observer != nullptr) eye_graph_observer(space);
    const eye_census census = take_census(space);
    const auto size_of = [](const eye_graph& row) { return row.census.esize; };
    // The binary search needs the table sorted by size. After a failed lookup `map` may hold
    // leftovers of rows that were tried.
    for (const eye_graph& row : std::ranges::equal_range(eye_graph_database, census.esize, {}, size_of))
        if (row.census == census && fit_eye_graph(row.vertices, space, map)) return &row;
    return nullptr;
}

}  // namespace zorvik
