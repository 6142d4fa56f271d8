/*
 * Holds the steps shared by an attacking and a defending turn of the owl search: ask the table for
 * an answer, test the limits, try candidates in passes and store the outcome. A pass hands its
 * candidates to `try_move`, which skips points in `tried_` and leaves the playing to the derived
 * `wins_by`. It stops at the first win; lesser results gather in `best_` through `keep_if_better`.
 * `conclude` stores under the routine, origin and remaining depth that `remembered` looks up, so
 * `stackp` must be the same at both.
 */
#include "engine/life/owl/node.h"

#include "engine/board/check.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/life/owl/pattern_moves.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

/// The first move of a reading is played in the game, so a pattern, which has better shape, goes before all
/// but the most telling vital points.
constexpr int URGENT_AT_ROOT = 70;

/// Above every vital move. A few moves in, there is no point in playing for eyes that cannot come to two.
constexpr int NO_VITAL_MOVES = 99;
constexpr int MOVES_BEFORE_GIVING_UP_EYES = 2;

bool names_a_worm(result_code result) { return result == GAIN || result == LOSS; }

}  // namespace

OwlNode::OwlNode(owl_side to_move, Point str, owl_data& owl, int escape)
    : routine_(to_move == OWL_ATTACKER ? OWL_ATTACK : OWL_DEFEND),
      mover_(to_move == OWL_ATTACKER ? OTHER_COLOR(owl.color) : owl.color),
      target_(str),
      str_(string_origin(str)),
      owl_(owl),
      escape_(escape),
      variation_(variation_count - 1) {}

std::optional<owl_outcome> OwlNode::remembered() const {
    if (!(hash_flags & (routine_ == OWL_ATTACK ? HASH_OWL_ATTACK : HASH_OWL_DEFEND))) return std::nullopt;
    const tt_answer entry = tt_lookup({routine_, str_}, depth - stackp);
    if (!entry.trusted) return std::nullopt;

    // The second value of an entry means a worm only with GAIN or LOSS; `conclude` packs it there
    // by a cast, which is undone here.
    const owl_outcome outcome{entry.value1, entry.value1 != FAILS ? entry.move : NO_MOVE,
                              names_a_worm(entry.value1) ? static_cast<int>(entry.value2) : NO_GOAL_WORM};
    const bool alive =
        routine_ == OWL_ATTACK ? outcome.result != WIN : outcome.result == WIN || outcome.result == LOSS;
    trace_verdict(alive ? "ALIVE" : "DEAD", "cached");
    sgf_trace(outcome, "cached");
    return outcome;
}

const char* OwlNode::owl_limit_reached() const {
    if (stackp > owl_reading_depth) {
        trace_verdict("ALIVE", "maximum reading depth reached");
        return "max reading depth reached";
    }
    if (owl_search_node_counter >= owl_node_limit) {
        // Unlike the depth limit, this one also marks the whole query as uncertain.
        owl_result_certain = false;
        trace_verdict("ALIVE", "owl node limit reached");
        return "owl node limit reached";
    }
    return nullptr;
}

void OwlNode::enter() {
    ++owl_search_node_counter;
    ++owl_node_counter;
    current_owl_data = &owl_;
}

bool OwlNode::too_deep_for_another_pass() const { return stackp > owl_branch_depth && moves_tried_ > 0; }

bool OwlNode::try_move(const owl_move& move) {
    CHECK(ON_BOARD1(move.pos));
    return !tried_.contains(move.pos) && wins_by(move);
}

bool OwlNode::try_vital_moves(vital_pass pass) {
    if (too_deep_for_another_pass()) return false;

    // The later pass takes values from 1 up, but beyond `owl_distrust_depth` it is held to the
    // urgent cutoff too. At `stackp` 0 a move worth 60 fails the urgent cutoff of 70 and waits for
    // the later pass.
    int cutoff = 1;
    if (pass == URGENT_POINTS || stackp > owl_distrust_depth)
        cutoff = stackp == 0 ? URGENT_AT_ROOT : urgent_value();
    // With `eyemax` 1 this applies from `stackp` 3 on, in both passes.
    if (life_.eyemax < 2 && stackp > MOVES_BEFORE_GIVING_UP_EYES) cutoff = NO_VITAL_MOVES;

    for (const owl_move& move : life_.vital_moves) {
        // Stopping here relies on the moves standing in falling order of value.
        if (move.value < cutoff) break;
        if (try_move(move)) return true;
        if (stackp > owl_branch_depth) break;
    }
    return false;
}

bool OwlNode::try_pattern_moves(pattern_database& database) {
    if (too_deep_for_another_pass()) return false;

    OwlPatternList patterns(database, mover_, owl_);
    while (const owl_move* move = patterns.next_move()) {
        if (try_move(*move)) return true;
        if (stackp > owl_branch_depth) break;
    }
    return false;
}

bool OwlNode::try_single_move(Point pos, const char* name) {
    // No value or depth test applies here, so such a move is tried even where the other passes are
    // closed.
    return pos != NO_MOVE && try_move({.pos = pos, .name = name});
}

void OwlNode::note_tried(Point pos) {
    tried_.push_back(pos);
    ++moves_tried_;
    if (trace_level) {
        trace("Trying %C %1m. Escape = %d. Current stack: ", mover_, pos, escape_);
        dump_stack();
    }
}

void OwlNode::keep_if_better(result_code result, Point move) {
    // On a tie the earlier move stays.
    if (result <= best_.result) return;
    best_.result = result;
    best_.move = move;
}

void OwlNode::trace_verdict(const char* verdict, const char* reason) const {
    trace("%oVariation %d: %s (%s)\n", variation_, verdict, reason);
}

void OwlNode::sgf_trace(const owl_outcome& outcome, const char* comment) const {
    if (sgf_dumptree)
        sgf_trace_result(routine_ == OWL_ATTACK ? "owl_attack" : "owl_defend", target_, outcome.move,
                         outcome.result, comment);
}

owl_outcome OwlNode::conclude(owl_outcome outcome, const char* comment) const {
    // A worm left over from another result must not reach the table or the caller.
    if (!names_a_worm(outcome.result)) outcome.lost_worm = NO_GOAL_WORM;
    sgf_trace(outcome, comment);
    tt_store({routine_, str_}, depth - stackp, outcome.result, static_cast<result_code>(outcome.lost_worm),
             outcome.move);
    return outcome;
}

owl_outcome OwlNode::conclude_counting(owl_outcome outcome, std::string_view comment) const {
    if (!sgf_dumptree) return conclude(outcome, nullptr);
    // If `variation_count` was 41 at construction, `variation_` is 40, and a count of 47 now gives
    // 7 variations. The temporary text lives until `conclude` returns.
    return conclude(outcome,
                    engine_text("%s)\n  (%d variations", comment, variation_count - variation_).c_str());
}

}  // namespace zorvik
