#include "engine/life/owl/eye_scores.h"

#include <algorithm>

#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/analysis/eyes/eye_values.h"
#include "engine/analysis/eyes/half_eyes.h"
#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/board/strings.h"
#include "engine/life/owl/lunch_eyes.h"
#include "engine/life/owl/lunches.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

// ---- Eye spaces ----

race_opponent owl_semeai_other;

/// Whether the goal of `owl` can capture the string at leisure.
bool is_lost_lunch(Point origin, const owl_data& owl) {
    const lunch_data* lunch = owl.find_lunch(origin);
    return lunch && lunch->defense_point == NO_MOVE;
}

/// Whether a stone is a wall for the eye spaces. The opponent of a race counts as one while it has liberties
/// to fight with, even if tactical reading would capture it.
bool owl_lively_stone(Point pos) {
    if (!IS_STONE(board[pos])) return false;
    const Point origin = string_origin(pos);

    if (const owl_data* other = owl_semeai_other.owl) {
        if (other->has_goal_stone(pos)) {
            if (owl_semeai_other.taken_as_dead) return false;
            if (!string_short_of_liberties(pos)) return true;
        }
        if (is_lost_lunch(origin, *other)) return false;
    }
    return !current_owl_data->inessential[origin] && !is_lost_lunch(origin, *current_owl_data);
}

/// Rebuilds the eye spaces of `owl`, and tells how they touch the goal.
eye_contacts owl_build_eye_spaces(owl_data& owl, race_opponent opponent) {
    current_owl_data = &owl;
    owl_semeai_other = opponent;
    owl_collect_lunches(owl);

    EyeMap* opponent_eyes = nullptr;
    if (opponent.owl) {
        CHECK(opponent.owl->color == OTHER_COLOR(owl.color));
        owl_collect_lunches(*opponent.owl);
        opponent_eyes = &opponent.owl->my_eye;
    }
    // Both sides of a race share one set of walls, so the opponent's eye spaces are laid out anew as well;
    // they are valued when he counts his own eyes.
    if (owl.color == BLACK)
        build_eye_domains(&owl.my_eye, opponent_eyes, owl_lively_stone);
    else
        build_eye_domains(opponent_eyes, &owl.my_eye, owl_lively_stone);

    const eye_contacts contacts = owl_eye_contacts(owl);
    reset_half_eyes(owl.half_eye);
    if (!find_half_and_false_eyes(owl.color, owl.my_eye, owl.half_eye, &contacts.goal)) return contacts;
    compute_eye_space_sizes(owl.my_eye, owl.color);
    return owl_eye_contacts(owl);
}

// ---- Vital points ----

/// A point that decides several eye spaces gets their scores summed, up to this.
constexpr int MAX_VITAL_SCORE = 98;

struct counted_eye {
    eye_value value;
    Point vital_point;
    int score;
};
using EyeList = FixedList<counted_eye, MAX_POINTS>;

/// What a move in the eye space is worth: most where it certainly changes the count, less where it only
/// removes or creates a doubt.
int eye_score(const pessimistic_eye_verdict& eye) {
    constexpr int TWO_EYES_AT_STAKE = 70;
    constexpr int ONE_AT_STAKE_TWO_IN_DOUBT = 60;
    constexpr int ONE_AT_STAKE = 50;
    constexpr int TWO_IN_DOUBT = 40;
    constexpr int ONE_IN_DOUBT = 30;

    const int in_doubt = max_eyes(eye.value) - eye.pessimistic_min;
    if (eye_move_urgency(eye.value) != 0) {
        if (max_eyes(eye.value) - min_eyes(eye.value) == 2) return TWO_EYES_AT_STAKE;
        return in_doubt == 2 ? ONE_AT_STAKE_TWO_IN_DOUBT : ONE_AT_STAKE;
    }
    if (in_doubt == 0) return 0;
    return in_doubt == 2 ? TWO_IN_DOUBT : ONE_IN_DOUBT;
}

/// Whether the defender's stone would only take the goal's own liberties.
bool is_self_destructive(Point pos, const owl_data& owl) {
    return owl.touches_goal(pos) && move_is_self_atari(pos, owl.color) &&
           !move_is_ko_capture(pos, owl.color) && safe_move(pos, owl.color) == FAILS;
}

// A margin a that lies open on the first line is better played from the second, at *, if a stone is there to
// lean on at one of the points s:
//
//     ? s ?
//     s * s
//     . a .
//     -----
Point second_line_instead(Point pos) {
    for (int k = 0; k < 4; ++k) {
        const int up = delta[k];
        const int side = delta[(k + 1) % 4];
        const Point above = pos + up;
        if (ON_BOARD1(pos - up) || board[above] != EMPTY) continue;
        if (board[pos + side] != EMPTY || board[pos - side] != EMPTY) continue;
        if (board[above + up] != EMPTY || board[above + side] != EMPTY || board[above - side] != EMPTY)
            return above;
    }
    return pos;
}

/// Where the attacker cannot play at all, the defender does not fill in but captures the stone that makes
/// the eye false.
Point capture_instead(Point pos, Color attacker) {
    if (approx_liberty_count(pos, attacker, 1) != 0) return pos;
    for (Point diagonal : diagonals(pos))
        if (board[diagonal] == attacker && countlib(diagonal) == 1) return first_liberty(diagonal);
    return pos;
}

/// Whether the attacker's capture at `pos` is retaken at once, by a string that is safe.
bool is_futile_capture(Point pos, Color attacker) {
    if (!move_captures_something(pos, attacker)) return false;
    PointList liberties;
    return accuratelib(pos, attacker, 2, &liberties) == 1 && IS_STONE(board[liberties[0]]) &&
           attack(liberties[0]) == FAILS;
}

/// The eye-shape table knows graphs, not Go: its move on a margin may have a plainly better neighbour, or be
/// no move at all (NO_MOVE).
Point owl_move_vital_point(Point pos, const owl_data& owl, owl_side to_move) {
    if (const Point above = second_line_instead(pos); above != pos) return above;
    const Color attacker = OTHER_COLOR(owl.color);
    if (to_move == OWL_DEFENDER) return capture_instead(pos, attacker);
    return is_futile_capture(pos, attacker) ? NO_MOVE : pos;
}

/// The move, if any, with which the side to move settles the eye space at `origin`.
owl_move vital_move(Point origin, const pessimistic_eye_verdict& eye, const EyeList& earlier_eyes,
                    const owl_data& owl, owl_side to_move) {
    const Point pos = to_move == OWL_ATTACKER ? eye.attack_point : eye.defense_point;
    const int score = eye_score(eye);
    if (score == 0 || board[pos] != EMPTY) return {};
    if (to_move == OWL_DEFENDER && is_self_destructive(pos, owl)) return {};

    owl_move move{.pos = pos,
                  .value = score,
                  .name = eye_move_urgency(eye.value) != 0 ? "vital move" : "marginal eye space"};
    for (const counted_eye& earlier : earlier_eyes)
        if (earlier.vital_point == pos) move.value = std::min(score + earlier.score, MAX_VITAL_SCORE);
    if (trace_level)
        trace("%s at %1m, score %d (eye at %1m, value %s, pessimistic_min %d)\n", move.name, pos, move.value,
              origin, eye_value_to_string(eye.value), eye.pessimistic_min);

    if (owl.my_eye[pos].marginal || (to_move == OWL_DEFENDER && owl.my_eye[pos].origin != origin)) {
        move.pos = owl_move_vital_point(pos, owl, to_move);
        if (move.pos != pos) trace("vital point looked stupid, moved it to %1m\n", move.pos);
    }
    return move;
}

/// An eye space that is mostly surrounded by other stones is not to be relied on.
bool is_shared_eye(Point origin, const eye_contacts& contacts) {
    constexpr int FEW_CONTACTS = 5;
    constexpr int CLEAR_MAJORITY = 3;
    const int ours = contacts.goal[origin];
    const int theirs = contacts.others[origin];
    return ours < theirs || (theirs > FEW_CONTACTS && ours < CLEAR_MAJORITY * theirs);
}

void score_eye_spaces(owl_data& owl, const eye_contacts& contacts, owl_side to_move, eye_count& count,
                      EyeList& eyes) {
    for (Point origin : board_points()) {
        if (!contacts.belongs_to_goal(origin)) continue;
        pessimistic_eye_verdict eye = eye_value_pessimistic(origin, owl.my_eye, owl.half_eye);
        if (is_shared_eye(origin, contacts)) eye.pessimistic_min = 0;
        owl.my_eye[origin].value = eye.value;
        count.eyemin += eye.pessimistic_min;

        const owl_move move = vital_move(origin, eye, eyes, owl, to_move);
        if (move.pos != NO_MOVE) owl_insert_move(count.vital_moves, move);
        eyes.push_back({eye.value, move.pos, move.value});
    }
}

// ---- Lunches ----

using LunchValues = FixedList<eye_value, MAX_LUNCHES>;

/// What it is worth to capture or to save a lunch: by the eyes that it gives, then by its size.
int lunch_score(const lunch_data& lunch, const lunch_eyes& eyes) {
    constexpr int NO_EYE = 20;
    constexpr int ONE_EYE = 60;
    constexpr int ONE_EYE_OR_TWO = 70;
    constexpr int TWO_EYES = 75;
    constexpr int KO_DISCOUNT = 10;

    int for_eyes = TWO_EYES;
    if (eyes.probable == 1 && eyes.max == 1) for_eyes = ONE_EYE;
    if (eyes.probable == 1 && eyes.max == 2) for_eyes = ONE_EYE_OR_TWO;
    const int score = eyes.probable == 0 ? NO_EYE : for_eyes + countstones(lunch.origin);
    return lunch.attack_code == WIN ? score : score - KO_DISCOUNT;
}

owl_move save_lunch(const lunch_data& lunch) {
    return {.pos = owl_better_lunch_defense(lunch.origin, lunch.defense_point), .name = "save lunch"};
}

owl_move eat_lunch(const lunch_data& lunch, Color eater) {
    const Point pos = owl_better_lunch_attack(lunch.origin, lunch.attack_point);
    const bool for_good = lunch.attack_code == WIN || ko_retake_forbidden(pos, eater);
    return {.pos = pos, .name = "eat lunch", .lunch = for_good ? lunch.origin : NO_MOVE};
}

/// Scores the lunches whose fate is open, and returns the eyes that they stand for. Those that are lost in
/// any case are eye space already.
LunchValues score_lunches(const owl_data& owl, owl_side to_move, eye_count& count, EyeList& eyes) {
    LunchValues values;
    for (const lunch_data& lunch : owl.lunches) {
        if (lunch.defense_point == NO_MOVE) continue;
        const lunch_eyes worth = owl_lunch_eye_estimate(lunch.origin, owl);
        count.eyemax += worth.max;
        if (worth.probable == 0 && countstones(lunch.origin) == 1) continue;

        owl_move move = to_move == OWL_ATTACKER ? save_lunch(lunch) : eat_lunch(lunch, owl.color);
        move.value = lunch_score(lunch, worth);
        trace("%s at %1m with %1m, score %d, probable eye %d, max eye %d\n", move.name, lunch.origin,
              move.pos, move.value, worth.probable, worth.max);
        owl_insert_move(count.vital_moves, move);

        // When one attacking move saves the lunch and spoils an eye, the two are not miai.
        const eye_value value = make_eye_value(0, 0, worth.probable, worth.probable);
        const auto spoiled = std::ranges::find(eyes, move.pos, &counted_eye::vital_point);
        if (to_move == OWL_ATTACKER && spoiled != eyes.end()) {
            const eye_value both = add_eye_values(spoiled->value, value);
            spoiled->value = make_eye_value(0, 0, max_eyes(both), max_eye_threat(both));
        } else {
            values.push_back(value);
        }
    }
    return values;
}

}  // namespace

eye_count owl_eye_and_lunch_scores(owl_data& owl, owl_side to_move, race_opponent opponent) {
    const ScopedValue quiet_eyes(debug_flags, debugging(DEBUG_OWL) ? debug_flags : debug_flags & ~DEBUG_EYES);
    const eye_contacts contacts = owl_build_eye_spaces(owl, opponent);

    eye_count count;
    EyeList eyes;
    score_eye_spaces(owl, contacts, to_move, count, eyes);
    const LunchValues lunch_values = score_lunches(owl, to_move, count, eyes);

    for (const counted_eye& eye : eyes) count.probable_eyes = add_eye_values(count.probable_eyes, eye.value);
    count.eyemax += max_eyes(count.probable_eyes);
    // Between two eye spaces there may be a move that works in both.
    if (eyes.size() > 1 && max_eye_threat(count.probable_eyes) > 1) ++count.eyemax;
    for (eye_value value : lunch_values) count.probable_eyes = add_eye_values(count.probable_eyes, value);
    return count;
}

eye_contacts owl_eye_contacts(const owl_data& owl) {
    eye_contacts contacts{};
    for (Point pos : board_points()) {
        const eye_data& eye = owl.my_eye[pos];
        if (eye.color != owl.color || eye.marginal) continue;
        for (int step : delta)
            if (board[pos + step] == owl.color)
                ++(owl.goal[pos + step] ? contacts.goal : contacts.others)[eye.origin];
    }
    return contacts;
}

bool string_short_of_liberties(Point str) {
    if (countlib(str) != 2) return countlib(str) < 2;
    return std::ranges::any_of(
        findlib(str), [&](Point liberty) { return !move_is_self_atari(liberty, OTHER_COLOR(board[str])); });
}

}  // namespace zorvik
