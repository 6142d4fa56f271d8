// Which worms are nearest to each point. Distance is counted in steps along the lines, through anything.

#include "engine/analysis/worms.h"
#include "engine/analysis/worms/stages.h"
#include "engine/board/position.h"

namespace zorvik {
namespace {

/// How far a worm's claim to empty points goes, and how far a point looks for the worms of one colour.
constexpr int EFFECTIVE_SIZE_REACH = 4;
constexpr int NEAREST_WORM_REACH = 6;

/// What an empty point adds to the effective sizes of the worms that share it.
constexpr double EMPTY_POINT_SHARE = 0.5;

/// There are no more than 4d points at distance d, so no more worms can be equally near.
using EquallyNear = FixedList<Point, 4 * NEAREST_WORM_REACH>;

/// For each point within `reach` steps of a stone of `colors`, the worms that get there first.
PointMap<EquallyNear> collect_nearest_worms(Color colors, int reach) {
    constexpr int UNREACHED = -1;
    PointMap<EquallyNear> nearest;
    PointMap<int> distance;
    distance.fill(UNREACHED);
    for (Point pos : board_points()) {
        if (!(board[pos] & colors)) continue;
        distance[pos] = 0;
        nearest[pos].push_back(worm[pos].origin);
    }

    for (int steps = 1; steps <= reach; steps++) {
        for (Point pos : board_points()) {
            if (distance[pos] != UNREACHED) continue;
            for (Point neighbor : neighbors(pos)) {
                if (distance[neighbor] != steps - 1) continue;
                distance[pos] = steps;
                for (Point str : nearest[neighbor]) nearest[pos].push_unique(str);
            }
        }
    }
    return nearest;
}

void compute_effective_sizes() {
    const PointMap<EquallyNear> nearest = collect_nearest_worms(GRAY, EFFECTIVE_SIZE_REACH);
    for (Point pos : board_points()) {
        for (Point str : nearest[pos]) {
            const double share = board[pos] == EMPTY ? EMPTY_POINT_SHARE / nearest[pos].size() : 1.0;
            worm[str].effective_size = static_cast<float>(worm[str].effective_size + share);
        }
    }
    for (Point str : worm_origins()) propagate_worm(str);
}

void list_nearest_worms(Color color, NearestWorms& lists) {
    const PointMap<EquallyNear> nearest = collect_nearest_worms(color, NEAREST_WORM_REACH);
    for (Point pos : board_points()) {
        if (nearest[pos].size() > MAX_NEAREST_WORMS) continue;
        for (Point str : nearest[pos]) lists[pos].push_back(str);
    }
}

}  // namespace

void find_nearest_worms() {
    compute_effective_sizes();
    list_nearest_worms(BLACK, nearest_worms_black);
    list_nearest_worms(WHITE, nearest_worms_white);
}

}  // namespace zorvik
