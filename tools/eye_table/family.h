// A family is one eye graph with all the stones that may stand in it, in the open and on the edge.
// No row of the table fits two families, so the rows of each can be chosen apart.
#pragma once

#include <map>

#include "tools/eye_table/notation.h"
#include "tools/eye_table/sketch.h"

namespace zorvik {

/// For each outline, in how many positions each of its standard fillings was seen.
using ShapeCounts = std::map<std::string, std::map<unsigned, int>>;

/// One filling of one outline, solved.
struct eye_case {
    Graph graph;  ///< With its stones and vital points.
    eye_value value;
    double weight;  ///< How often it is to be expected.
};

struct eye_family {
    std::vector<std::string> outlines;  ///< The first shows no edge.
    std::vector<eye_case> cases;
    int most_stones = 0;  ///< Fillings with more were not solved.
};

/// Gathers the commonest outlines of `size` points and the ones that every player knows, and solves all their
/// fillings but those that a `given` row fits.
std::vector<eye_family> solve_families(std::size_t size, const ShapeCounts& counts,
                                       const std::vector<eye_shape>& given);

}  // namespace zorvik
