#include "engine/analysis/eyes/solver/setting.h"

#include <algorithm>
#include <span>

#include "engine/board/output.h"
#include "engine/board/position.h"

namespace zorvik {
namespace {

using Plan = PointMap<Color>;

// Black's idle moves are a, and then b. Both lie beside a living group:
//
//     | O b O
//     | X X a
//     | X . X
//     | . X X
//     +------
//
// In the upper right corner the figure is turned over.
bool place_idle_moves(bool upper_right, Plan& plan, PointList& auxiliary) {
    constexpr int SMALLEST_BOARD = 4;
    if (board_size < SMALLEST_BOARD) return false;
    const Point center = upper_right ? point_at(1, board_size - 2) : point_at(board_size - 2, 1);
    const Point outward = upper_right ? NORTH + EAST : SOUTH + WEST;
    auxiliary = {center - outward, center + 2 * (upper_right ? SOUTH : NORTH), SPARE_EYE};

    const auto is_white = [&](Point pos) { return plan[pos] == WHITE; };
    if (!is_white(center) || !is_white(auxiliary[1]) ||
        !std::ranges::all_of(surrounding_points(center), is_white))
        return false;
    for (Point pos : surrounding_points(center)) plan[pos] = BLACK;
    for (Point pos : {center, center + outward, auxiliary[0], auxiliary[1], SPARE_EYE}) plan[pos] = EMPTY;
    return true;
}

/// The board as seen from a margin, looking in one of the four directions.
struct outlook {
    Point margin;
    int direction;

    int row(int ahead, int aside) const {
        return row_of(margin) + ahead * row_delta[direction] + aside * row_delta[(direction + 1) % 4];
    }
    int column(int ahead, int aside) const {
        return column_of(margin) + ahead * col_delta[direction] + aside * col_delta[(direction + 1) % 4];
    }

    /// NO_MOVE if that is off the board.
    Point at(int ahead, int aside) const {
        const int i = row(ahead, aside);
        const int j = column(ahead, aside);
        return ON_BOARD2(i, j) ? point_at(i, j) : NO_MOVE;
    }
};

constexpr int BLOCK_SIDE = 4;

// The block needs a white frame, for which the edge may stand in only when the margin lies on it too.
bool has_room_for_block(const outlook& view, int ahead, int aside, const Plan& plan) {
    for (int i = 1; i < ahead; ++i)
        if (plan[view.at(i, 0)] != WHITE) return false;

    for (int a = -1; a <= BLOCK_SIDE; ++a) {
        for (int b = -1; b <= BLOCK_SIDE; ++b) {
            const Point pos = view.at(ahead + a, aside + b);
            if (plan[pos] == WHITE) continue;
            const bool in_frame = a < 0 || a == BLOCK_SIDE || b < 0 || b == BLOCK_SIDE;
            const bool along_margin =
                std::abs(view.row(ahead + a, aside + b) - row_of(view.margin)) == 1 ||
                std::abs(view.column(ahead + a, aside + b) - column_of(view.margin)) == 1;
            if (pos != NO_MOVE || !in_frame || !along_margin || !is_edge_point(view.margin)) return false;
        }
    }
    return true;
}

// A living block, and a stem from it to the margin:
//
//           X X X X
//     ! X X X . X X
//           X X . X
//           X X X X
void place_living_block(const outlook& view, int ahead, int aside, Plan& plan) {
    for (int i = 1; i < ahead; ++i) plan[view.at(i, 0)] = BLACK;
    for (int a = 0; a < BLOCK_SIDE; ++a)
        for (int b = 0; b < BLOCK_SIDE; ++b) plan[view.at(ahead + a, aside + b)] = BLACK;
    plan[view.at(ahead + 1, aside + 1)] = EMPTY;
    plan[view.at(ahead + 2, aside + 2)] = EMPTY;
}

bool place_margin_supports(std::span<const Point> margins, Plan& plan) {
    constexpr int NEAREST = 2;
    constexpr int FARTHEST = 5;
    if (margins.empty()) return true;

    for (int direction = 0; direction < 4; ++direction) {
        const outlook view{margins.back(), direction};
        const auto is_wall = [&](Point pos) { return pos == NO_MOVE || plan[pos] == WHITE; };
        if (!is_wall(view.at(1, 1)) || !is_wall(view.at(1, -1))) continue;

        for (int aside = 1 - BLOCK_SIDE; aside <= 0; ++aside) {
            for (int ahead = NEAREST; ahead <= FARTHEST; ++ahead) {
                if (!has_room_for_block(view, ahead, aside, plan)) continue;
                Plan extended = plan;
                place_living_block(view, ahead, aside, extended);
                if (!place_margin_supports(margins.first(margins.size() - 1), extended)) continue;
                plan = extended;
                return true;
            }
        }
    }
    return false;
}

/// Marks the seeds, and the stones of `color` that hang together with them.
PointMarks flood(PointList seeds, Color color, const Plan& plan) {
    PointMarks reached{};
    for (Point pos : seeds) reached[pos] = 1;
    for (int next = 0; next < seeds.size(); ++next) {
        for (Point pos : neighbors(seeds[next])) {
            if (plan[pos] != color || reached[pos]) continue;
            reached[pos] = 1;
            seeds.push_back(pos);
        }
    }
    return reached;
}

bool all_stones_have_liberties(const Plan& plan) {
    PointList empty;
    for (Point pos : board_points())
        if (plan[pos] == EMPTY) empty.push_back(pos);
    const ByColor<PointMarks> breathing{flood(empty, WHITE, plan), flood(empty, BLACK, plan)};
    return std::ranges::all_of(board_points(), [&](Point pos) { return breathing[plan[pos]][pos]; });
}

bool is_searchable(int vertices) {
    if (vertices > MAX_SEARCH_VERTICES)
        print_to_stderr("analyze_eyegraph: too large eyespace, %d vertices\n", vertices);
    return vertices <= MAX_SEARCH_VERTICES;
}

}  // namespace

std::optional<eye_setting> plan_eye_setting(const placed_shape& shape) {
    Plan plan;
    plan.fill(GRAY);
    for (Point pos : board_points()) plan[pos] = WHITE;
    for (Point pos : shape.points) plan[pos] = shape.stones.contains(pos) ? BLACK : EMPTY;

    PointList auxiliary;
    if (!is_searchable(shape.points.size() + AUXILIARY_VERTICES) ||
        !place_idle_moves(shape.near_bottom_left, plan, auxiliary) ||
        !place_margin_supports(shape.margins, plan) || !all_stones_have_liberties(plan))
        return std::nullopt;

    // White stones that the shape cuts off can be captured, and then be played on.
    PointList playable = shape.points;
    const PointMarks group = plan[GROUP_STONE] == WHITE ? flood({GROUP_STONE}, WHITE, plan) : PointMarks{};
    for (Point pos : board_points())
        if (plan[pos] == WHITE && !group[pos]) playable.push_back(pos);
    if (!is_searchable(playable.size() + AUXILIARY_VERTICES)) return std::nullopt;

    eye_setting setting{.stones = plan};
    for (Point pos : playable) setting.vertices.push_back(pos);
    for (Point pos : auxiliary) setting.vertices.push_back(pos);
    return setting;
}

}  // namespace zorvik
