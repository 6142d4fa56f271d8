// An eye shape as a graph: all that matters is which points are adjacent, which are margins, which hold
// stones, and now and then which lie on the edge. Straight three and bent three are one graph.
//
// The table is written in patterns/eye_shapes.txt, and docs/eye-shapes.md tells how.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "engine/records/eye_value.h"

namespace zorvik {

inline constexpr int MAX_EYE_GRAPH_SIZE = 10;
inline constexpr int MAX_PROPER_VERTICES = 8;  ///< Those that are not margins.

/// Some vertices of a graph, one bit for each index.
using VertexSet = std::uint16_t;

enum edge_class : std::uint8_t { ANYWHERE = 0, ON_EDGE = 1, IN_CORNER = 2 };

enum eye_vertex_flag : std::uint8_t {
    MAY_BE_EMPTY = 1,
    MAY_HOLD_STONE = 2,
    EYE_DEFENSE_POINT = 4,
    EYE_ATTACK_POINT = 8,
};

struct eye_vertex {
    bool marginal;
    edge_class edge;     ///< In the table, the least that a point must have.
    std::uint8_t flags;  ///< Of `eye_vertex_flag`.
    VertexSet neighbors;
};

/// The counts on which two graphs must agree before it is worth trying to lay one on the other.
struct eye_census {
    std::uint8_t esize = 0;
    std::uint8_t msize = 0;
    std::uint8_t ends = 0;  ///< The vertices with one neighbour.
    std::uint8_t two_neighbors = 0;
    std::uint8_t three_neighbors = 0;

    bool operator==(const eye_census&) const = default;
};

constexpr eye_census take_census(std::span<const eye_vertex> vertices) {
    eye_census census;
    for (const eye_vertex& vertex : vertices) {
        const int degree = std::popcount(vertex.neighbors);
        ++census.esize;
        if (vertex.marginal) ++census.msize;
        if (degree == 1) ++census.ends;
        if (degree == 2) ++census.two_neighbors;
        if (degree == 3) ++census.three_neighbors;
    }
    return census;
}

/// One row of the table.
struct eye_graph {
    int pattern_number;
    eye_value value;
    std::span<const eye_vertex> vertices;
    eye_census census = take_census(vertices);
};

/// The rows by size, and within a size from the special to the general: the first that fits holds.
extern const std::span<const eye_graph> eye_graph_database;

}  // namespace zorvik
