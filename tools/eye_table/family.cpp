#include "tools/eye_table/family.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/analysis/eyes/solver/search.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/interface/eye_graph_solver.h"

namespace zorvik {
namespace {

constexpr int MOST_MARGINS = 3;

/// Up to these sizes every outline is solved, whether it was seen or not.
constexpr std::size_t LARGEST_CLOSED_SHAPE = 7;
constexpr std::size_t LARGEST_OPEN_SHAPE = 5;

/// How much is solved for each size. The time that the solver takes triples with each point.
struct effort {
    std::size_t outlines;
    int most_stones;
};
constexpr std::array<effort, MAX_EYE_GRAPH_SIZE + 1> EFFORTS = {
    {{}, {}, {}, {}, {100, 4}, {200, 5}, {160, 6}, {60, 7}, {20, 3}, {8, 2}, {8, 2}}};

int margins_of(const Graph& graph) { return take_census(graph).msize; }

bool fits_table(const Graph& graph) {
    return margins_of(graph) <= MOST_MARGINS && std::ssize(graph) - margins_of(graph) <= MAX_PROPER_VERTICES;
}

bool shows_edge(const std::string& sketch) { return sketch.ends_with('-'); }

/// Every graph of `size` points that can be drawn, grown from the smaller ones a point at a time.
std::set<std::string> closed_outlines(std::size_t size) {
    if (size == 1) return {"."};
    std::set<std::string> outlines;
    for (const std::string& smaller : closed_outlines(size - 1)) {
        for (unsigned links = 1; links < 1U << (size - 1); ++links) {
            Graph graph = graph_of(smaller);
            for (std::size_t k = 0; k < graph.size(); ++k)
                graph[k].neighbors |= (links >> k & 1U) << (size - 1);
            graph.push_back({false, ANYWHERE, MAY_BE_EMPTY, static_cast<VertexSet>(links)});
            if (const auto outline = outline_of(graph)) outlines.insert(*outline);
        }
    }
    return outlines;
}

std::set<std::string> textbook_outlines(std::size_t size) {
    std::set<std::string> outlines;
    if (size > LARGEST_CLOSED_SHAPE) return outlines;
    for (const std::string& closed : closed_outlines(size)) {
        Graph graph = graph_of(closed);
        for (unsigned margins = 0; margins < (size <= LARGEST_OPEN_SHAPE ? 1U << size : 1U); ++margins) {
            for (std::size_t k = 0; k < size; ++k) graph[k].marginal = margins >> k & 1U;
            if (const auto outline = outline_of(graph); outline && fits_table(graph))
                outlines.insert(*outline);
        }
    }
    return outlines;
}

int total(const std::map<unsigned, int>& fillings) {
    int sum = 0;
    for (const auto& [stones, count] : fillings) sum += count;
    return sum;
}

std::set<std::string> chosen_outlines(std::size_t size, const ShapeCounts& counts) {
    std::multimap<int, std::string, std::greater<>> commonest;
    for (const auto& [outline, fillings] : counts)
        if (const Graph graph = graph_of(outline); graph.size() == size && fits_table(graph))
            commonest.emplace(total(fillings), outline);

    std::set<std::string> chosen;
    for (const auto& [count, outline] : commonest)
        if (chosen.size() < EFFORTS[size].outlines) chosen.insert(outline);
    chosen.merge(textbook_outlines(size));
    return chosen;
}

// The solver joins a stone on a margin to a living group, but in a game the stones in an eye space are
// lost ones. For a longer string that reaches a margin its answer would say little.
bool has_string_through_margin(const Graph& graph) {
    const unsigned stones = vertices_with(graph, MAY_HOLD_STONE);
    return std::ranges::any_of(graph, [stones](const eye_vertex& vertex) {
        return vertex.marginal && vertex.flags & MAY_HOLD_STONE && vertex.neighbors & stones;
    });
}

// A filling that was not seen may still come, the sooner the commoner its outline is and the fewer stones it
// needs. Closed shapes are what life and death comes down to, however the attacker fills them.
double expected_count(const std::string& outline, unsigned stones, const ShapeCounts& counts) {
    constexpr double SHARE_OF_OUTLINE = 0.2;
    constexpr double UNSEEN = 0.3;
    constexpr double CHANCE_OF_STONE = 0.25;
    constexpr double CLOSED_SHAPE = 8.0;
    constexpr double CHANCE_OF_FILLING = 0.7;

    const auto found = counts.find(outline);
    const auto fillings = found == counts.end() ? std::map<unsigned, int>{} : found->second;
    const int count = std::popcount(stones);
    double expected = fillings.contains(stones) ? fillings.at(stones) : 0;
    expected += (UNSEEN + SHARE_OF_OUTLINE * total(fillings)) * std::pow(CHANCE_OF_STONE, count);
    if (margins_of(graph_of(outline)) == 0 && !shows_edge(outline))
        expected += CLOSED_SHAPE * std::pow(CHANCE_OF_FILLING, count);
    return expected;
}

bool is_given(const Graph& graph, const std::vector<eye_shape>& given) {
    VertexMap map;
    return std::ranges::any_of(given, [&](const eye_shape& row) {
        return take_census(row.vertices) == take_census(graph) && fit_eye_graph(row.vertices, graph, map);
    });
}

/// Whether the solver's board has the wall in one piece, as the table assumes.
bool wall_is_whole() { return std::ranges::count(board, WHITE) == countstones(GROUP_STONE); }

void solve_fillings(const std::string& outline, const ShapeCounts& counts,
                    const std::vector<eye_shape>& given, eye_family& family) {
    const Graph empty = graph_of(outline);
    for (unsigned stones = 0; stones < 1U << empty.size(); ++stones) {
        const Graph graph = filled(empty, stones);
        if (std::popcount(stones) > family.most_stones || standard_filling(empty, graph) != stones ||
            has_string_through_margin(graph) || is_given(graph, given))
            continue;

        std::optional<eye_graph_analysis> solution = analyze_eyegraph(redrawn(outline, graph));
        if (!solution || !wall_is_whole()) continue;
        std::ranges::replace(solution->drawing, '\n', '%');
        family.cases.push_back(
            {graph_of(solution->drawing), solution->value, expected_count(outline, stones, counts)});
    }
}

}  // namespace

std::vector<eye_family> solve_families(std::size_t size, const ShapeCounts& counts,
                                       const std::vector<eye_shape>& given) {
    std::map<std::string, std::vector<std::string>> on_edge;
    for (const std::string& outline : chosen_outlines(size, counts)) {
        Graph graph = graph_of(outline);
        for (eye_vertex& vertex : graph) vertex.edge = ANYWHERE;
        std::vector<std::string>& variants = on_edge[outline_of(graph).value()];
        if (shows_edge(outline)) variants.push_back(outline);
    }

    std::vector<eye_family> families;
    for (const auto& [plain, variants] : on_edge) {
        eye_family family{.outlines = variants, .most_stones = EFFORTS[size].most_stones};
        family.outlines.insert(family.outlines.begin(), plain);
        for (const std::string& outline : family.outlines) solve_fillings(outline, counts, given, family);
        families.push_back(std::move(family));
    }
    return families;
}

}  // namespace zorvik
