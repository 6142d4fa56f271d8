#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/matchpat/dfa.h"
#include "engine/matchpat/scan.h"

namespace zorvik {
namespace {

/// The board inside a margin so wide that no walk can leave the grid.
constexpr int GRID_SIDE = 3 * MAX_BOARD;
using DfaGrid = std::array<cell_value, GRID_SIDE * GRID_SIDE>;

constexpr int grid_cell(int row, int column) { return (row + MAX_BOARD) * GRID_SIDE + column + MAX_BOARD; }

/// The step on the grid from the anchor to each point of the spiral, under each transformation.
std::array<std::array<std::int16_t, TRANSFORMATION_COUNT>, OFFSET_COUNT> dfa_spiral;

void dfa_spiral_init() {
    const std::vector<pattern_point> order = spiral_order();
    for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
        for (int k = 0; k < OFFSET_COUNT; k++) {
            const pattern_point step = transform_point(order[k], t);
            dfa_spiral[k][t] = static_cast<std::int16_t>(step.i * GRID_SIDE + step.j);
        }
    }
}

/// Lays the board into the grid. The cells beyond a small board are `GRAY`, so whole rows can be copied.
void fill_grid(DfaGrid& grid, Color color) {
    PointMap<cell_value> cells;
    std::ranges::transform(board, cells.begin(), [color](Color content) { return cell_for(content, color); });
    grid.fill(CELL_OFF_BOARD);
    for (int row = 0; row < MAX_BOARD; row++)
        std::memcpy(&grid[grid_cell(row, 0)], &cells[point_at(row, 0)], MAX_BOARD);
}

using Distances = PointMap<std::uint8_t>;

/// No more than the steps from each point to a stone of the goal, counted up to one beyond `reach`.
Distances distances_to_goal(const PointMarks& goal, int reach) {
    const auto far = static_cast<std::uint8_t>(reach + 1);
    Distances distances;
    for (Point pos = 0; pos < BOARDSIZE; pos++)
        distances[pos] = board[pos] != EMPTY && goal[pos] != 0 ? 0 : far;

    for (int step = 0; step < reach; step++) {
        const Distances before = distances;
        for (Point pos = BOARDMIN; pos < BOARDMAX; pos++) {
            std::uint8_t nearest = far;
            for (const Point next : neighbors(pos)) nearest = std::min(nearest, std::uint8_t{before[next]});
            distances[pos] = std::min(std::uint8_t{before[pos]}, ++nearest);
        }
    }
    return distances;
}

/// The anchors worth a walk: those from which a listed point can reach the goal.
PointList find_anchors(const pattern_scan& scan, const Distances& distances, std::uint8_t reach) {
    std::array<char, BOARDSIZE> marks;
    for (Point pos = 0; pos < BOARDSIZE; pos++)
        marks[pos] = static_cast<char>(board[pos] == scan.anchor_color && distances[pos] <= reach);

    PointList anchors;
    const std::string_view marked(marks.data(), marks.size());
    for (size_t pos = marked.find(1); pos != std::string_view::npos; pos = marked.find(1, pos + 1))
        if (scan.is_anchor(static_cast<Point>(pos))) anchors.push_back(static_cast<Point>(pos));
    return anchors;
}

/// The machine has seen the shape; what is left is the goal and the dragon statuses.
bool listed_points_fit(const pattern_scan& scan, const pattern_match& match) {
    const std::span<const pattern_element> listed = match.pattern->patn;
    const auto any_listed = [&](auto test) {
        for (const pattern_element& element : listed)
            if (test(match.point(element))) return true;
        return false;
    };
    if (scan.goal != nullptr && !scan.anchor_in_goal &&
        !any_listed([&](Point pos) { return scan.is_goal_stone(pos); }))
        return false;
    return !match.pattern->has_class(STATUS_CLASSES) || !any_listed([&](Point pos) {
        CHECK_AT(ON_BOARD1(pos), pos);
        return scan.class_rejects(*match.pattern, pos);
    });
}

void dfa_check_pattern(const pattern_scan& scan, const pattern_match& match) {
    if (!tries_transformation(match.pattern->transform_count, match.transformation)) return;
    scan.conclude(match, listed_points_fit(scan, match));
}

/// A list of patterns that a walk has met, and the transformation of that walk.
struct walk_finding {
    std::uint16_t first_match;
    std::uint16_t transformation;
};

/// What the eight walks from an anchor have met, in the order of their steps. Each walk meets no more than
/// its share of `DFA_MAX_MATCHED`, and a finding is written before it is known to count.
struct walk_findings {
    std::array<walk_finding, DFA_MAX_MATCHED + 1> found;
    int count = 0;
};

/// The walks go in step and without a branch, so that none waits for the memory or a wrong guess of another.
/// They share one list, so that their states and the length of the list can stay in registers. Each ends as
/// soon as no pattern is left that could reach a goal `distance` steps away.
walk_findings dfa_walk(const dfa_state* states, const cell_value* anchor_cell, unsigned distance) {
    walk_findings findings;
    std::array<unsigned, TRANSFORMATION_COUNT> walks;
    walks.fill(DFA_START);
    int count = 0;
    for (const auto& steps : dfa_spiral) {
        unsigned going_on = DFA_END;
        for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
            const dfa_state& state = states[walks[t]];
            findings.found[count] = {state.first_match, static_cast<std::uint16_t>(t)};
            count += state.first_match != 0;
            walks[t] = state.reach >= distance ? state.next[anchor_cell[steps[t]]] : DFA_END;
            going_on |= walks[t];
        }
        if (going_on == DFA_END) break;
    }
    findings.count = count;
    return findings;
}

/// The findings a walk at a time, each walk's in the order in which it met them. They are sorted by counting,
/// since a pass over all of them for each walk would cost more.
walk_findings in_walk_order(const walk_findings& findings) {
    const std::span<const walk_finding> found = std::span(findings.found).first(findings.count);
    std::array<int, TRANSFORMATION_COUNT + 1> places = {};
    for (const walk_finding& finding : found) ++places[finding.transformation + 1];
    for (int t = 0; t < TRANSFORMATION_COUNT; t++) places[t + 1] += places[t];
    walk_findings sorted;
    sorted.count = findings.count;
    for (const walk_finding& finding : found) sorted.found[places[finding.transformation]++] = finding;
    return sorted;
}

/// The patterns go to the callback a transformation at a time, each walk's in the order in which it met them.
void check_findings(const pattern_scan& scan, Point anchor, const walk_findings& findings) {
    const walk_findings sorted = in_walk_order(findings);
    const std::span<const std::int16_t> matches = scan.database.dfa->matches;
    for (const auto& [first, t] : std::span(sorted.found).first(sorted.count)) {
        for (int k = first; matches[k] != END_OF_MATCHES; k++)
            dfa_check_pattern(scan, {anchor, scan.color, &scan.database.patterns[matches[k]], t});
    }
}

}  // namespace

void init_dfa_matching() {
    dfa_spiral_init();
    for (const pattern_database* database :
         {&owl_vital_apat, &owl_attackpat, &owl_defendpat, &pat, &attpat, &defpat, &endpat, &conn,
          &influencepat, &barrierspat, &openingpat}) {
        if (database->dfa != nullptr) debug_print(DEBUG_MATCHER, "%s --> using dfa\n", database->dfa->name);
    }
}

void scan_dfa(const pattern_scan& scan) {
    const dfa_state* const states = scan.database.dfa->states.data();
    const unsigned first = states[DFA_START].next[cell_for(scan.anchor_color, scan.color)];
    if (first == DFA_END) return;

    const auto reach = static_cast<std::uint8_t>(states[first].reach);
    const bool near_goal_only = scan.goal != nullptr && !debugging(DEBUG_MATCHER);
    const Distances distances = near_goal_only ? distances_to_goal(*scan.goal, reach) : Distances{};
    DfaGrid grid;
    fill_grid(grid, scan.color);

    for (const Point anchor : find_anchors(scan, distances, reach)) {
        const cell_value* anchor_cell = &grid[grid_cell(row_of(anchor), column_of(anchor))];
        check_findings(scan, anchor, dfa_walk(states, anchor_cell, distances[anchor]));
    }
}

}  // namespace zorvik
