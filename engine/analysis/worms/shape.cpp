// What can be told about a worm by looking at it and at its neighbours, without playing a move.

#include <algorithm>

#include "engine/analysis/worms.h"
#include "engine/analysis/worms/stages.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"

namespace zorvik {
namespace {

/// A cavity with this many first-line points may give the stones inside it room to live.
constexpr int ROOMY_EDGE = 3;

/// The room around a string, measured one ring of empty points at a time. The rings go on from friendly
/// stones that they meet, and stop short of enemy ones.
class LibertyRings {
public:
    explicit LibertyRings(Point str) : str_(str), color_(board[str]) {
        for (Point liberty : findlib(str))
            room_[liberty] = !is_squeezed(liberty, SOUTH) && !is_squeezed(liberty, EAST);
    }

    /// Adds the next ring and returns how many points it has.
    int grow() {
        visited_ = {};
        return walk(str_);
    }

private:
    /// A liberty between two enemy stones, or between one and the edge, leads nowhere.
    bool is_squeezed(Point liberty, int across) const {
        const auto is_wall = [&](Point pos) { return !ON_BOARD1(pos) || board[pos] == OTHER_COLOR(color_); };
        return is_wall(liberty + across) && is_wall(liberty - across);
    }

    int walk(Point pos) {
        int found = 0;
        visited_[pos] = true;
        for (Point neighbor : neighbors(pos)) {
            if (board[neighbor] != EMPTY || room_[neighbor] || visited_[neighbor]) continue;
            if (has_neighbor_of_color(neighbor, OTHER_COLOR(color_))) continue;
            room_[neighbor] = visited_[neighbor] = true;
            found++;
        }
        if (point_is_ko(pos)) return found;
        for (Point neighbor : neighbors(pos))
            if (!visited_[neighbor] && (room_[neighbor] || board[neighbor] == color_))
                found += walk(neighbor);
        return found;
    }

    Point str_;
    Color color_;
    PointMap<bool> room_{};
    PointMap<bool> visited_{};
};

void count_higher_liberties(Point str) {
    LibertyRings rings(str);
    worm[str].liberties2 = rings.grow();
    worm[str].liberties3 = rings.grow();
    worm[str].liberties4 = rings.grow();
}

template <typename Points>
bool any_in_worm(const Points& points, Point str) {
    return std::ranges::any_of(points, [&](Point pos) { return is_worm_origin(pos, str); });
}

// The white stone is a cutting stone on the left. On the right Black can connect at *, so it is only a
// potential one.
//
//     X O        X O
//     O X        * X
void find_cutstone(Point str) {
    Point first = NO_MOVE;
    Point last = NO_MOVE;
    for (Point pos : board_points()) {
        if (board[pos] != OTHER_COLOR(board[str]) || !any_in_worm(neighbors(pos), str)) continue;
        if (first == NO_MOVE)
            first = worm[pos].origin;
        else if (!is_worm_origin(pos, first))
            last = worm[pos].origin;
    }
    if (last == NO_MOVE) return;
    worm[str].cutstone = count_common_liberties(first, last) > 0 ? POTENTIAL_CUTTING_STONE : CUTTING_STONE;
    debug_print(DEBUG_WORMS, "Worm at %1m has w1 %1m and w2 %1m, cutstone %d\n", str, first, last,
                worm[str].cutstone);
}

/// The points connected to `start` through points that `passes` accepts. They are marked in `seen`.
template <typename Passes>
PointList flood(Point start, PointMap<bool>& seen, Passes passes) {
    PointList region;
    region.push_back(start);
    seen[start] = true;
    for (int k = 0; k < region.size(); k++) {
        for (Point neighbor : neighbors(region[k])) {
            if (!ON_BOARD1(neighbor) || seen[neighbor] || !passes(neighbor)) continue;
            seen[neighbor] = true;
            region.push_back(neighbor);
        }
    }
    return region;
}

int worm_genus(Point str) {
    const auto is_outside = [&](Point pos) { return !is_worm_origin(pos, str); };
    PointMap<bool> seen{};
    int regions = 0;
    for (Point pos : board_points()) {
        if (seen[pos] || !is_outside(pos)) continue;
        flood(pos, seen, is_outside);
        regions++;
    }
    return regions - 1;
}

/// Of the capturable enemy worms that touch `str`, be it diagonally, the one that cuts most and then has
/// the fewest liberties.
Point find_adjacent_lunch(Point str) {
    Point lunch = NO_MOVE;
    for (Point pos : board_points()) {
        if (board[pos] != OTHER_COLOR(board[str]) || worm[pos].attack_codes[0] == FAILS) continue;
        if (!any_in_worm(surrounding_points(pos), str) || point_is_ko(pos)) continue;
        const worm_data& prey = worm[pos];
        if (lunch == NO_MOVE || prey.cutstone > worm[lunch].cutstone ||
            (prey.cutstone == worm[lunch].cutstone && prey.liberties < worm[lunch].liberties))
            lunch = prey.origin;
    }
    return lunch;
}

/// The empty space around a worm.
struct cavity {
    int border_colors = EMPTY;  ///< The colours, as bits, of the other stones that bound it.
    int edge_points = 0;
};

cavity cavity_around(Point str) {
    cavity around;
    PointMap<bool> seen{};
    const auto is_inside = [&](Point pos) { return board[pos] == EMPTY || is_worm_origin(pos, str); };
    for (Point pos : flood(str, seen, is_inside)) {
        if (board[pos] == EMPTY && is_edge_point(pos)) around.edge_points++;
        for (Point neighbor : neighbors(pos))
            if (ON_BOARD1(neighbor) && !is_inside(neighbor)) around.border_colors |= board[neighbor];
    }
    return around;
}

}  // namespace

void measure_worm_shapes() {
    for (Point str : worm_origins()) {
        count_higher_liberties(str);
        find_cutstone(str);
        worm[str].genus = worm_genus(str);
        propagate_worm(str);
    }
}

void find_lunches() {
    for (Point str : worm_origins()) {
        const Point lunch = find_adjacent_lunch(str);
        if (lunch == NO_MOVE || worm[lunch].attack_codes[0] < KO_A) continue;
        debug_print(DEBUG_WORMS, "lunch found for %1m at %1m\n", str, lunch);
        worm[str].lunch = lunch;
        propagate_worm(str);
    }
}

void find_inessential_worms() {
    for (Point str : worm_origins()) {
        worm_data& record = worm[str];
        if (record.genus != 0 || record.liberties2 != 0 || record.cutstone != 0 || record.lunch != NO_MOVE)
            continue;
        const cavity around = cavity_around(str);
        if (around.border_colors == EMPTY || around.border_colors == GRAY) continue;
        if (around.edge_points >= ROOMY_EDGE) continue;
        debug_print(DEBUG_WORMS, "Worm %1m identified as inessential.\n", str);
        record.inessential = true;
        propagate_worm(str);
    }
}

}  // namespace zorvik
