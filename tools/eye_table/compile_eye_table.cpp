// compile_eye_table TABLE OUTPUT: turns the drawings of the eye shapes into the C++ of `eye_graph_database`.

#include <fstream>
#include <iostream>

#include "tools/eye_table/notation.h"

namespace zorvik {
namespace {

// Writes one array for each shape and then the rows that refer to them by name, so the arrays must
// come first. The number of a shape names its array, as in shape12, and must therefore be unique.
void write_table(std::ostream& out, const std::vector<eye_shape>& shapes) {
    out << "// Made by compile_eye_table.\n"
           "#include \"engine/analysis/eyes/eye_graph.h\"\n\n"
           "namespace zorvik {\nnamespace {\n\n";
    for (const eye_shape& shape : shapes) {
        out << "constexpr eye_vertex shape" << shape.number << "[] = {";
        // The unary plus promotes a byte-sized value to int, which is printed as a number and not
        // as a character.
        for (const eye_vertex& v : shape.vertices)
            out << '{' << v.marginal << ", edge_class{" << +v.edge << "}, " << +v.flags << ", " << v.neighbors
                << "}, ";
        out << "};\n";
    }

    out << "\nconstexpr eye_graph rows[] = {\n";
    for (const eye_shape& shape : shapes) {
        const auto [a, b, c, d] = shape.value;
        out << "    {" << shape.number << ", {" << +a << ", " << +b << ", " << +c << ", " << +d << "}, shape"
            << shape.number << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
           "const std::span<const eye_graph> eye_graph_database = rows;\n\n"
           "}  // namespace zorvik\n";
}

bool compile(const std::string& source, const std::string& target) {
    std::ifstream input(source);
    const eye_table_text table = read_eye_table(input);
    for (const std::string& error : table.errors) std::cerr << source << ':' << error << '\n';
    if (table.shapes.empty()) std::cerr << source << ": no shapes could be read\n";
    // The target is opened only after this check, so a table with errors leaves an earlier output
    // as it was.
    if (table.shapes.empty() || !table.errors.empty()) return false;

    std::ofstream output(target);
    write_table(output, table.shapes);
    // A target that could not be opened is noticed here as well, because the stream is then
    // already in a failed state.
    if (!output.flush()) std::cerr << target << ": could not be written\n";
    return output.good();
}

}  // namespace
}  // namespace zorvik

int main(int argc, char** argv) {
    if (argc == 3) return zorvik::compile(argv[1], argv[2]) ? 0 : 1;
    std::cerr << "usage: compile_eye_table TABLE OUTPUT\n";
    return 1;
}
