/*
 * Turns the text of the table into shapes in two passes: the first sorts the lines into headings
 * and drawings, the second reads the vertices out of each drawing and checks the shape against the
 * one before it. Faults are gathered as text with their line numbers, so one reading reports those
 * of many shapes. A faulty shape stays in the list, so a caller must look at the errors before it
 * uses the shapes.
 */
#include "tools/eye_table/notation.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace zorvik {
namespace {

/// The points of a drawing have a blank between them.
constexpr int COLUMN_STEP = 2;

struct vertex_symbol {
    char proper;
    char marginal;
    std::uint8_t flags;
};

// No two entries share a sign or a set of flags, so the table can be searched either way.
constexpr std::array<vertex_symbol, 6> VERTEX_SYMBOLS = {{
    {'.', '!', MAY_BE_EMPTY},
    {'X', '$', MAY_HOLD_STONE},
    {'x', '?', MAY_BE_EMPTY | MAY_HOLD_STONE},
    {'<', '(', MAY_BE_EMPTY | EYE_ATTACK_POINT},
    {'>', ')', MAY_BE_EMPTY | EYE_DEFENSE_POINT},
    {'*', '@', MAY_BE_EMPTY | EYE_ATTACK_POINT | EYE_DEFENSE_POINT},
}};

struct cell {
    int row;
    int column;

    bool touches(cell other) const {
        // A point at column 1 touches column 3 of its row but not column 2. Border signs are
        // measured in the same way.
        return (row == other.row && std::abs(column - other.column) == COLUMN_STEP) ||
               (column == other.column && std::abs(row - other.row) == 1);
    }
};

// Spreads from vertex 0 along the neighbors. Each round gets at least one link further until
// nothing is left to reach, so one round per vertex is enough. With four vertices all reached,
// `reached` is 15, and 15 + 1 == 1 << 4.
bool is_connected(const std::vector<eye_vertex>& vertices) {
    unsigned reached = 1;
    for (std::size_t round = 0; round < vertices.size(); ++round)
        for (std::size_t k = 0; k < vertices.size(); ++k)
            if (reached >> k & 1U) reached |= vertices[k].neighbors;
    return reached + 1 == 1U << vertices.size();
}

/// What is wrong with a shape, or null.
const char* find_fault(const eye_shape& shape, const eye_shape* previous) {
    const eye_census census = take_census(shape.vertices);
    const auto marks = [&](int flag) {
        return std::ranges::any_of(shape.vertices,
                                   [flag](const eye_vertex& v) { return (v.flags & flag) != 0; });
    };
    const auto [a, b, c, d] = shape.value;

    if (a > b || b > c || c > d) return "the counts of the value must not fall";
    if (!is_connected(shape.vertices)) return "the points do not hang together";
    if (census.esize - census.msize > MAX_PROPER_VERTICES) return "too many points that are not margins";
    if (eye_move_urgency(shape.value) > 0 && !(marks(EYE_ATTACK_POINT) && marks(EYE_DEFENSE_POINT)))
        return "an unsettled shape needs a vital point for each side";
    if (previous != nullptr && shape.number <= previous->number) return "the numbers must rise";
    if (previous != nullptr && census.esize < previous->vertices.size()) return "smaller shapes come first";
    return nullptr;
}

bool read_heading(const std::string& text, eye_shape& shape) {
    std::array<int, 4> n{};
    char rest = 0;
    // Five conversions are the number and four single digits. A sixth means that something follows
    // the value, so "412: 1122 x" is refused, and so is "412: 112", which yields only four.
    if (std::sscanf(text.c_str(), "%9d: %1d%1d%1d%1d %c", &shape.number, &n[0], &n[1], &n[2], &n[3], &rest) !=
        5)
        return false;
    shape.value = make_eye_value(n[0], n[1], n[2], n[3]);
    return true;
}

}  // namespace

// Vertices are appended, so the shape must come in without any. After a fault it may hold some of
// them, not yet linked.
const char* read_vertices(eye_shape& shape) {
    std::vector<cell> points;
    std::vector<cell> edges;
    for (int row = 0; row < std::ssize(shape.drawing); ++row) {
        for (int column = 0; column < std::ssize(shape.drawing[row]); ++column) {
            const char ch = shape.drawing[row][column];
            if (ch == '|' || ch == '-') edges.push_back({row, column});
            if (ch == '|' || ch == '-' || ch == '+' || ch == ' ') continue;

            const auto* symbol = std::ranges::find_if(
                VERTEX_SYMBOLS, [ch](const vertex_symbol& s) { return ch == s.proper || ch == s.marginal; });
            if (symbol == VERTEX_SYMBOLS.end()) return "unknown character in the drawing";
            points.push_back({row, column});
            shape.vertices.push_back({ch == symbol->marginal, ANYWHERE, symbol->flags, 0});
        }
    }
    if (points.empty()) return "no drawing";
    if (points.size() > MAX_EYE_GRAPH_SIZE) return "too many points";

    // points[k] and vertices[k] are the same vertex, and bit k stands for it in the masks. Of
    // three points in a row the middle one gets neighbors 5, which is bits 0 and 2.
    for (std::size_t k = 0; k < points.size(); ++k) {
        const auto sides = std::ranges::count_if(edges, [&](cell edge) { return edge.touches(points[k]); });
        shape.vertices[k].edge = sides == 0 ? ANYWHERE : sides == 1 ? ON_EDGE : IN_CORNER;
        for (std::size_t other = 0; other < points.size(); ++other)
            if (points[k].touches(points[other])) shape.vertices[k].neighbors |= 1U << other;
    }
    return nullptr;
}

// The flags must be one of the sets in VERTEX_SYMBOLS, as there is no sign for others.
char symbol_of(const eye_vertex& vertex) {
    const vertex_symbol& symbol = *std::ranges::find(VERTEX_SYMBOLS, vertex.flags, &vertex_symbol::flags);
    return vertex.marginal ? symbol.marginal : symbol.proper;
}

eye_table_text read_eye_table(std::istream& input) {
    eye_table_text table;
    const auto complain = [&](int line, const char* fault) {
        if (fault != nullptr) table.errors.push_back(std::to_string(line) + ": " + fault);
    };

    std::string text;
    for (int line = 1; std::getline(input, text); ++line) {
        text = text.substr(0, text.find_first_of("#\r"));
        if (text.find_first_not_of(' ') == std::string::npos) continue;
        // A leading blank marks a line of a drawing. A shape is added even if its heading cannot
        // be read, so that the drawing below it does not run on into the shape before.
        if (text.front() == ' ' && !table.shapes.empty()) {
            table.shapes.back().drawing.push_back(text);
        } else if (!read_heading(text, table.shapes.emplace_back(eye_shape{.line = line}))) {
            complain(line, "expected a heading such as \"412: 1122\"");
        }
    }

    // The list no longer grows here, so the pointer to the previous shape stays valid.
    const eye_shape* previous = nullptr;
    for (eye_shape& shape : table.shapes) {
        const char* unreadable = read_vertices(shape);
        complain(shape.line, unreadable != nullptr ? unreadable : find_fault(shape, previous));
        previous = &shape;
    }
    return table;
}

}  // namespace zorvik
