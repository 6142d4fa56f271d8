// make_eye_table GIVEN COUNTS: writes the text of the eye table. GIVEN holds the rows written by hand, and
// COUNTS is what count_eye_shapes found.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/interface/start_up.h"
#include "tools/eye_table/row_choice.h"

namespace zorvik {
namespace {

// Reads both inputs whole and checks them before anything is written, then starts the engine and
// writes the table to standard output, one size after another. In each size the rows given by hand
// come first, with their headings copied as they stand, and solve_families and choose_rows supply
// the rest. Messages and statistics go to standard error, which keeps them out of the table. The
// first size that falls short ends the run with exit code 1, when earlier sizes may already be
// written.
constexpr const char* HEADER =
    "# make_eye_table tools/eye_table/given_shapes.txt tools/eye_table/shape_counts.txt\n"
    "# wrote this file. docs/eye-shapes.md tells how to read it. The first shape that fits holds.\n";

/// The part of the table for one size. A number begins with the size.
struct section {
    std::size_t size;
    // Counts the given rows as well as the chosen ones.
    int rows;
    // Used only if no given row has this size; otherwise the numbers go on from the last given
    // one.
    int first_number;
};
constexpr section SECTIONS[] = {{1, 3, 101},    {2, 3, 201},    {3, 10, 301},    {4, 47, 401},
                                {5, 149, 5001}, {6, 311, 6001}, {7, 153, 70001}, {8, 29, 80001},
                                {9, 8, 90001},  {10, 8, 100001}};

struct given_rows {
    // The raw text, remarks included: line n of the file is lines[n - 1].
    std::vector<std::string> lines;
    eye_table_text table;
};

given_rows read_given_rows(const std::string& path) {
    given_rows given;
    std::ifstream text(path);
    for (std::string line; std::getline(text, line);) given.lines.push_back(line);
    // The first stream stands at its end by now, so the file is opened again to be parsed.
    std::ifstream shapes(path);
    given.table = read_eye_table(shapes);
    return given;
}

/// Returns nothing if a line is not a count and a sketch.
ShapeCounts read_counts(const std::string& path) {
    ShapeCounts counts;
    std::ifstream input(path);
    for (std::string line; std::getline(input, line);) {
        if (line.starts_with('#')) continue;
        int count = 0;
        std::string sketch;
        std::istringstream(line) >> count >> sketch;
        const Graph graph = graph_of(sketch);
        if (graph.empty()) return {};
        // The key is the outline without its stones, which become a bit mask. Two lines for the
        // same filling add up: counts of 3 and 4 give 7.
        counts[redrawn(sketch, filled(graph, 0))][vertices_with(graph, MAY_HOLD_STONE)] += count;
    }
    return counts;
}

void write_row(const std::string& heading, const std::vector<std::string>& drawing) {
    std::cout << '\n' << heading << '\n';
    for (const std::string& line : drawing) std::cout << line << '\n';
}

void write_family(const eye_family& family, const std::vector<made_row>& rows, int& number) {
    if (!rows.empty()) std::cout << "\n# The family " << family.outlines[0] << '\n';
    for (const made_row& row : rows)
        write_row(std::to_string(number++) + ": " + eye_value_to_string(row.value),
                  table_drawing(row.sketch));
}

/// Fails if there are not enough rows worth writing.
bool write_section(const section& part, const given_rows& given, const ShapeCounts& counts) {
    std::cout << "\n# ---- Size " << part.size << " ----\n";
    int number = part.first_number;
    int wanted = part.rows;
    for (const eye_shape& shape : given.table.shapes) {
        if (shape.vertices.size() != part.size) continue;
        write_row(given.lines[shape.line - 1], shape.drawing);
        number = shape.number + 1;
        --wanted;
    }
    // More given rows than the section holds is a failure; exactly as many means that nothing need
    // be solved.
    if (wanted <= 0) return wanted == 0;

    const std::vector<eye_family> families = solve_families(part.size, counts, given.table.shapes);
    const row_choice choice = choose_rows(families, wanted);
    const int end = number + wanted;
    for (std::size_t k = 0; k < families.size(); ++k) write_family(families[k], choice.rows[k], number);
    std::fprintf(stderr, "size %zu: %zu families, %.1f%% right by size alone and %.1f%% with the table\n",
                 part.size, families.size(), 100 * choice.right_by_size / choice.weight,
                 100 * choice.right / choice.weight);
    // choose_rows stops early when no further row saves anything. If size 4 wants 47 rows and five
    // are given, the last numbered 405, `number` starts at 406 and must reach 448.
    return number == end;
}

bool make_eye_table(const std::string& given_path, const std::string& counts_path) {
    const given_rows given = read_given_rows(given_path);
    const ShapeCounts counts = read_counts(counts_path);
    for (const std::string& error : given.table.errors) std::cerr << given_path << ':' << error << '\n';
    if (given.table.shapes.empty()) std::cerr << given_path << ": no shapes could be read\n";
    if (counts.empty()) std::cerr << counts_path << ": could not be read\n";
    if (!given.table.errors.empty() || given.table.shapes.empty() || counts.empty()) return false;

    engine_init(DEFAULT_CACHE_MEGABYTES, 1);
    std::cout << HEADER;
    for (const section& part : SECTIONS) {
        if (write_section(part, given, counts)) continue;
        std::cerr << "size " << part.size << " does not come to " << part.rows << " rows\n";
        return false;
    }
    // A write that fails may show only when the buffer is emptied, so flush before asking.
    return std::cout.flush().good();
}

}  // namespace
}  // namespace zorvik

int main(int argc, char** argv) {
    if (argc == 3) return zorvik::make_eye_table(argv[1], argv[2]) ? 0 : 1;
    std::cerr << "usage: make_eye_table GIVEN COUNTS\n";
    return 1;
}
