/*
 * Answers questions about single points from the tables of `current_owl_data`, which must
 * therefore describe the dragon being read before a call is made. Facts about a whole eye space,
 * such as its value and size, are taken from the entry at its origin, so those lookups go from the
 * point to the origin first. The lunch queries work from the list of capturable strings instead.
 */
#include "engine/life/owl/predicates.h"

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/life/owl/lunch_eyes.h"
#include "engine/life/owl/lunches.h"
#include "engine/life/owl/owl_data.h"
#include "engine/records/dragon_data.h"

namespace zorvik {
namespace {

/// Low enough to outweigh any point that it is summed with.
constexpr int NO_ESCAPE = -10;

const eye_data& eye_point(Point pos) {
    CHECK(ON_BOARD1(pos));
    return current_owl_data->my_eye[pos];
}

/// The value of the goal's eye space at `pos`; no eyes if there is none.
eye_value eye_value_at(Point pos) {
    const Point origin = eye_point(pos).origin;
    // A point without an origin is in no eye space, and one of another colour is not the dragon's;
    // both count as zero eyes, not as an error.
    if (origin == NO_MOVE || eye_point(origin).color != current_owl_data->color) return {};
    return eye_point(origin).value;
}

}  // namespace

bool owl_in_goal(Point pos) { return current_owl_data->goal[pos] != 0; }

bool owl_strong_stone(Point pos) {
    CHECK_AT(IS_STONE(board[pos]), pos);
    // The colour recorded for the dragon must match the stone now on the board, or its status says
    // nothing about that stone.
    return !owl_in_goal(pos) && dragon[pos].color == board[pos] && dragon[pos].crude_status == ALIVE;
}

int owl_escape_value(Point pos) {
    CHECK(ON_BOARD1(pos));
    if (owl_in_goal(pos)) return NO_ESCAPE;
    if (board[pos] == EMPTY && std::ranges::any_of(delta, [&](int step) { return owl_in_goal(pos + step); }))
        return NO_ESCAPE;
    return current_owl_data->escape_values[pos];
}

int owl_half_eye_value(Point pos) {
    // Values strictly between 2 and 4 all become 3. Below 2, adding 0.99 before truncation rounds
    // up, so 0.5 gives 1 and 1.5 gives 2; exactly 2, and 4 or more, are merely truncated.
    const float value = current_owl_data->half_eye[pos].value;
    if (value > 2.0F && value < 4.0F) return 3;
    return static_cast<int>(value < 2.0F ? value + 0.99F : value);
}

bool owl_proper_eye_point(Point pos) {
    return eye_point(pos).color == current_owl_data->color && !eye_point(pos).marginal;
}

int owl_eye_inner_size(Point pos) {
    const Point origin = eye_point(pos).origin;
    return origin == NO_MOVE ? 0 : eye_point(origin).esize - eye_point(origin).msize;
}

int owl_min_eyes_at(Point pos) { return min_eyes(eye_value_at(pos)); }

int owl_max_eyes_at(Point pos) { return max_eyes(eye_value_at(pos)); }

bool owl_max_eyes_at_least_1(Point pos) { return owl_max_eyes_at(pos) >= 1; }

bool owl_max_eyes_at_least_2(Point pos) { return owl_max_eyes_at(pos) >= 2; }

bool owl_is_lunch(Point str) {
    owl_collect_lunches(*current_owl_data);  // A dragon on the run has not looked for them.
    // The stone test comes first, so the origin of a string is sought only where there is one.
    return IS_STONE(board[str]) && current_owl_data->find_lunch(string_origin(str)) != nullptr;
}

int owl_lunch_max_eyes(Point str) { return owl_lunch_eye_estimate(str, *current_owl_data).max; }

}  // namespace zorvik
