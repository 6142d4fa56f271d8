/*
 * Judges an eye space in two ways, one at face value and one that also gives a cautious minimum.
 * Both ask the table of shapes first and fall back on a count of points from which margins are
 * subtracted. The cautious way then corrects its minimum, and proposes a margin or half eye if no
 * move is known and the minimum still differs from the maximum. Sizes and neighbour counts are
 * read from the map, so they must be up to date.
 */
#include "engine/analysis/eyes/eye_values.h"

#include <algorithm>
#include <array>

#include "engine/analysis/eyes/eye_matching.h"
#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"

namespace zorvik {
namespace {

/// Each margin costs an eye space two points: itself, and the one at which the push is blocked.
constexpr int MARGIN_COST = 2;

/// The fewest points, after the margins are paid for, that are taken for two eyes.
constexpr int TWO_EYE_SIZE = 4;

void show_if_debugging(Point origin, const EyeMap& eye, const HalfEyeMap& heye) {
    if (!debugging(DEBUG_EYES)) return;
    print_eye_space(eye, heye, origin);
    print_to_stderr("\n");
}

void keep_first(const VitalMoves& moves, FixedList<Point, MAX_EYE_VITAL_POINTS>& kept) {
    kept.clear();
    for (int k = 0; k < std::min(moves.size(), MAX_EYE_VITAL_POINTS); ++k) kept.push_back(moves[k]);
}

struct eye_measures {
    int margins = 0;  ///< Half eyes included.
    int effective_size = 0;
    int interior_stones = 0;
};

eye_measures measure(const PointList& points, const EyeMap& eye, const HalfEyeMap& heye) {
    eye_measures measures{.effective_size = points.size()};
    for (Point pos : points) {
        // A margin costs two points, or three beside another margin; a half eye that is not a
        // margin costs one. Five points with one lone margin and one such half eye come to 5 - 2 -
        // 2 + 1 = 2, with `margins` at 2.
        if (eye[pos].marginal || is_half_eye(heye, pos)) {
            ++measures.margins;
            measures.effective_size -= MARGIN_COST;
            if (eye[pos].marginal && eye[pos].marginal_neighbors > 0) --measures.effective_size;
            if (is_half_eye(heye, pos)) ++measures.effective_size;
        } else if (IS_STONE(board[pos])) {
            ++measures.interior_stones;
        }
    }
    return measures;
}

// How much room an invader would find. A corridor is safe; an open square along the edge, behind a wall in
// many pieces, is not.
int bulk_score(const PointList& points, const EyeMap& eye) {
    // Indexed by the neighbours a point has within the space. A corridor of three away from the
    // edge, walled by one string, scores -1 + 1 - 1 + 4 = 3.
    constexpr std::array BULK_BY_NEIGHBORS = {-1, -1, 1, 4, 12};
    constexpr int BULK_OF_WALL_STRING = 4;
    constexpr int BULK_OF_EDGE = 2;

    int score = 0;
    PointList wall;
    for (Point pos : points) {
        score += BULK_BY_NEIGHBORS[eye[pos].neighbors];
        for (Point neighbor : neighbors(pos)) {
            if (!ON_BOARD1(neighbor)) score += BULK_OF_EDGE;
            if (board[neighbor] == eye[pos].color) wall.push_unique(string_origin(neighbor));
        }
    }
    return score + BULK_OF_WALL_STRING * wall.size();
}

// Beyond eight points every second one may be another eye, unless the space is too bulky to be defended.
void guess_large_eye(const PointList& points, const EyeMap& eye, int effective_size, int spare_points,
                     pessimistic_eye_verdict& verdict) {
    constexpr int TOO_LARGE_TO_KILL = 15;
    const int esize = points.size();
    const int bulk = bulk_score(points, eye);
    // Twelve points without margins give a threshold of 3 * 4 + 4 * 10 = 52 and a first guess of 2
    // + 4 / 2 = 4 eyes. A bulk of 76 lowers that to 4 - 24 / 12 = 2 and leaves the minimum at 1. A
    // bulk of 60 takes off 8 / 12, which is 0, and being under 64 makes the minimum 4 too.
    const int threshold = (effective_size - 9) * (effective_size - 8) + 4 * (esize - 2);
    debug_print(DEBUG_EYES, "size: %d(%d), threshold: %d, bulk score: %d\n", esize, effective_size, threshold,
                bulk);

    int eyes = 2 + spare_points / 2;
    const bool huge = effective_size >= TOO_LARGE_TO_KILL;
    if (bulk > threshold && !huge) eyes = std::max(2, eyes - (bulk - threshold) / esize);
    if (bulk < esize + threshold || huge) verdict.pessimistic_min = eyes;
    verdict.value = settled_eyes(eyes);
}

pessimistic_eye_verdict guess_eye(const PointList& points, const EyeMap& eye, const eye_measures& measures) {
    constexpr int LARGE_SIZE = 8;
    const int size = measures.effective_size;
    const bool open = measures.margins > 0;

    pessimistic_eye_verdict verdict;
    if (size <= 0) {
        // The two halves of this value differ, so eye_value_pessimistic() goes on to look for a
        // move, unless interior stones raise the minimum to 1.
        if (points.size() - measures.margins > 2) verdict.value = {0, 0, 1, 1};
    } else if (size < TWO_EYE_SIZE) {
        verdict.value = settled_eyes(1);
        verdict.pessimistic_min = open ? 0 : 1;
    } else {
        verdict.value = settled_eyes(2);
        verdict.pessimistic_min = 1;
        // A closed space counts as large from 8 effective points, one with margins or half eyes
        // from 10.
        const int spare_points = size - LARGE_SIZE - (open ? MARGIN_COST : 0);
        if (spare_points >= 0) guess_large_eye(points, eye, size, spare_points, verdict);
    }
    return verdict;
}

// The best margin is the one with most ways into the eye space. Scores are in hundredths of such a way.
void propose_margin(const PointList& points, const EyeMap& eye, const HalfEyeMap& heye,
                    eye_verdict& verdict) {
    constexpr int WAY_IN = 100;
    constexpr int HALF_EYE_SCORE = 75;
    constexpr int SELF_ATARI_PENALTY = 50;
    constexpr int FIRST_LINE_PENALTY = 10;

    int best_score = 0;
    const auto propose = [&](int score, Point attack_point, Point defense_point) {
        // Equal scores keep the earlier point, and a score of 0 proposes nothing.
        if (score <= best_score) return;
        best_score = score;
        verdict.attack_point = attack_point;
        verdict.defense_point = defense_point;
    };
    for (Point pos : points) {
        if (eye[pos].marginal && board[pos] == EMPTY) {
            // With one way in, a margin scores 100, or 90 on the edge, and beats a half eye;
            // self-atari brings it down to 50 or 40, below one.
            int score = WAY_IN * eye[pos].neighbors;
            if (move_is_self_atari(pos, OTHER_COLOR(eye[pos].color))) score -= SELF_ATARI_PENALTY;
            if (is_edge_point(pos)) score -= FIRST_LINE_PENALTY;
            propose(score, pos, pos);
        } else if (is_half_eye(heye, pos)) {
            propose(HALF_EYE_SCORE, heye[pos].attack_points[0], heye[pos].defense_points[0]);
        }
    }
}

}  // namespace

eye_verdict eye_space_value(Point origin, const EyeMap& eye, const HalfEyeMap& heye,
                            eye_vital_points* vital_points) {
    show_if_debugging(origin, eye, heye);
    const PointList points = eye_space_points(origin, eye);
    if (points.empty()) return {};

    if (const auto match = eye_graph_value(points, eye, heye)) {
        if (vital_points != nullptr) {
            keep_first(match->attacks, vital_points->attack_points);
            keep_first(match->defenses, vital_points->defense_points);
        }
        return {match->value, match->attack_point, match->defense_point};
    }
    // Half eyes cost nothing here, unlike in measure(). Seven points with two margins leave 3 and
    // so one eye; eight leave 4 and so two. `vital_points` stays as the caller passed it.
    const int size = eye[origin].esize - MARGIN_COST * eye[origin].msize;
    return {settled_eyes(size >= TWO_EYE_SIZE ? 2 : size > 0 ? 1 : 0)};
}

pessimistic_eye_verdict eye_value_pessimistic(Point origin, const EyeMap& eye, const HalfEyeMap& heye) {
    show_if_debugging(origin, eye, heye);
    const PointList points = eye_space_points(origin, eye);
    const eye_measures measures = measure(points, eye, heye);

    pessimistic_eye_verdict verdict;
    const auto match = eye_graph_value(points, eye, heye);
    if (match) {
        // A single point that the opponent can capture in a ko gets a minimum of 0 whatever the
        // table says.
        const bool is_ko = points.size() == 1 && move_is_ko_capture(origin, OTHER_COLOR(eye[origin].color));
        verdict = {*match, is_ko ? 0 : min_eyes(match->value) - measures.margins};
    } else {
        verdict = guess_eye(points, eye, measures);
    }
    if (debugging(DEBUG_EYES))
        print_to_stderr("  %s - %s, pessimistic_min=%d\n", match ? "graph matching" : "guess_eye",
                        eye_value_to_string(verdict.value), verdict.pessimistic_min);

    if (verdict.pessimistic_min < 0) {
        verdict.pessimistic_min = 0;
        debug_print(DEBUG_EYES, "  pessimistic min revised to 0\n");
    }
    // This looks for exactly 0, so it has to follow the raising of negative results. One eye less
    // three margins is -2, then 0, then 1 if two stones lie inside.
    if (verdict.pessimistic_min == 0 && measures.interior_stones >= 2) {
        verdict.pessimistic_min = 1;
        debug_print(DEBUG_EYES, "  pessimistic min revised to 1 (interior stones)\n");
    }
    if (verdict.attack_point == NO_MOVE && max_eyes(verdict.value) != verdict.pessimistic_min)
        propose_margin(points, eye, heye, verdict);
    return verdict;
}

}  // namespace zorvik
