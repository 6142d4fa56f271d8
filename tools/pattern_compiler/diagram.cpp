/*
 * Reads a drawing into element kinds, names and edge flags, and tells what a point in or around it
 * may hold. `parse_diagram` sends the lines through a `DiagramReader`, which fills one diagram row
 * by row, then checks its size and looks for strings without liberties. Mistakes go to the
 * diagnostics while reading goes on, so a diagram comes back even after errors and the caller must
 * compare the error count.
 */
#include "tools/pattern_compiler/diagram.h"

#include <algorithm>

namespace zorvik::pattern_compiler {
namespace {

struct symbol_group {
    // A symbol takes the first group that holds it. Without a kind it adds no element, and
    // `contents` then allows anything on the board there.
    std::string_view symbols;
    std::optional<element_kind> kind;
};

constexpr symbol_group SYMBOL_GROUPS[] = {
    {".*abcdefghijklmn", ELEMENT_EMPTY},
    {"OPQRST", ELEMENT_OWN},
    {"opqrst", ELEMENT_OWN_OR_EMPTY},
    {"XYZWVU", ELEMENT_OPPONENT},
    {"xyzwvu", ELEMENT_OPPONENT_OR_EMPTY},
    {"!", ELEMENT_MARK},
    {":", ELEMENT_BARRIER},
    {"?ABCDEFGHIJKLMN", std::nullopt},
};

/// These may stand any number of times, and are names only when they stand once.
constexpr std::string_view REPEATABLE_SYMBOLS = ".?OXox!:";

bool is_edge_line(const source_line& line) { return line.text.find_first_not_of("+- ") == std::string::npos; }

/// The points of a row, with the edges before and after it going into `edges`.
std::string row_symbols(std::string_view text, unsigned& edges) {
    // A bar counts as an edge at the very ends of the text, and the signs may be spaced or not:
    // `|. X O` sets EDGE_LEFT and gives `.XO`.
    if (text.starts_with('|')) {
        edges |= EDGE_LEFT;
        text.remove_prefix(1);
    }
    if (text.ends_with('|')) {
        edges |= EDGE_RIGHT;
        text.remove_suffix(1);
    }
    return joined(split_words(text), "");
}

class DiagramReader {
public:
    explicit DiagramReader(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

    diagram read(const SourceLines& lines) {
        // Edge lines are told apart by address, not by text, since the top and the bottom edge can
        // look the same.
        for (const source_line& line : lines) {
            if (!is_edge_line(line)) {
                add_row(line);
            } else if (&line == &lines.front()) {
                shape_.edge_flags |= EDGE_TOP;
            } else if (&line == &lines.back()) {
                shape_.edge_flags |= EDGE_BOTTOM;
            } else {
                diagnostics_.error(line.place, "an edge must be the first or the last line of a diagram");
            }
        }
        // Names can be settled only now that all signs are counted. One `X` can be named in a
        // heading; a second `X` takes the name away, as it would no longer mean a single point.
        for (const auto& [symbol, count] : symbol_counts_) {
            if (count > 1 || symbol == '.' || symbol == '?') shape_.names.erase(std::string(1, symbol));
        }
        return shape_;
    }

private:
    void add_row(const source_line& line) {
        constexpr unsigned SIDE_EDGES = EDGE_LEFT | EDGE_RIGHT;
        unsigned edges = 0;
        const std::string symbols = row_symbols(line.text, edges);
        const int length = static_cast<int>(symbols.size());
        if (shape_.rows == 0) {
            shape_.columns = length;
            // Added to the flags, not assigned, because a top edge read earlier has already set
            // its bit.
            shape_.edge_flags |= edges;
        } else if (length != shape_.columns || edges != (shape_.edge_flags & SIDE_EDGES)) {
            diagnostics_.error(line.place, "this row differs from the first in its length or its edges");
        }
        // Until the increment below, `rows` is the index of the row being read.
        for (int j = 0; j < length; j++) add_point({shape_.rows, j}, symbols[j], line.place);
        shape_.rows++;
    }

    void add_point(pattern_point p, char symbol, const std::string& place) {
        const std::string name(1, symbol);
        const auto* group = std::ranges::find_if(SYMBOL_GROUPS, [&](const symbol_group& candidate) {
            return candidate.symbols.find(symbol) != std::string_view::npos;
        });
        if (group == std::end(SYMBOL_GROUPS)) {
            diagnostics_.error(place, in_quotes(name) + " has no meaning in a diagram");
            return;
        }
        // Testing for exactly 2 reports a repeated name once, however often it stands in the
        // drawing.
        if (++symbol_counts_[symbol] == 2 && REPEATABLE_SYMBOLS.find(symbol) == std::string_view::npos) {
            diagnostics_.error(place, in_quotes(name) + " stands twice in the diagram");
        }
        if (group->kind) shape_.elements[p] = *group->kind;
        shape_.names[name] = p;
    }

    Diagnostics& diagnostics_;
    diagram shape_;
    std::map<char, int> symbol_counts_;
};

/// Whether there is a stone at `point` whose string has no room for a liberty.
bool is_smothered(const diagram& shape, pattern_point point) {
    // A neighbour beyond a side drawn without an edge may be empty too, so a string that reaches
    // such a side passes. Edges and the other colour close it in.
    const auto may_be_empty = [&](pattern_point p) { return (shape.contents(p) & MAY_BE_EMPTY) != 0; };
    return !may_be_empty(point) && std::ranges::none_of(shape.around_string(point), may_be_empty);
}

}  // namespace

Contents diagram::contents(pattern_point p) const {
    // Edges are tested first, since a point beyond one also lies outside the drawing. Past a side
    // without an edge, the board may go on or end.
    const bool beyond_edge =
        (p.i < 0 && (edge_flags & EDGE_TOP) != 0) || (p.i >= rows && (edge_flags & EDGE_BOTTOM) != 0) ||
        (p.j < 0 && (edge_flags & EDGE_LEFT) != 0) || (p.j >= columns && (edge_flags & EDGE_RIGHT) != 0);
    if (beyond_edge) return MAY_BE_OFF_BOARD;
    if (!contains(p)) return ANY_ON_BOARD | MAY_BE_OFF_BOARD;
    const auto element = elements.find(p);
    return element == elements.end() ? ANY_ON_BOARD : accepted_cells(element->second);
}

std::optional<pattern_point> diagram::find(const std::string& name) const {
    const auto entry = names.find(name);
    if (entry == names.end()) return std::nullopt;
    return entry->second;
}

std::set<pattern_point> diagram::around_string(pattern_point stone) const {
    // A flood fill over points of equal contents, so an `o` beside an `O` belongs to the border,
    // not the string. Start inside the drawing: beyond it, equal contents can go on without end.
    // The loop runs by index because the vector grows under it.
    std::vector<pattern_point> string = {stone};
    std::set<pattern_point> border;
    for (size_t k = 0; k < string.size(); k++) {
        for (const pattern_point step : PATTERN_STEPS) {
            const pattern_point neighbor = string[k] + step;
            if (contents(neighbor) != contents(stone)) {
                border.insert(neighbor);
            } else if (std::ranges::count(string, neighbor) == 0) {
                string.push_back(neighbor);
            }
        }
    }
    return border;
}

diagram parse_diagram(const SourceLines& lines, const std::string& place, Diagnostics& diagnostics) {
    const diagram shape = DiagramReader(diagnostics).read(lines);
    if (shape.rows == 0) diagnostics.error(place, "the pattern has no diagram");
    // Points MAX_REACH apart span MAX_REACH + 1 rows or columns.
    if (std::max(shape.rows, shape.columns) > MAX_REACH + 1) {
        diagnostics.error(place, "the diagram is larger than the board");
    }
    const auto smothered = [&](const auto& element) { return is_smothered(shape, element.first); };
    if (std::ranges::any_of(shape.elements, smothered)) {
        diagnostics.error(place, "no legal position holds this shape: a string has no liberty");
    }
    return shape;
}

}  // namespace zorvik::pattern_compiler
