// The questions that the rest of the engine puts to the owl. Each looks into the persistent cache, sets up a
// goal, searches, and files the answer.

#include <optional>
#include <utility>

#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/scoped_value.h"
#include "engine/life/owl.h"
#include "engine/life/owl/effort.h"
#include "engine/life/owl/eye_scores.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/lunch_eyes.h"
#include "engine/life/owl/pattern_moves.h"
#include "engine/life/owl/search.h"
#include "engine/life/owl/surroundings.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// A string with more liberties is not going to be captured.
constexpr int MAX_LIBERTIES_TO_FILL = 10;

/// From this level on, the filled liberties do not count against the depth of the reading that follows.
constexpr int DEEP_SUBSTANTIAL_LEVEL = 8;

bool unconditionally(status_code status, Point target) { return worm[target].unconditional_status == status; }

/// The outcome of a search as an answer, whose second point is the lost worm. The table may hand back a GAIN
/// or a LOSS about a worm that this query has not listed; then all that can be said is that the dragon lives.
cached_result answer_from(const owl_outcome& outcome) {
    const Point kworm = goal_worm_origin(outcome.lost_worm);
    cached_result answer{.result = outcome.result, .move = outcome.move, .move2 = kworm};
    if (kworm == NO_MOVE && outcome.result == GAIN) answer = {};
    if (kworm == NO_MOVE && outcome.result == LOSS) answer.result = WIN;
    answer.certain = owl_result_certain;
    return answer;
}

/// Files an answer that does not claim to be certain, so that a higher node limit will not trust it.
cached_result remember(const cache_question& question, cached_result answer, const QueryEffort& effort,
                       const owl_data& owl) {
    answer.certain = false;
    store_owl_cache(question, answer, effort.cost(), owl.goal, owl.color);
    return answer;
}

// ---- The side to move has the choice ----

cached_result read_dragon(routine_id routine, Point target, bool kworm_wanted) {
    const QueryEffort effort;
    owl_result_certain = true;
    if (const auto known = search_owl_cache({routine, target})) return *known;

    const char* name = routine == OWL_ATTACK ? "owl_attack" : "owl_defend";
    trace("%s %1m\n", name, target);
    owl_data& owl = owl_setup_goal(target);
    const GoalWormScope goal_worms(target, kworm_wanted);
    const cached_result answer =
        answer_from(routine == OWL_ATTACK ? owl_attack_search(target, owl) : owl_defend_search(target, owl));

    effort.report("%s %1m, result %d %1m", name, target, answer.result, answer.move);
    store_owl_cache({routine, target}, answer, effort.cost(), owl.goal, owl.color);
    return answer;
}

result_code deliver(const cached_result& answer, Point* move, Point* move2, bool* certain = nullptr) {
    set_if_wanted(move, answer.move);
    set_if_wanted(move2, answer.move2);
    set_if_wanted(certain, answer.certain);
    return answer.result;
}

// ---- Two moves in a row ----

/// The answer to a threat, if `first` is the first move of one.
using ThreatTest = std::optional<cached_result> (*)(const owl_move& first, Point target, owl_data& after);

std::optional<cached_result> threatens_attack(const owl_move& first, Point target, owl_data& after) {
    owl_mark_new_boundary_string(first.pos, after);
    if (board[target] != EMPTY) {
        const owl_outcome second = owl_attack_search(target, after);
        if (second.result == WIN) return cached_result{WIN, first.pos, second.move};
    } else if (const Point rest = owl_goal_origin(target, after);
               rest == NO_MOVE || owl_attack_search(rest, after).result != FAILS) {
        return cached_result{WIN};
    }
    return std::nullopt;
}

std::optional<cached_result> threatens_defense(const owl_move& first, Point target, owl_data& after) {
    owl_extend_goal(first, after);
    const owl_outcome second = owl_defend_search(target, after);
    if (second.result != WIN) return std::nullopt;
    return cached_result{WIN, first.pos, second.move};
}

cached_result first_threat(pattern_database& database, Color color, ThreatTest test, Point target,
                           owl_data& owl) {
    OwlPatternList patterns(database, color, owl);
    while (const owl_move* first = patterns.next_move()) {
        const TriedMove tried(first->pos, color, first->name, target);
        if (!tried) continue;
        const OwlLevel after(owl);
        if (const auto threat = test(*first, target, *after)) return *threat;
    }
    return {};
}

cached_result read_threat(routine_id routine, Point target) {
    const QueryEffort effort;
    owl_result_certain = true;
    if (const auto known = search_owl_cache({routine, target})) return *known;

    CHECK(stackp == 0);
    const bool attacking = routine == OWL_THREATEN_ATTACK;
    const char* name = attacking ? "owl_threaten_attack" : "owl_threaten_defense";
    trace("%s %1m\n", name, target);
    owl_data& owl = owl_setup_goal(target);
    owl_eye_and_lunch_scores(owl, attacking ? OWL_ATTACKER : OWL_DEFENDER);  // For the patterns to consult.

    cached_result answer =
        attacking ? first_threat(owl_attackpat, OTHER_COLOR(owl.color), threatens_attack, target, owl)
                  : first_threat(owl_defendpat, owl.color, threatens_defense, target, owl);
    // The second move may lie under stones that the first captures.
    if (!attacking && IS_STONE(board[answer.move2])) answer.move2 = NO_MOVE;

    effort.report("%s %1m %1m %1m, result %d", name, target, answer.move, answer.move2, answer.result);
    return remember({routine, target}, answer, effort, owl);
}

// ---- A given move ----

/// The opponent's answer turned round, in the form in which these queries are cached: with the lost worm.
cached_result verdict_on_move(const cached_result& reply) {
    return {reverse_result(reply.result), reply.move2};
}

cached_result safety_from(const cached_result& attack) {
    const result_code safety = attack.result == FAILS ? WIN : attack.result == GAIN ? LOSS : FAILS;
    return {safety, attack.move, attack.move2};
}

/// Plays the defender's move and reads the attack; `judge` makes an answer of that.
cached_result read_own_move(routine_id routine, const char* name, Point move, Point target, bool kworm_wanted,
                            cached_result (*judge)(const cached_result& attack)) {
    if (unconditionally(DEAD, target)) return {};
    const QueryEffort effort;
    const Point origin = dragon[target].origin;
    trace("%s %1m %1m(%1m)\n", name, move, target, origin);
    if (const auto known = search_owl_cache({routine, move, target})) return *known;

    const owl_data* read = nullptr;
    cached_result answer;
    {
        const TriedMove tried(move, board[target], name, target);
        if (!tried) return {};
        if (const auto known = search_owl_cache({OWL_ATTACK, origin})) return judge(*known);

        owl_data& owl = owl_setup_goal(target, NO_MOVE, move);
        const GoalWormScope goal_worms(target, kworm_wanted);
        answer = judge(answer_from(owl_attack_search(target, owl)));
        read = &owl;
    }

    if (routine == OWL_CONFIRM_SAFETY)
        effort.report("%s %1m %1m(%1m), result %d %1m", name, move, target, origin, answer.result,
                      answer.move);
    else
        effort.report("%s %1m %1m(%1m), result %d", name, move, target, origin, answer.result);
    return remember({routine, move, target}, answer, effort, *read);
}

cached_result read_attacking_move(Point move, Point target, bool kworm_wanted) {
    if (unconditionally(ALIVE, target)) return {};
    const QueryEffort effort;
    const Point origin = dragon[target].origin;
    trace("owl_does_attack %1m %1m(%1m)\n", move, target, origin);
    if (const auto known = search_owl_cache({OWL_DOES_ATTACK, move, target})) return *known;

    owl_data& owl = owl_setup_goal(target);
    cached_result answer{WIN};
    {
        const TriedMove tried(move, OTHER_COLOR(owl.color), "owl_does_attack", target);
        if (!tried) return {};
        if (const auto known = search_owl_cache({OWL_DEFEND, origin})) return verdict_on_move(*known);

        if (move != PASS_MOVE) owl_mark_new_boundary_string(move, owl);
        const GoalWormScope goal_worms(target, kworm_wanted);
        if (board[target] != EMPTY) answer = verdict_on_move(answer_from(owl_defend_search(target, owl)));
    }
    effort.report("owl_does_attack %1m %1m(%1m), result %d", move, target, origin, answer.result);
    return remember({OWL_DOES_ATTACK, move, target}, answer, effort, owl);
}

// ---- The worth of a capture ----

/// Plays the goal's stones on all the liberties, putting off by one turn any that cannot be played yet.
bool fill_liberties(PointList& liberties, owl_data& owl) {
    for (int k = 0; k < liberties.size(); ++k) {
        if (!trymove(liberties[k], owl.color, nullptr)) {
            if (k + 1 == liberties.size() || !trymove(liberties[k + 1], owl.color, nullptr)) return false;
            std::swap(liberties[k], liberties[k + 1]);
        }
        owl.goal[liberties[k]] = ORIGINAL_STONE;
    }
    return !liberties.empty();
}

/// Whether the goal lives once it has captured `str`; nothing if it cannot get at all the liberties.
std::optional<bool> lives_after_capturing(Point str, owl_data& owl) {
    PointList liberties = findlib(str);
    const Point start = liberties.empty() ? NO_MOVE : liberties[0];
    const TriedSequence filling;
    if (!fill_liberties(liberties, owl)) return std::nullopt;

    // The reading starts from the first liberty, even if that could only be filled later.
    const DeeperReading deeper(level >= DEEP_SUBSTANTIAL_LEVEL ? filling.length() : 0);
    owl_escape_value_map(owl);
    owl_compute_boundary(owl);
    return owl_attack_search(start, owl).result == FAILS;
}

}  // namespace

result_code owl_attack(Point target, Point* attack_point, bool* certain, Point* kworm) {
    const cached_result answer = unconditionally(DEAD, target)
                                     ? cached_result{WIN}
                                     : read_dragon(OWL_ATTACK, target, kworm != nullptr);
    return deliver(answer, attack_point, kworm, certain);
}

result_code owl_defend(Point target, Point* defense_point, bool* certain, Point* kworm) {
    const cached_result answer =
        unconditionally(DEAD, target) ? cached_result{} : read_dragon(OWL_DEFEND, target, kworm != nullptr);
    return deliver(answer, defense_point, kworm, certain);
}

result_code owl_threaten_attack(Point target, Point* move1, Point* move2) {
    return deliver(read_threat(OWL_THREATEN_ATTACK, target), move1, move2);
}

result_code owl_threaten_defense(Point target, Point* move1, Point* move2) {
    return deliver(
        unconditionally(DEAD, target) ? cached_result{} : read_threat(OWL_THREATEN_DEFENSE, target), move1,
        move2);
}

result_code owl_does_attack(Point move, Point target, Point* kworm) {
    return deliver(read_attacking_move(move, target, kworm != nullptr), kworm, nullptr);
}

result_code owl_does_defend(Point move, Point target, Point* kworm) {
    return deliver(
        read_own_move(OWL_DOES_DEFEND, "owl_does_defend", move, target, kworm != nullptr, verdict_on_move),
        kworm, nullptr);
}

result_code owl_confirm_safety(Point move, Point target, Point* defense_point, Point* kworm) {
    return deliver(
        read_own_move(OWL_CONFIRM_SAFETY, "owl_confirm_safety", move, target, kworm != nullptr, safety_from),
        defense_point, kworm);
}

result_code owl_connection_defends(Point move, Point target1, Point target2) {
    const QueryEffort effort;
    CHECK_AT(board[target2] == board[target1], target2);
    trace("owl_connection_defends %1m %1m %1m\n", move, target1, target2);
    if (unconditionally(DEAD, target1) || unconditionally(DEAD, target2)) return FAILS;
    const cache_question question{OWL_CONNECTION_DEFENDS, move, target1, target2};
    if (const auto known = search_owl_cache(question)) return known->result;

    owl_data& owl = owl_setup_goal(target1, target2);
    result_code result = FAILS;
    if (const TriedMove tried(move, owl.color, "owl_connection_defends", target1); tried) {
        owl_extend_goal({.pos = move}, owl);
        if (owl_attack_search(move, owl).result == FAILS) result = WIN;
    }
    effort.report("owl_conn_defends %1m %1m %1m, result %d", move, target1, target2, result);
    return remember(question, {result}, effort, owl).result;
}

bool owl_substantial(Point str) {
    const QueryEffort effort;
    CHECK(stackp == 0);
    if (countstones(str) > LARGEST_DEAD_SHAPE) return true;
    if (countlib(str) > MAX_LIBERTIES_TO_FILL) return false;

    owl_data& owl = owl_stack_slot(true);
    owl_search_node_counter = 0;
    owl.color = OTHER_COLOR(board[str]);
    owl.goal.fill(0);
    for (Point captor : neighbor_strings(str)) {
        if (dragon[captor].status == ALIVE) return true;
        mark_dragon(captor, owl.goal, ORIGINAL_STONE);
    }
    if (const auto known = search_owl_cache({OWL_SUBSTANTIAL, str})) return known->result != FAILS;

    const std::optional<bool> lives = lives_after_capturing(str, owl);
    if (!lives) return false;
    effort.report("owl_substantial %1m, result %d", str, *lives);
    remember({OWL_SUBSTANTIAL, str}, {*lives ? WIN : FAILS}, effort, owl);
    return *lives;
}

}  // namespace zorvik
