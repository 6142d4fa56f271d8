/*
 * Rates the end points of eye spaces by adding up how firmly the opponent holds their four
 * diagonals: a sum of up to 2 is a proper eye, above 2 a half eye, from 4 a false eye.
 * find_half_and_false_eyes sweeps the board, diagonal_eye_value rates one diagonal from stones,
 * eye map and tactical reading, and the half-eye record takes the sum and the contested points.
 * False eyes can become margins in the eye map, which the rest of the sweep then sees.
 * reset_half_eyes should run first, as a sweep leaves skipped points alone and does not write the
 * type of a proper eye.
 */
#include "engine/analysis/eyes/half_eyes.h"

#include <algorithm>

#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/reading/tactics.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// The opponent's hold on one diagonal.
constexpr float OWNED = 0.0F;
constexpr float KO_FOR_OWNER = 0.75F;  ///< The opponent needs a ko to take it.
constexpr float UNSETTLED = 1.0F;
constexpr float KO_FOR_OPPONENT = 1.25F;  ///< The owner needs a ko to keep it.
constexpr float LOST = 2.0F;
// A diagonal past the side counts half a lost one. An edge point thus starts at 1 + 1 = 2, and a
// single lost diagonal brings it to 4 and makes it false, while a point in the middle needs two.
constexpr float BEYOND_EDGE = 1.0F;

// The sum over the four diagonals.
constexpr float PROPER_EYE_LIMIT = 2.0F;
constexpr float FALSE_EYE_LIMIT = 4.0F;

// The points stay NO_MOVE where the diagonal is settled; examine_diagonals then adds the value but
// lists no move.
struct diagonal_hold {
    float value;
    Point attack_point = NO_MOVE;
    Point defense_point = NO_MOVE;
};

/// Of the three diagonals that a corner point has off the board, the outermost does not count.
bool is_beyond_corner(Point pos, int k) {
    return !ON_BOARD1(pos + delta[k]) && !ON_BOARD1(pos + delta[(k + 1) % 4]);
}

// The owner cannot play on the diagonal, but may guard it by capturing a stone nearby.
Point guarding_capture(Point diagonal, Color color) {
    for (Point stone : diagonals(diagonal)) {
        if (board[stone] != OTHER_COLOR(color) || countlib(stone) != 1) continue;
        const Point capture = first_liberty(stone);
        // The liberty must not be the diagonal itself, because the caller has already found that
        // `color` cannot play there.
        if (capture != diagonal && self_atari_after_move(color, capture, diagonal)) return capture;
    }
    return NO_MOVE;
}

diagonal_hold empty_diagonal_hold(Point diagonal, Color color) {
    const result_code intrusion = safe_move(diagonal, OTHER_COLOR(color));
    if (intrusion == FAILS) return {OWNED};
    if (intrusion != WIN) return {KO_FOR_OWNER, diagonal, diagonal};

    const result_code occupation = safe_move(diagonal, color);
    if (occupation != FAILS) return {occupation == WIN ? UNSETTLED : KO_FOR_OPPONENT, diagonal, diagonal};

    const Point guard = guarding_capture(diagonal, color);
    return guard == NO_MOVE ? diagonal_hold{LOST} : diagonal_hold{UNSETTLED, diagonal, guard};
}

// During reading the stored worm data may not fit the stones on the board, so the string is read
// afresh. With no trial moves on the stack the stored codes are used, and they must be up to date.
attack_and_defense tactical_status(Point str) {
    if (stackp > 0) return attack_defend_codes(str);
    const worm_data& w = worm[str];
    return {w.attack_codes[0], w.attack_points[0], w.defense_codes[0], w.defense_points[0]};
}

// To save the stone is to attack the eye, and to capture it is to defend the eye.
diagonal_hold enemy_diagonal_hold(Point stone) {
    const auto [acode, apos, dcode, dpos] = tactical_status(stone);
    if (acode == FAILS) return {LOST};
    if (dcode == FAILS) return {OWNED};
    // Comparing with WIN separates outright results from kos. Two results alike, even two kos,
    // give 1.0; if just the capture is outright the value is 0.75, and if just the rescue is,
    // 1.25.
    if ((acode == WIN) == (dcode == WIN)) return {UNSETTLED, dpos, apos};
    return {acode == WIN ? KO_FOR_OWNER : KO_FOR_OPPONENT, dpos, apos};
}

diagonal_hold diagonal_eye_value(Point pos, int k, Color color, const EyeMap& eye) {
    const Point diagonal = pos + delta[4 + k];
    if (!ON_BOARD1(diagonal)) return {is_beyond_corner(pos, k) ? OWNED : BEYOND_EDGE};
    if (board[diagonal] == color) return {OWNED};

    const eye_data& point = eye[diagonal];
    // mark_false_eye changes both marginal fields, so a diagonal can lose this status during a
    // sweep, and the result for a point can depend on which points came before it.
    const bool is_eye_point = point.color == color && !point.marginal && point.marginal_neighbors < 2;
    if (board[diagonal] != EMPTY) return is_eye_point ? diagonal_hold{OWNED} : enemy_diagonal_hold(diagonal);
    // Where the opponent could capture something by playing there, an empty eye point is not taken
    // for granted and is read like any other.
    if (is_eye_point && !move_captures_something(diagonal, OTHER_COLOR(color))) return {OWNED};
    return empty_diagonal_hold(diagonal, color);
}

// A long string that holds a diagonal and also touches the eye counts in full even if it can be captured,
// when the eye's wall is in pieces of which one may run short of liberties.
bool splits_eye_wall(Point pos, Point diagonal, Color color) {
    constexpr int LONG_STRING = 3;
    constexpr int AMPLE_LIBERTIES = 9;
    if (board[pos] != EMPTY || board[diagonal] != OTHER_COLOR(color) || is_edge_point(pos) ||
        countstones(diagonal) < LONG_STRING || !is_liberty_of_string(pos, diagonal))
        return false;

    FixedList<Point, 4> wall;
    // Strings are entered by their origin, so two neighbours that belong to one string count once
    // and do not make a divided wall.
    for (Point neighbor : neighbors(pos))
        if (board[neighbor] == color) wall.push_unique(string_origin(neighbor));
    return wall.size() >= 2 &&
           std::ranges::any_of(wall, [](Point str) { return countlib(str) < AMPLE_LIBERTIES; });
}

void examine_diagonals(Point pos, Color color, const EyeMap& eye, half_eye_data& record) {
    record.attack_points.clear();
    record.defense_points.clear();
    record.value = 0.0F;
    for (int k = 0; k < 4; ++k) {
        diagonal_hold hold = diagonal_eye_value(pos, k, color, eye);
        // Replacing the hold also drops its two points, so capturing or saving this string is not
        // listed as a way to settle the eye.
        if (hold.value < LOST && splits_eye_wall(pos, pos + delta[4 + k], color)) hold = {LOST};
        record.value += hold.value;
        // Points are added in pairs, so equal indices in the two lists refer to the same diagonal.
        if (hold.attack_point == NO_MOVE || hold.defense_point == NO_MOVE) continue;
        record.attack_points.push_back(hold.attack_point);
        record.defense_points.push_back(hold.defense_point);
    }
}

// The margin count is raised at the origin before spread_eye_data starts from there, so that the
// new margin is included. Neighbours with another origin belong to a different eye space and keep
// their counts.
void mark_false_eye(Point pos, EyeMap& eye) {
    debug_print(DEBUG_EYES, "false eye found at %1m\n", pos);
    const Point origin = eye[pos].origin;
    eye[pos].marginal = true;
    ++eye[origin].msize;
    for (Point neighbor : neighbors(pos))
        if (eye[neighbor].origin == origin) ++eye[neighbor].marginal_neighbors;
    spread_eye_data(origin, eye);
}

}  // namespace

void reset_half_eyes(HalfEyeMap& heye) {
    for (Point pos : board_points()) {
        heye[pos].value = UNEXAMINED_EYE;
        heye[pos].type = NO_HALF_EYE;
        heye[pos].attack_points.clear();
        heye[pos].defense_points.clear();
    }
}

bool find_half_and_false_eyes(Color color, EyeMap& eye, HalfEyeMap& heye, const PointMap<int>* contacts) {
    const Color other = OTHER_COLOR(color);
    bool new_margins = false;
    for (Point pos : board_points()) {
        const eye_data& point = eye[pos];
        if (point.color != color || point.marginal || point.neighbors > 1) continue;
        if (contacts != nullptr && (*contacts)[point.origin] <= 1) continue;

        half_eye_data& record = heye[pos];
        examine_diagonals(pos, color, eye, record);
        if (record.value >= FALSE_EYE_LIMIT) {
            record.type = FALSE_EYE;
            // A false eye in a larger space becomes a margin if the opponent has a stone there or
            // may legally play there. Otherwise the record says FALSE_EYE, but the eye map and the
            // return value do not change.
            if (point.esize == 1 || board[pos] == other || is_legal(pos, other)) {
                mark_false_eye(pos, eye);
                new_margins = true;
            }
        } else if (record.value > PROPER_EYE_LIMIT) {
            record.type = HALF_EYE;
            // Settled diagonals add 0 or 2, and those past an edge add 1 but come in pairs, so
            // without a contested diagonal the sum is even. A sum between 2 and 4, such as 2 + 1 +
            // 0 + 0 = 3, therefore needs one, and its points should be in the lists.
            CHECK_AT(!record.attack_points.empty() && !record.defense_points.empty(), pos);
        }
    }
    return new_margins;
}

// Needs no eye map and writes no record. Unlike the sweep, it counts an empty diagonal as 0 even
// if the opponent could take it, and a stone that can be captured as 0 even if it could also be
// saved.
bool false_eye_by_diagonals(Point pos, Color color) {
    float sum = 0.0F;
    for (int k = 0; k < 4; ++k) {
        const Point diagonal = pos + delta[4 + k];
        if (!ON_BOARD1(diagonal)) {
            if (!is_beyond_corner(pos, k)) sum += BEYOND_EDGE;
        } else if (board[diagonal] == OTHER_COLOR(color) && attack(diagonal) == FAILS) {
            sum += LOST;
        }
    }
    return sum >= FALSE_EYE_LIMIT;
}

}  // namespace zorvik
