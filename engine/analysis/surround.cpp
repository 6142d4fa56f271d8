#include "engine/analysis/surround.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/board/drawing.h"
#include "engine/board/numeric.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"

namespace zorvik {
namespace {

/// Marks in the map of the enclosure ...
constexpr signed char IN_HULL = 1;
constexpr signed char ON_RING = 2;

/// ... and in the map of the stones that it must hold.
constexpr signed char DRAGON_STONE = 1;
constexpr signed char FRIENDLY_STONE = 2;

/// Squared distances. An enclosing stone this close to the dragon always counts; between neighbouring
/// ones a wider gap than the first makes the enclosure weak, and than the second breaks it.
constexpr int CLOSE_TO_DRAGON = 8;
constexpr int TIGHT_GAP = 27;
constexpr int LOOSE_GAP = 60;

struct kept_map {
    int dragon_id;
    PointMarks hull;
};
constexpr int MAX_KEPT_MAPS = 10;
FixedList<kept_map, MAX_KEPT_MAPS> surround_cache;

PointList points_marked(const PointMarks& marks, signed char value) {
    PointList points;
    for (Point pos : board_points())
        if (marks[pos] == value) points.push_back(pos);
    return points;
}

// ---- The enclosing stones ----

/// The stones of the hostile neighbours. One on the second or third line also closes the way under it.
PointMarks mark_enclosure(Point pos) {
    PointMarks enclosure{};
    for (Point neighbor : neighbor_dragons(pos))
        if (board[neighbor] != board[pos]) mark_dragon(neighbor, enclosure, IN_HULL);

    for (Point stone : board_points()) {
        if (enclosure[stone] != IN_HULL) continue;
        for (int step : DIRECTIONS) {
            if (board[stone + step] != EMPTY) continue;
            if (!ON_BOARD1(stone + 2 * step))
                enclosure[stone + step] = IN_HULL;
            else if (board[stone + 2 * step] == EMPTY && !ON_BOARD1(stone + 3 * step))
                enclosure[stone + 2 * step] = IN_HULL;
        }
    }
    return enclosure;
}

int min_squared_distance(Point pos, const PointList& stones) {
    int nearest = INT_MAX;
    for (Point stone : stones) nearest = std::min(nearest, squared_distance(pos, stone));
    return nearest;
}

/// Unmarks the points that lie behind two others, as seen from the dragon.
void thin_enclosure(PointMarks& enclosure, const PointList& stones) {
    const PointList points = points_marked(enclosure, IN_HULL);
    PointMap<int> distance{};
    for (Point pos : points) distance[pos] = min_squared_distance(pos, stones);

    const auto is_screened = [&](Point pos) {
        const int reach = distance[pos];
        PointList screen;
        for (Point front : points) {
            if (!enclosure[front] || distance[front] >= reach || squared_distance(front, pos) >= reach)
                continue;
            if (min_squared_distance(front, screen) < reach) return true;
            screen.push_back(front);
        }
        return false;
    };
    // Taking a point away never screens another one, so one pass finds them all.
    for (Point pos : points)
        if (distance[pos] > CLOSE_TO_DRAGON && is_screened(pos)) enclosure[pos] = 0;
}

Point center_of(const PointList& stones) {
    int rows = 0;
    int columns = 0;
    for (Point stone : stones) {
        rows += row_of(stone);
        columns += column_of(stone);
    }
    return point_at(rows / stones.size(), columns / stones.size());
}

/// Grows with the angle from due south, clockwise, from -1 to 3. The centre itself comes last.
float bearing(Point pos, Point center) {
    constexpr float BEYOND_ALL = 4.0F;
    if (pos == center) return BEYOND_ALL;
    const double south = row_of(pos) - row_of(center);
    const double east = column_of(pos) - column_of(center);
    const auto cosine = static_cast<float>(south / std::sqrt(south * south + east * east));
    return east <= 0.0 ? -cosine : 2.0F + cosine;
}

/// Judges the gaps between the enclosing points as one goes round the dragon. The edge closes any gap.
int judge_gaps(PointList points, Point center) {
    comb_sort(points, [&](Point a, Point b) { return bearing(a, center) > bearing(b, center); });
    int widest = 0;
    for (int k = 0; k < points.size(); k++) {
        const Point a = points[k];
        const Point b = points[(k + 1) % points.size()];
        if (!is_edge_point(a) || !is_edge_point(b)) widest = std::max(widest, squared_distance(a, b));
    }
    return widest > LOOSE_GAP ? NOT_SURROUNDED : widest > TIGHT_GAP ? WEAKLY_SURROUNDED : SURROUNDED;
}

// ---- Their convex hull ----

/// Marks all that lies between the marked points. Each row of the hull runs from the leftmost to the
/// rightmost place where a line between two of them crosses it.
void fill_hull(PointMarks& hull) {
    std::array<int, MAX_BOARD> left, right;
    left.fill(MAX_BOARD);
    right.fill(-1);
    PointList points = points_marked(hull, IN_HULL);
    points.erase_if([&](Point pos) { return hull[pos + WEST] && hull[pos + EAST]; });
    for (Point top : points) {
        for (Point bottom : points) {
            const int height = row_of(bottom) - row_of(top);
            if (height <= 0 && bottom != top) continue;
            const int scale = std::max(height, 1);
            for (int down = 0; down <= height; down++) {
                const int row = row_of(top) + down;
                const int crossing = column_of(top) * scale + down * (column_of(bottom) - column_of(top));
                left[row] = std::min(left[row], (crossing + scale - 1) / scale);
                right[row] = std::max(right[row], crossing / scale);
            }
        }
    }
    for (int row = 0; row < board_size; row++)
        for (int col = left[row]; col <= right[row]; col++) hull[point_at(row, col)] = IN_HULL;
}

void mark_ring(PointMarks& hull) {
    for (Point pos : points_marked(hull, IN_HULL))
        for (Point neighbor : neighbors(pos))
            if (ON_BOARD1(neighbor) && !hull[neighbor]) hull[neighbor] = ON_RING;
}

// ---- What the hull must hold ----

/// Whether the stone on the ring is a clean diagonal move away from a friend inside.
bool reaches_into_hull(Point stone, const PointMarks& hull) {
    for (int vertical : {NORTH, SOUTH}) {
        for (int horizontal : {WEST, EAST}) {
            const Point inside = stone + vertical + horizontal;
            if (board[inside] == board[stone] && hull[inside] == IN_HULL &&
                board[stone + vertical] == EMPTY && board[stone + horizontal] == EMPTY)
                return true;
        }
    }
    return false;
}

/// A friendly neighbour with one foot in the hull is a way out, unless it is shut in as well.
void add_friends(Point pos, const PointMarks& hull, PointMarks& group) {
    for (Point stone : board_points()) {
        if (board[stone] != board[pos] || group[stone] || !are_neighbor_dragons(stone, pos)) continue;
        if (hull[stone] == IN_HULL || (hull[stone] == ON_RING && reaches_into_hull(stone, hull)))
            mark_dragon(stone, group, FRIENDLY_STONE);
    }
}

/// Whether a one-point jump that nobody peeps at leads from `stone` to a friend outside the hull.
bool jumps_out(Point stone, const PointMarks& hull) {
    const Color color = board[stone];
    const auto is_free = [&](Point pos) { return board[pos] == EMPTY || board[pos] == color; };
    for (int k = 0; k < 4; k++) {
        const Point gap = stone + delta[k];
        const Point beyond = gap + delta[k];
        const int across = delta[(k + 1) % 4];
        if (board[gap] == EMPTY && board[beyond] == color && hull[beyond] != IN_HULL &&
            is_free(gap + across) && is_free(gap - across))
            return true;
    }
    return false;
}

/// Lowers the verdict on the gaps by what sticks out of the hull.
int judge_containment(int status, Point pos, const PointMarks& group, const PointMarks& hull) {
    if (status == NOT_SURROUNDED || (dragon[pos].size == 1 && hull[pos] == ON_RING)) return NOT_SURROUNDED;
    for (Point stone : board_points()) {
        if (!group[stone]) continue;
        if (!hull[stone] || jumps_out(stone, hull)) return NOT_SURROUNDED;
        if (hull[stone] == ON_RING) status = WEAKLY_SURROUNDED;
    }
    return status;
}

void show_surround_map(const PointMarks& group, const PointMarks& hull) {
    constexpr terminal_color GROUP_PAINT[] = {GREEN, RED, YELLOW};  // Outside, in the hull, on the ring.
    constexpr terminal_color OTHER_PAINT[] = {NO_COLOR, BLUE, CYAN};
    begin_board_drawing();
    for (Point pos : board_points()) {
        const char symbol = board[pos] != EMPTY ? plain_point_char(pos) : hull[pos] ? '*' : '.';
        draw_board_point(pos, symbol, (group[pos] ? GROUP_PAINT : OTHER_PAINT)[hull[pos]]);
    }
    end_board_drawing();
}

}  // namespace

int compute_surround_status(Point pos, Point move, surround_display display, int* size) {
    if (dragon2_of(pos).hostile_neighbors == 0) return NOT_SURROUNDED;

    PointMarks group{};
    mark_dragon(pos, group, DRAGON_STONE);
    const PointList stones = points_marked(group, DRAGON_STONE);

    PointMarks hull = mark_enclosure(pos);
    thin_enclosure(hull, stones);
    int status = judge_gaps(points_marked(hull, IN_HULL), center_of(stones));

    if (move != NO_MOVE) {
        CHECK_AT(ON_BOARD1(move), move);
        hull[move] = IN_HULL;
    }
    if (display == SHOW_SURROUND_STEPS) show_surround_map(group, hull);
    fill_hull(hull);
    mark_ring(hull);
    add_friends(pos, hull, group);
    status = judge_containment(status, pos, group, hull);

    if (display == SHOW_SURROUND_STEPS || (display == SHOW_IF_SURROUNDED && status != NOT_SURROUNDED))
        show_surround_map(group, hull);
    if (move == NO_MOVE && status != NOT_SURROUNDED && !surround_cache.full())
        surround_cache.push_back({dragon[pos].id, hull});
    if (size) *size = points_marked(hull, IN_HULL).size();
    return status;
}

int does_surround(Point move, Point pos) {
    return dragon_surround_status(pos) != NOT_SURROUNDED ? NOT_SURROUNDED
                                                         : compute_surround_status(pos, move);
}

int dragon_surround_status(Point pos) { return dragon2_of(pos).surround_status; }

int surround_map(Point pos, Point point) {
    const kept_map* kept = std::ranges::find(surround_cache, dragon[pos].id, &kept_map::dragon_id);
    return kept == surround_cache.end() ? -1 : kept->hull[point];
}

void reset_surround_cache() { surround_cache.clear(); }

}  // namespace zorvik
