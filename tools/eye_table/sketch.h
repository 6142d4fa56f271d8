// From eye graphs to drawings and back.
//
// A sketch is a drawing on one line, as `analyze_eyegraph` takes it: "O.%..." is the pyramid four.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/analysis/eyes/eye_graph_lookup.h"

namespace zorvik {

using Graph = std::vector<eye_vertex>;

/// The lines with which the table draws a sketch.
std::vector<std::string> table_drawing(const std::string& sketch);

/// The points of a sketch, in reading order. There are none if it cannot be read.
Graph graph_of(const std::string& sketch);

/// The sketch with the signs of `graph` on its points.
std::string redrawn(std::string sketch, const Graph& graph);

/// The graph with stones on just these vertices, and no vital points.
Graph filled(Graph graph, unsigned stones);

unsigned vertices_with(const Graph& graph, eye_vertex_flag flag);

/// The one sketch, without stones, that stands for all spaces which play like `graph`. It shows the edge only
/// if that keeps some point from touching the wall, for nothing else about the edge changes the play.
/// There is none if the margins cannot all be drawn facing outwards.
std::optional<std::string> outline_of(const Graph& graph);

/// All the ways to lay `row` on `space`, whatever stones they hold.
std::vector<VertexMap> overlays(const Graph& row, const Graph& space);

/// The vertices of a row that `map` lays on the set `in_space`.
unsigned pulled_back(unsigned in_space, const VertexMap& map, std::size_t size);

/// The least of the sets of stones on `outline` that are the same shape as `space`.
unsigned standard_filling(const Graph& outline, const Graph& space);

}  // namespace zorvik
