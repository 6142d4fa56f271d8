// Finding the row of the eye-shape table that fits a graph.
#pragma once

#include <array>
#include <span>

#include "engine/analysis/eyes/eye_graph.h"

namespace zorvik {

/// For each vertex of a row, the index of the vertex on which it lies.
using VertexMap = std::array<int, MAX_EYE_GRAPH_SIZE>;

/// Whether `row` can be laid on `space`, a graph with the same census in which each vertex is flagged either
/// MAY_BE_EMPTY or MAY_HOLD_STONE. Of all the ways, `map` receives the one that takes the lowest indices
/// first.
bool fit_eye_graph(std::span<const eye_vertex> row, std::span<const eye_vertex> space, VertexMap& map);

/// A tool that counts shapes can have itself told of every space that is looked up.
inline void (*eye_graph_observer)(std::span<const eye_vertex> space) = nullptr;

/// The first row of the table that fits `space`, or null.
const eye_graph* find_eye_graph(std::span<const eye_vertex> space, VertexMap& map);

}  // namespace zorvik
