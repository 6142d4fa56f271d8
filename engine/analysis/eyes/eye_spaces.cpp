/*
 * Turns the domains of both colours into a map for each colour, in which the points of one eye
 * space share an origin. Points are first marked as eye space, margin or neither, then flooded
 * into spaces, then measured. The functions that list, spread or print a space scan on from its
 * origin and stop after `esize` points, so they need compute_eye_space_sizes() to have run on the
 * map.
 */
#include "engine/analysis/eyes/eye_spaces.h"

#include <algorithm>

#include "engine/analysis/eyes/domains.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// Ground that lies in both domains is a margin to whoever has ground of his own next to it.
void mark_eye_points(EyeMap& eye, Color color, const eye_domains& domains) {
    // Take a row of ground a b c d, with a and b in the own domain, c and d in the other. Point b
    // is then a margin although one domain alone covers it, since c is the other's ground. Had the
    // own domain reached c as well, c would be the margin and b not.
    const PointSet& own = color == BLACK ? domains.black : domains.white;
    const PointSet& other = color == BLACK ? domains.white : domains.black;
    const PointSet own_only = own & ~other;
    const PointSet other_only = other & ~own;
    const PointSet space = own_only | (own & adjacent_to(own_only));
    const PointSet exposed = other | adjacent_to(other_only);
    const PointSet marked = domains.ground & ~other_only;

    eye.fill({});
    for (Point pos : board_points()) {
        if (!marked[pos]) continue;
        // Ground that neither domain covers, or that both cover with no own ground beside it,
        // turns GRAY and joins no eye space of `color`.
        eye[pos].color = space[pos] ? color : GRAY;
        eye[pos].marginal = space[pos] && exposed[pos];
    }
}

// Two margins side by side do not hold an eye space together.
PointList flood_eye_space(Point origin, EyeMap& eye) {
    PointList points;
    points.push_back(origin);
    eye[origin].origin = origin;
    // `points` is both queue and result, so it grows while the loop runs. Setting `origin` on
    // arrival keeps a point from being queued twice.
    for (int next = 0; next < points.size(); ++next) {
        const eye_data& from = eye[points[next]];
        for (Point neighbor : neighbors(points[next])) {
            eye_data& to = eye[neighbor];
            if (to.color != from.color || to.origin != NO_MOVE || (from.marginal && to.marginal)) continue;
            to.origin = origin;
            points.push_back(neighbor);
        }
    }
    return points;
}

void measure_eye_space(const PointList& points, EyeMap& eye) {
    const auto margins = std::ranges::count_if(points, [&](Point pos) { return eye[pos].marginal; });
    for (Point pos : points) {
        eye_data& point = eye[pos];
        int in_space = 0;
        int marginal = 0;
        for (Point neighbor : neighbors(pos)) {
            // The whole space must be flooded before this. Two adjacent margins count each other
            // if both belong to the space, though the flood did not pass between them.
            const bool same_space = eye[neighbor].origin == point.origin;
            in_space += same_space;
            marginal += same_space && eye[neighbor].marginal;
        }
        point.esize = static_cast<std::int16_t>(points.size());
        point.msize = static_cast<std::int16_t>(margins);
        point.neighbors = static_cast<std::int8_t>(in_space);
        point.marginal_neighbors = static_cast<std::int8_t>(marginal);
    }
}

void list_eye_point(Point pos, const EyeMap& eye, const HalfEyeMap& heye) {
    const char* stone = IS_STONE(board[pos]) ? "X" : "";
    if (eye[pos].marginal) {
        print_to_stderr("%1m (%s!)\n", pos, stone);
    } else if (!is_half_eye(heye, pos)) {
        print_to_stderr("%1m%s\n", pos, IS_STONE(board[pos]) ? " (X)" : "");
    } else if (heye[pos].value == EVEN_HALF_EYE) {
        print_to_stderr("%1m (%sH)\n", pos, stone);
    } else {
        print_to_stderr("%1m (%sH) (topological eye value = %f)\n", pos, stone, heye[pos].value);
    }
}

char eye_point_symbol(Point pos, const EyeMap& eye, const HalfEyeMap& heye) {
    // A stone on a margin is drawn as X or H, while list_eye_point() shows it as (X!).
    if (IS_STONE(board[pos])) return is_half_eye(heye, pos) ? 'H' : 'X';
    if (eye[pos].marginal) return '!';
    return is_half_eye(heye, pos) ? 'h' : '.';
}

}  // namespace

bool is_lively_worm(Point stone) { return !worm[stone].inessential && !is_tactically_dead(stone); }

void build_eye_domains(EyeMap* black, EyeMap* white, LivelyTest is_lively) {
    const eye_domains domains = find_eye_domains(is_lively);
    for (Color color : {BLACK, WHITE}) {
        EyeMap* eye = color == BLACK ? black : white;
        if (eye == nullptr) continue;
        mark_eye_points(*eye, color, domains);
        compute_eye_space_sizes(*eye, color);
    }
}

void compute_eye_space_sizes(EyeMap& eye, Color color) {
    // Origins are cleared on the whole map, as the flood takes a set origin for a point already
    // claimed.
    for (eye_data& point : eye) point.origin = NO_MOVE;
    for (Point pos : board_points())
        if (eye[pos].color == color && eye[pos].origin == NO_MOVE)
            measure_eye_space(flood_eye_space(pos, eye), eye);
}

PointList eye_space_origins(const EyeMap& eye) {
    PointList origins;
    for (Point pos : board_points())
        if (eye[pos].origin == pos) origins.push_back(pos);
    return origins;
}

PointList eye_space_points(Point origin, const EyeMap& eye) {
    PointList points;
    if (eye[origin].origin != origin) return points;
    // Counting up to `esize` spares a scan of the rest of the board, and works because no point of
    // a space comes before its origin.
    for (Point pos = origin; points.size() < eye[origin].esize; ++pos)
        if (eye[pos].origin == origin) points.push_back(pos);
    return points;
}

void spread_eye_data(Point origin, EyeMap& eye) {
    for (Point pos : eye_space_points(origin, eye)) {
        eye[pos].color = eye[origin].color;
        eye[pos].esize = eye[origin].esize;
        eye[pos].msize = eye[origin].msize;
        eye[pos].value = eye[origin].value;
    }
}

PointList find_eye_dragons(Point origin, const EyeMap& eye, Color color) {
    debug_print(DEBUG_MISCELLANEOUS, "find_eye_dragons: %1m %C\n", origin, color);

    PointList wall;
    for (Point pos : eye_space_points(origin, eye)) {
        if (eye[pos].marginal) continue;
        for (Point neighbor : neighbors(pos))
            if (board[neighbor] == color) wall.push_unique(neighbor);
    }
    // Sorting makes the dragons come out in the order of their first stone on the wall, whatever
    // way the neighbours were visited.
    std::ranges::sort(wall);

    PointList dragons;
    for (Point stone : wall) {
        if (dragons.push_unique(dragon[stone].origin))
            debug_print(DEBUG_MISCELLANEOUS, "  dragon: %1m %1m\n", stone, dragon[stone].origin);
    }
    return dragons;
}

void print_eye_space(const EyeMap& eye, const HalfEyeMap& heye, Point origin) {
    print_to_stderr("Eyespace at %1m: color=%C, esize=%d, msize=%d\n", origin, eye[origin].color,
                    eye[origin].esize, eye[origin].msize);
    const PointList points = eye_space_points(origin, eye);
    for (Point pos : points) list_eye_point(pos, eye, heye);
    print_to_stderr("\n");
    if (points.empty()) return;

    // Board order puts the first and last rows at the two ends of the list, so just the columns
    // need a search.
    const auto [left, right] = std::ranges::minmax(points, {}, column_of);
    for (int row = row_of(origin); row <= row_of(points.back()); ++row) {
        print_to_stderr("");
        for (int column = column_of(left); column <= column_of(right); ++column) {
            const Point pos = point_at(row, column);
            print_to_stderr("%o%c", eye[pos].origin == origin ? eye_point_symbol(pos, eye, heye) : ' ');
        }
        print_to_stderr("%o\n");
    }
}

}  // namespace zorvik
