// Reading the text form of the eye-shape table; docs/eye-shapes.md describes it.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "engine/analysis/eyes/eye_graph.h"

namespace zorvik {

struct eye_shape {
    int line = 0;  ///< Of its heading.
    int number = 0;
    eye_value value;
    std::vector<std::string> drawing;
    std::vector<eye_vertex> vertices;  ///< In reading order.
};

struct eye_table_text {
    std::vector<eye_shape> shapes;
    std::vector<std::string> errors;  ///< Each begins with its line number.
};

eye_table_text read_eye_table(std::istream& input);

/// Fills in the vertices of a shape from its drawing. Returns what is wrong with it, or null.
const char* read_vertices(eye_shape& shape);

/// The sign that stands for a vertex in a drawing.
char symbol_of(const eye_vertex& vertex);

}  // namespace zorvik
