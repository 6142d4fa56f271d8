#include "engine/analysis/dragons/neighbors.h"

#include "engine/analysis/influence.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"

namespace zorvik {
namespace {

constexpr int MAX_REACH = 5;

/// In place of a dragon's id: two dragons are equally near.
constexpr int CONTESTED = -2;

Color color_of(int id) { return board[dragon2[id].origin]; }

// Beyond its liberties a dragon reaches on only from its own side's area, and never into the opponent's.
bool may_spread(Point from, Point to, Color color) {
    const influence_data& q = initial_influence(color);
    return area_owner(q, from) == color && area_owner(q, to) != OTHER_COLOR(color);
}

/// For each point the id of the dragon that reaches it first, CONTESTED or NO_DRAGON.
PointMap<int> find_nearest_dragons() {
    PointMap<int> owner;
    owner.fill(NO_DRAGON);
    for (Point pos : board_points()) owner[pos] = dragon[pos].id;

    PointMap<int> distance{};
    for (int step = 1; step <= MAX_REACH; ++step) {
        for (Point from : board_points()) {
            if (distance[from] != step - 1 || owner[from] < 0) continue;
            for (Point to : neighbors(from)) {
                if (!ON_BOARD1(to) || (owner[to] != NO_DRAGON && distance[to] < step)) continue;
                if (step > 1 && !may_spread(from, to, color_of(owner[from]))) continue;
                owner[to] = owner[to] == NO_DRAGON || owner[to] == owner[from] ? owner[from] : CONTESTED;
                distance[to] = step;
            }
        }
    }
    return owner;
}

void add_adjacent_dragon(int a, int b) {
    dragon_details& details = dragon2[a];
    if (details.adjacent.full() || !details.adjacent.push_unique(b)) return;
    if (color_of(a) != color_of(b)) ++details.hostile_neighbors;
}

void add_adjacent_dragons(int a, int b) {
    if (a < 0 || b < 0 || a == b) return;
    add_adjacent_dragon(a, b);
    add_adjacent_dragon(b, a);
}

}  // namespace

void collect_neighbor_dragons() {
    const PointMap<int> owner = find_nearest_dragons();
    for (Point pos : board_points()) {
        if (owner[pos] == CONTESTED) {
            const auto around = neighbors(pos);
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j) add_adjacent_dragons(owner[around[i]], owner[around[j]]);
        } else {
            add_adjacent_dragons(owner[pos], owner[pos + NORTH]);
            add_adjacent_dragons(owner[pos], owner[pos + EAST]);
        }
    }
}

}  // namespace zorvik
