#include <algorithm>
#include <bit>

#include "engine/matchpat/dfa.h"
#include "engine/matchpat/scan.h"

namespace zorvik {
namespace {

/// The board inside a margin so wide that no walk can leave the grid.
constexpr int GRID_SIDE = 3 * MAX_BOARD;
using DfaGrid = std::array<cell_value, GRID_SIDE * GRID_SIDE>;

constexpr int grid_cell(int row, int column) { return (row + MAX_BOARD) * GRID_SIDE + column + MAX_BOARD; }

/// For each transformation, the steps on the grid from the anchor to each point of the spiral.
std::array<std::array<std::int16_t, OFFSET_COUNT>, TRANSFORMATION_COUNT> dfa_spiral;

void dfa_spiral_init() {
    const std::vector<pattern_point> order = spiral_order();
    for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
        for (int k = 0; k < OFFSET_COUNT; k++) {
            const pattern_point step = transform_point(order[k], t);
            dfa_spiral[t][k] = static_cast<std::int16_t>(step.i * GRID_SIDE + step.j);
        }
    }
}

void fill_grid(DfaGrid& grid, Color color) {
    grid.fill(CELL_OFF_BOARD);
    const int size = board_size;
    for (int row = 0; row < size; row++) {
        for (int column = 0; column < size; column++) {
            grid[grid_cell(row, column)] = cell_for(board[point_at(row, column)], color);
        }
    }
}

/// A set of points as a bit for each column, with a spare row below the last.
using RowBits = std::array<std::uint32_t, MAX_BOARD + 1>;

/// The anchors worth a walk. With a goal they are only those from which a listed point can reach it.
RowBits find_anchors(const pattern_scan& scan) {
    RowBits anchors = {};
    RowBits near_goal = {};
    for (int row = 0; row < board_size; row++) {
        for (int column = 0; column < board_size; column++) {
            const Point pos = point_at(row, column);
            anchors[row] |= static_cast<std::uint32_t>(scan.is_anchor(pos)) << column;
            near_goal[row] |= static_cast<std::uint32_t>(scan.is_goal_stone(pos)) << column;
        }
    }
    if (scan.goal == nullptr || debugging(DEBUG_MATCHER)) return anchors;

    for (int step = 0; step < scan.database.dfa->reach; step++) {
        std::uint32_t above = 0;
        for (int row = 0; row < MAX_BOARD; row++) {
            const std::uint32_t here = near_goal[row];
            near_goal[row] = above | here << 1 | here | here >> 1 | near_goal[row + 1];
            above = here;
        }
    }
    for (int row = 0; row < MAX_BOARD; row++) anchors[row] &= near_goal[row];
    return anchors;
}

/// The machine has seen the shape; what is left is the goal and the dragon statuses.
bool listed_points_fit(const pattern_scan& scan, const pattern_match& match) {
    bool touches_goal = scan.anchor_in_goal || scan.goal == nullptr;
    for (const pattern_element& element : match.pattern->patn) {
        const Point pos = match.point(element);
        CHECK_AT(ON_BOARD1(pos), pos);
        if (scan.class_rejects(*match.pattern, pos)) return false;
        touches_goal = touches_goal || scan.is_goal_stone(pos);
    }
    return touches_goal;
}

void dfa_check_pattern(const pattern_scan& scan, const pattern_match& match) {
    if (!tries_transformation(match.pattern->transform_count, match.transformation)) return;
    scan.conclude(match, listed_points_fit(scan, match));
}

/// Callbacks leave the board as it is, so each candidate can be checked as soon as a walk meets it.
void dfa_walk(const pattern_scan& scan, Point anchor, const cell_value* anchor_cell, int transformation) {
    const dfa_header& dfa = *scan.database.dfa;
    const dfa_state* const states = dfa.states.data();
    const std::int16_t* step = dfa_spiral[transformation].data();
    for (unsigned state = DFA_START; state != DFA_END; state = states[state].next[anchor_cell[*step++]]) {
        if (states[state].first_match == 0) continue;
        for (int k = states[state].first_match; dfa.matches[k] != END_OF_MATCHES; k++) {
            dfa_check_pattern(scan,
                              {anchor, scan.color, &scan.database.patterns[dfa.matches[k]], transformation});
        }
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
    if (scan.database.dfa->states[DFA_START].next[cell_for(scan.anchor_color, scan.color)] == DFA_END) return;
    DfaGrid grid;
    fill_grid(grid, scan.color);
    const RowBits anchors = find_anchors(scan);
    for (int row = 0; row < board_size; row++) {
        for (std::uint32_t columns = anchors[row]; columns != 0; columns &= columns - 1) {
            const int column = std::countr_zero(columns);
            for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
                dfa_walk(scan, point_at(row, column), &grid[grid_cell(row, column)], t);
            }
        }
    }
}

}  // namespace zorvik
