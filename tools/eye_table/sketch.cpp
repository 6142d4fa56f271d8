/*
 * Turns small eye graphs into one-line drawings and back, and finds how one graph lies on another.
 * Reading splits a sketch into lines for `read_vertices`; drawing tries layouts on a grid by
 * backtracking and keeps the lowest-ranked one that agrees with the graph. `standard_filling` lays
 * an outline on a space in each way that fits and takes the smallest stone set. Vertex sets travel
 * as bit masks, vertex k at bit k, so a graph may have no more vertices than an unsigned has bits.
 */
#include "tools/eye_table/sketch.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "tools/eye_table/notation.h"

namespace zorvik {
namespace {

constexpr char WALL = 'O';
constexpr char ROW_END = '%';

/// Counted from the lower left.
struct cell {
    int x;
    int y;

    cell operator+(cell step) const { return {x + step.x, y + step.y}; }
    int distance(cell other) const { return std::abs(x - other.x) + std::abs(y - other.y); }
};

constexpr cell STEPS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

bool are_linked(const Graph& graph, std::size_t a, std::size_t b) { return graph[a].neighbors >> b & 1U; }

/// The edge class of a point that the edge keeps from touching the wall, and ANYWHERE for the others.
edge_class exposure(const eye_vertex& vertex, int edge) {
    // Neighbours and edges add up to four when no side is left for the wall: three neighbours with
    // edge 1 give class 1, while two with edge 1 still touch the wall and give ANYWHERE.
    const bool exposed = !vertex.marginal && std::popcount(vertex.neighbors) + edge == 4;
    return exposed ? static_cast<edge_class>(edge) : ANYWHERE;
}

/// Tries every way to lay a graph on the grid, and keeps the plainest.
class Draughtsman {
public:
    // Vertex 0 stays at (0, 0) and the search grows from it, so the graph needs at least one
    // vertex. It is held by reference and must outlive this object.
    explicit Draughtsman(const Graph& graph) : graph_(graph), cells_(graph.size()) {
        for (const eye_vertex& vertex : graph) edges_ = std::max(edges_, exposure(vertex, vertex.edge));
        lay_next(1);
    }

    std::optional<std::string> sketch() const {
        return best_ ? std::optional(std::get<std::string>(*best_)) : std::nullopt;
    }

private:
    void lay_next(unsigned laid) {
        for (std::size_t next = 0; next < graph_.size(); ++next) {
            const unsigned anchors = graph_[next].neighbors & laid;
            if (laid >> next & 1U || anchors == 0) continue;
            for (cell step : STEPS) {
                cells_[next] = cells_[std::countr_zero(anchors)] + step;
                if (agrees_with_graph(next, laid)) lay_next(laid | 1U << next);
            }
            // The other vertices get their turn deeper in the recursion. Going on here would
            // repeat layouts in another order and pass half-laid ones to `consider`.
            return;
        }
        consider();
    }

    bool agrees_with_graph(std::size_t next, unsigned laid) const {
        for (std::size_t k = 0; k < graph_.size(); ++k) {
            const int distance = cells_[k].distance(cells_[next]);
            // Laid points must stand apart and touch just where the graph links them. Cells not
            // yet laid hold leftovers of earlier tries, so the mask keeps them out.
            if (laid >> k & 1U && (distance == 0 || (distance == 1) != are_linked(graph_, k, next)))
                return false;
        }
        return true;
    }

    void consider() {
        const auto [left, right] = std::ranges::minmax(cells_ | std::views::transform(&cell::x));
        const auto [bottom, top] = std::ranges::minmax(cells_ | std::views::transform(&cell::y));
        std::vector<cell> cells;
        for (cell c : cells_) cells.push_back(c + cell{-left, -bottom});

        int on_edge = 0;
        for (std::size_t k = 0; k < graph_.size(); ++k) {
            const eye_vertex& vertex = graph_[k];
            // The edge is drawn below, and for a corner also at the left: there (0, 0) counts 2
            // and (3, 0) counts 1.
            const int edge =
                (edges_ >= ON_EDGE && cells[k].y == 0) + (edges_ == IN_CORNER && cells[k].x == 0);
            // Exposures are compared, not edges: a point may lie on the drawn edge without need if
            // the wall still touches it or it is a margin.
            if (exposure(vertex, edge) != exposure(vertex, vertex.edge)) return;
            if (vertex.marginal && !faces_outwards(cells[k], cells)) return;
            on_edge += edge;
        }
        // Fewest edge contacts win, then the lowest drawing, then the widest, as `left - right` is
        // -3 for width 4 and -2 for width 3. The text breaks ties, so the order of the search does
        // not matter.
        const ranking rank{on_edge, top - bottom, left - right,
                           draw(cells, right - left + 1, top - bottom + 1)};
        if (!best_ || rank < *best_) best_ = rank;
    }

    // The solver joins a margin to a living group by a straight stem, with the wall on both sides of it.
    bool faces_outwards(cell margin, const std::vector<cell>& cells) const {
        // A way out is a lane three cells wide with no point in it. From (2, 0) with step (1, 0),
        // a point at (3, 1) is one aside and blocks it; (3, 2) is two aside and does not.
        return std::ranges::any_of(STEPS, [&](cell step) {
            if ((step.y < 0 && edges_ >= ON_EDGE) || (step.x < 0 && edges_ == IN_CORNER)) return false;
            return std::ranges::none_of(cells, [&](cell other) {
                const int dx = other.x - margin.x;
                const int dy = other.y - margin.y;
                return dx * step.x + dy * step.y > 0 && std::abs(dx * step.y - dy * step.x) <= 1;
            });
        });
    }

    std::string draw(const std::vector<cell>& cells, int width, int height) const {
        std::vector<std::string> rows(height, std::string(width, WALL));
        for (std::size_t k = 0; k < cells.size(); ++k)
            rows[height - 1 - cells[k].y][cells[k].x] = graph_[k].marginal ? '!' : '.';

        std::string sketch;
        // Walls that end a row are cut: `O.O` over `...` gives `O.%...%`, which loses its last `%`
        // without an edge and gains `---` with one.
        for (const std::string& row : rows)
            sketch +=
                (edges_ == IN_CORNER ? "|" : "") + row.substr(0, row.find_last_not_of(WALL) + 1) + ROW_END;
        if (edges_ == ANYWHERE) return sketch.substr(0, sketch.size() - 1);
        return sketch + (edges_ == IN_CORNER ? "+" : "") + std::string(width, '-');
    }

    using ranking = std::tuple<int, int, int, std::string>;

    const Graph& graph_;
    std::vector<cell> cells_;
    edge_class edges_ = ANYWHERE;
    std::optional<ranking> best_;
};

void extend_overlay(const Graph& row, const Graph& space, std::size_t q, VertexMap& map,
                    std::vector<VertexMap>& found) {
    if (q == row.size()) return found.push_back(map);
    for (map[q] = 0; map[q] < std::ssize(space); ++map[q]) {
        // The space may have more edge at a point than the row asks for, but not less.
        bool fits = row[q].marginal == space[map[q]].marginal && row[q].edge <= space[map[q]].edge;
        for (std::size_t k = 0; fits && k < q; ++k)
            fits = map[k] != map[q] && are_linked(row, k, q) == are_linked(space, map[k], map[q]);
        if (fits) extend_overlay(row, space, q + 1, map, found);
    }
}

}  // namespace

std::vector<std::string> table_drawing(const std::string& sketch) {
    // Each sign takes two columns, a filler and itself, so the dot of `O.` lands at index 4, above
    // the middle dot of `...`. Dashes are filled with dashes to make an unbroken line.
    std::vector<std::string> lines{" "};
    for (char sign : sketch) {
        if (sign == ROW_END) {
            lines.emplace_back(" ");
        } else {
            lines.back() += sign == '-' && lines.back().size() > 1 ? '-' : ' ';
            lines.back() += sign == WALL ? ' ' : sign;
        }
    }
    return lines;
}

Graph graph_of(const std::string& sketch) {
    eye_shape shape{.drawing = table_drawing(sketch)};
    return read_vertices(shape) == nullptr ? shape.vertices : Graph{};
}

std::string redrawn(std::string sketch, const Graph& graph) {
    // The graph must list a vertex for each point of the sketch, in reading order.
    auto vertex = graph.begin();
    for (char& sign : sketch)
        if (std::string_view("O%|-+").find(sign) == std::string_view::npos) sign = symbol_of(*vertex++);
    return sketch;
}

Graph filled(Graph graph, unsigned stones) {
    for (std::size_t k = 0; k < graph.size(); ++k)
        graph[k].flags = stones >> k & 1U ? MAY_HOLD_STONE : MAY_BE_EMPTY;
    return graph;
}

unsigned vertices_with(const Graph& graph, eye_vertex_flag flag) {
    unsigned set = 0;
    for (std::size_t k = 0; k < graph.size(); ++k)
        if (graph[k].flags & flag) set |= 1U << k;
    return set;
}

std::optional<std::string> outline_of(const Graph& graph) { return Draughtsman(graph).sketch(); }

std::vector<VertexMap> overlays(const Graph& row, const Graph& space) {
    std::vector<VertexMap> found;
    VertexMap map{};
    if (take_census(row) == take_census(space)) extend_overlay(row, space, 0, map, found);
    return found;
}

unsigned pulled_back(unsigned in_space, const VertexMap& map, std::size_t size) {
    unsigned in_row = 0;
    // With map {2, 0, 1} the set 0b100 becomes 0b001, as vertex 0 of the row lies on vertex 2 of
    // the space.
    for (std::size_t q = 0; q < size; ++q) in_row |= (in_space >> map[q] & 1U) << q;
    return in_row;
}

unsigned standard_filling(const Graph& outline, const Graph& space) {
    // The outline may show more of its points on the edge than have to be there.
    Graph least = outline;
    for (eye_vertex& vertex : least) vertex.edge = exposure(vertex, vertex.edge);

    // Stays all ones if nothing fits. Masks compare as numbers: a stone at an end of three points
    // in a row gives 0b001 or 0b100, and 0b001 is kept.
    unsigned filling = ~0U;
    for (const VertexMap& map : overlays(least, space))
        filling = std::min(filling, pulled_back(vertices_with(space, MAY_HOLD_STONE), map, space.size()));
    return filling;
}

}  // namespace zorvik
