#include "engine/life/owl/life_estimate.h"

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl/pattern_moves.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

constexpr int VITAL_PATTERN_LEVEL = 8;

/// Whether the list would be no better for a move of this value.
bool adds_nothing(const OwlMoves& moves, Point pos, float value) {
    const auto listed = std::ranges::find(moves, pos, &owl_move::pos);
    if (listed != moves.end() && static_cast<float>(listed->value) >= value) return true;
    return moves.full() && static_cast<float>(moves.back().value) >= value;
}

/// Enters the move of a vital pattern into the list if it is of use; tells whether it was.
bool owl_vital_pattern_found(const pattern_match& match, OwlMoves& moves) {
    if (!allpats && adds_nothing(moves, match.move(), match.pattern->value)) return false;
    if (!owl_pattern_usable(match)) return false;
    CHECK(match.pattern->helper == nullptr);

    owl_move move = owl_move_of(match);
    trace("Pattern %s found at %1m with value %d\n", move.name, move.pos, move.value);
    move.counter_point = move.pos;
    for (const pattern_element& element : match.pattern->patn)
        if (element.att == ELEMENT_MARK) move.counter_point = match.point(element);
    owl_insert_move(moves, move);
    return true;
}

/// Adds the attacks of `owl_vital_apat` to the list, and returns at how many points there are any.
int find_vital_attacks(owl_data& owl, OwlMoves& attacks) {
    owl.safe_move_cache.fill(SAFETY_UNTESTED);
    PointList points;
    match_patterns(
        [&](const pattern_match& match) {
            if (owl_vital_pattern_found(match, attacks) && !points.contains(match.move()))
                points.push_back(match.move());
        },
        OTHER_COLOR(owl.color), owl_vital_apat, &owl.goal);
    return points.size();
}

const char* reason_to_live(int secure_eyes, eye_value probable_eyes, bool flawed) {
    if (secure_eyes >= 2) return "2 or more secure eyes";
    if (secure_eyes == 1 && min_eyes(probable_eyes) >= 4) return "1 secure eye, likely >= 4";
    if (stackp > owl_distrust_depth && min_eyes(probable_eyes) >= 2 && !flawed)
        return "getting deep, looks lively";
    return nullptr;
}

}  // namespace

life_estimate owl_life_estimate(owl_data& owl, owl_side to_move, race_opponent opponent) {
    const UntracedScope untraced;
    life_estimate life{owl_eye_and_lunch_scores(owl, to_move, opponent)};

    OwlMoves threats;
    int flaws = 0;
    if (level >= VITAL_PATTERN_LEVEL) {
        if (to_move == OWL_DEFENDER)
            flaws = find_vital_attacks(owl, threats);
        else if (max_eyes(life.probable_eyes) >= 2)
            flaws = find_vital_attacks(owl, life.vital_moves);
    }
    if (debugging(DEBUG_EYES))
        debug_print(DEBUG_OWL, "owl: eyemin=%d matches_found=%d\n", life.eyemin, flaws);

    life.eyemin = std::max(life.eyemin - flaws, 0);
    life.live_reason = reason_to_live(life.eyemin, life.probable_eyes, flaws > 0);

    // If only the flaws stand between the defender and life, he mends the worst.
    if (!life.alive() && !threats.empty() && reason_to_live(life.eyemin + flaws, life.probable_eyes, false)) {
        const owl_move& worst = threats[0];
        owl_insert_move(life.vital_moves, {.pos = worst.counter_point,
                                           .value = worst.value,
                                           .name = worst.name,
                                           .same_dragon = LINK_ALWAYS});
    }
    return life;
}

}  // namespace zorvik
