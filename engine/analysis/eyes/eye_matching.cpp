#include "engine/analysis/eyes/eye_matching.h"

#include "engine/analysis/eyes/eye_graph_lookup.h"
#include "engine/board/check.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

struct eye_space {
    const PointList& points;
    const EyeMap& eye;
    const HalfEyeMap& heye;

    Point origin() const { return points[0]; }
    Color color() const { return eye[origin()].color; }
    bool contains(Point pos) const { return eye[pos].origin == origin(); }
};

// A half eye behaves like a proper point with one more margin hanging from it: whoever takes the margin
// decides the eye. That margin follows its half eye in the lists, and has no point of its own.
struct board_graph {
    FixedList<Point, MAX_EYE_GRAPH_SIZE> points;
    FixedList<eye_vertex, MAX_EYE_GRAPH_SIZE> vertices;

    bool add(Point pos, const eye_vertex& vertex) {
        if (points.size() == MAX_EYE_GRAPH_SIZE) return false;
        points.push_back(pos);
        vertices.push_back(vertex);
        return true;
    }

    void link(int a, int b) {
        vertices[a].neighbors |= static_cast<VertexSet>(1U << b);
        vertices[b].neighbors |= static_cast<VertexSet>(1U << a);
    }
};

eye_vertex vertex_at(Point pos, const EyeMap& eye) {
    const edge_class edge = is_corner_point(pos) ? IN_CORNER : is_edge_point(pos) ? ON_EDGE : ANYWHERE;
    return {eye[pos].marginal, edge, board[pos] == EMPTY ? MAY_BE_EMPTY : MAY_HOLD_STONE, 0};
}

/// Fails if the graph is larger than any in the table.
bool build_graph(const eye_space& space, Point whole_eye, board_graph& graph) {
    for (Point pos : space.points) {
        const int index = graph.points.size();
        if (!graph.add(pos, vertex_at(pos, space.eye))) return false;
        for (int earlier = 0; earlier < index; ++earlier)
            if (graph.points[earlier] == pos + WEST || graph.points[earlier] == pos + NORTH)
                graph.link(earlier, index);

        if (!is_half_eye(space.heye, pos) || pos == whole_eye) continue;
        if (!graph.add(NO_MOVE, {true, ANYWHERE, MAY_BE_EMPTY, 0})) return false;
        graph.link(index, index + 1);
    }
    return true;
}

void add_vital_moves(const board_graph& graph, int vertex, const HalfEyeMap& heye, eye_vertex_flag side,
                     VitalMoves& moves) {
    if (graph.points[vertex] != NO_MOVE) {
        moves.push_back(graph.points[vertex]);
        return;
    }
    const half_eye_data& half = heye[graph.points[vertex - 1]];
    for (Point move : side == EYE_ATTACK_POINT ? half.attack_points : half.defense_points)
        moves.push_back(move);
}

// Of several vital points, the one in the thick of the eye space is the most likely to work in practice.
int centrality(Point move, const eye_space& space) {
    const auto is_proper = [&](Point pos) {
        return space.eye[pos].color == space.color() && !space.eye[pos].marginal;
    };
    int score = 0;
    for (Point neighbor : neighbors(move))
        if (is_proper(neighbor)) score += board[neighbor] == EMPTY ? 2 : 3;
    for (Point diagonal : diagonals(move))
        if (is_proper(diagonal)) score += 1;
    return score;
}

Point best_vital_move(const VitalMoves& moves, const eye_space& space, eye_vertex_flag side) {
    constexpr int UNSAFE_PENALTY = 5;
    constexpr int OUTSIDE_SCORE = 2;
    CHECK_AT(!moves.empty(), space.origin());
    if (moves.size() == 1) return moves[0];

    Point best = NO_MOVE;
    int best_score = 0;
    for (Point move : moves) {
        int score = centrality(move, space);
        if (side == EYE_DEFENSE_POINT && safe_move(move, space.color()) != WIN) score -= UNSAFE_PENALTY;
        if (score == 0) score = OUTSIDE_SCORE;
        if (best == NO_MOVE || score > best_score) {
            best = move;
            best_score = score;
        }
    }
    return best;
}

/// One look into the table. The half eye at `whole_eye`, if any, is taken for a proper point.
std::optional<eye_graph_match> match_eye_graph(const eye_space& space, Point whole_eye = NO_MOVE) {
    board_graph graph;
    if (!build_graph(space, whole_eye, graph)) return std::nullopt;
    VertexMap map;
    const eye_graph* row = find_eye_graph(graph.vertices, map);
    if (row == nullptr) return std::nullopt;

    eye_graph_match match;
    match.value = row->value;
    if (eye_move_urgency(row->value) > 0) {
        for (std::size_t q = 0; q < row->vertices.size(); ++q) {
            const int flags = row->vertices[q].flags;
            if (flags & EYE_ATTACK_POINT)
                add_vital_moves(graph, map[q], space.heye, EYE_ATTACK_POINT, match.attacks);
            if (flags & EYE_DEFENSE_POINT)
                add_vital_moves(graph, map[q], space.heye, EYE_DEFENSE_POINT, match.defenses);
        }
        match.attack_point = best_vital_move(match.attacks, space, EYE_ATTACK_POINT);
        match.defense_point = best_vital_move(match.defenses, space, EYE_DEFENSE_POINT);
        debug_print(DEBUG_EYES, "  vital points: %1m (attack) %1m (defense)\n", match.attack_point,
                    match.defense_point);
        debug_print(DEBUG_EYES, "  pattern matched:  %d\n", row->pattern_number);
    }
    trace("eye space at %1m of type %d\n", space.origin(), row->pattern_number);
    return match;
}

Point first_inside(const FixedList<Point, 4>& moves, const eye_space& space) {
    for (Point move : moves)
        if (space.contains(move)) return move;
    return NO_MOVE;
}

// The move that decides a half eye may lie inside the eye space, and there be a vital point as well. The
// graph shows these as two moves, and so misses that one stone does both.
void combine_with_half_eye(const eye_space& space, Point half, eye_graph_match& match) {
    const std::optional<eye_graph_match> whole = match_eye_graph(space, half);
    if (!whole) return;

    const Point attack_move = first_inside(space.heye[half].attack_points, space);
    if (min_eyes(match.value) > min_eyes(whole->value) && whole->attacks.contains(attack_move)) {
        match.value.a = whole->value.a;
        match.value.b = whole->value.b;
        match.attacks = {attack_move};
        match.attack_point = whole->attack_point;
    }

    const Point defense_move = first_inside(space.heye[half].defense_points, space);
    if (max_eyes(match.value) < max_eyes(whole->value) && whole->defenses.contains(defense_move)) {
        match.value.c = whole->value.c;
        match.value.d = whole->value.d;
        match.defenses = {defense_move};
        match.defense_point = whole->defense_point;
    }

    if (min_eyes(match.value) == max_eyes(match.value)) return;
    if (match.attack_point == NO_MOVE)
        match.attack_point = attack_move != NO_MOVE ? attack_move : defense_move;
    if (match.defense_point == NO_MOVE)
        match.defense_point = defense_move != NO_MOVE ? defense_move : attack_move;
}

// A half eye that the opponent can spoil only through a ko is worth playing for as if it were whole.
void gamble_on_ko(const eye_space& space, Point half, eye_graph_match& match) {
    const std::optional<eye_graph_match> whole = match_eye_graph(space, half);
    if (whole && max_eyes(match.value) < max_eyes(whole->value)) match = *whole;
}

}  // namespace

std::optional<eye_graph_match> eye_graph_value(const PointList& points, const EyeMap& eye,
                                               const HalfEyeMap& heye) {
    const eye_space space{points, eye, heye};
    std::optional<eye_graph_match> match = match_eye_graph(space);
    if (!match) return match;

    Point combination = NO_MOVE;
    FixedList<Point, MAX_EYE_GRAPH_SIZE> kos;
    for (Point pos : points) {
        if (!is_half_eye(heye, pos)) continue;
        const bool decided_inside = first_inside(heye[pos].attack_points, space) != NO_MOVE ||
                                    first_inside(heye[pos].defense_points, space) != NO_MOVE;
        if (combination == NO_MOVE && decided_inside) combination = pos;
        if (heye[pos].value < EVEN_HALF_EYE) kos.push_back(pos);
    }
    if (combination != NO_MOVE) combine_with_half_eye(space, combination, *match);
    if (kos.size() == 1) gamble_on_ko(space, kos[0], *match);
    return match;
}

}  // namespace zorvik
