/*
 * Tests each reason of a candidate move against a table of rules and marks those that add nothing
 * to the move's value. A rule joins reason kinds to a predicate, the status bits to set and a
 * debug message. Reasons stay in the move's list with their bits added, so later code has to look
 * at the status to leave them out.
 */
#include "engine/movegen/valuation/discard_rules.h"

#include <initializer_list>

#include "engine/board/output.h"
#include "engine/movegen/review/move_safety.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

bool any_attackable(target_pair worms) {
    return worm[worms.what1].attack_codes[0] != FAILS || worm[worms.what2].attack_codes[0] != FAILS;
}

// Owl reasons are looked up by dragon, so the worm is first mapped to the origin of its dragon.
bool owl_reason_known_for_worm(Point pos, Point ww) { return owl_reason_known(pos, dragon[ww].origin); }

// Here the reason's `what` is an index into `either_pairs`, not a point on the board.
bool either_targets_attackable(Point, int pair) { return any_attackable(either_pairs[pair]); }

bool both_targets_attackable(Point, int pair) { return any_attackable(all_pairs[pair]); }

bool dragon_inessential(Point, Point dr) { return dragon2_of(dr).safety == INESSENTIAL; }

bool worm_or_dragon_inessential(Point pos, Point ww) {
    return worm[ww].inessential || dragon_inessential(pos, ww);
}

// Takes the colour from `move_reasons_color`, since a predicate is given none; that global must
// match the side whose reasons are being tested.
bool tactical_move_unsafe(Point pos, Point) {
    return !candidate_moves[pos].move_safety && !move_connects_to_living_dragon(pos, move_reasons_color);
}

// Both conditions must hold: a dragon that is not critical keeps its owl reasons while the worm at
// `dr` can be captured.
bool owl_target_not_critical(Point, Point dr) {
    return dragon[dr].status != CRITICAL && worm[dr].attack_codes[0] == FAILS;
}

// The meaning of `what` depends on the kind: a worm, a dragon or a pair index. Kinds that share a
// rule must therefore agree on it.
struct discard_rule {
    std::initializer_list<reason_kind> kinds;
    bool (*applies)(Point pos, int what);
    redundancy flags;
    const char* message;  ///< Takes the move and the target.
};

// A kind may stand in several rules, and their flags add up. An unsafe REASON_ATTACK on a worm
// whose dragon has a known owl reason gets REDUNDANT_TERRITORIAL from the first rule and REDUNDANT
// from the tactical one.
const discard_rule move_reason_discard_rules[] = {
    {{REASON_ATTACK, REASON_ATTACK_GOOD_KO, REASON_ATTACK_BAD_KO, REASON_ATTACK_THREAT, REASON_DEFEND,
      REASON_DEFEND_GOOD_KO, REASON_DEFEND_BAD_KO, REASON_DEFEND_THREAT},
     owl_reason_known_for_worm,
     REDUNDANT_TERRITORIAL,
     "  %1m: 0.0 - (threat of) attack/defense of %1m (owl attack/defense as well)\n"},
    {{REASON_SEMEAI_WIN, REASON_SEMEAI_THREAT},
     owl_reason_known,
     REDUNDANT,
     "  %1m: 0.0 - (threat to) win semeai involving %1m (owl move as well)\n"},
    {{REASON_SEMEAI_WIN, REASON_SEMEAI_THREAT},
     single_worm_dragon_tactical_reason,
     REDUNDANT,
     "  %1m: 0.0 - (threat to) win semeai involving %1m (tactical move as well)\n"},
    {{REASON_ATTACK_EITHER},
     either_targets_attackable,
     REDUNDANT,
     "  %1m: 0.0 - 'attack either' is redundant at %1m (direct att./def. as well)\n"},
    {{REASON_DEFEND_BOTH},
     both_targets_attackable,
     REDUNDANT,
     "  %1m: 0.0 - 'defend both' is redundant at %1m (direct att./def. as well)\n"},
    {{REASON_ATTACK_THREAT, REASON_DEFEND_THREAT},
     worm_or_dragon_inessential,
     REDUNDANT_TERRITORIAL,
     "  %1m: 0.0 - attack/defense threat of %1m (inessential)\n"},
    {{REASON_OWL_ATTACK_THREAT, REASON_OWL_UNCERTAIN},
     dragon_inessential,
     REDUNDANT,
     "  %1m: 0.0 - (uncertain) owl attack/defense of %1m (inessential)\n"},
    {{REASON_ATTACK, REASON_ATTACK_GOOD_KO, REASON_ATTACK_BAD_KO, REASON_DEFEND, REASON_DEFEND_GOOD_KO,
      REASON_DEFEND_BAD_KO},
     tactical_move_unsafe,
     REDUNDANT,
     "  %1m: 0.0 - tactical move vs %1m (unsafe move)\n"},
    {{REASON_OWL_ATTACK, REASON_OWL_ATTACK_GOOD_KO, REASON_OWL_ATTACK_BAD_KO, REASON_OWL_DEFEND,
      REASON_OWL_DEFEND_GOOD_KO, REASON_OWL_DEFEND_BAD_KO},
     owl_target_not_critical,
     REDUNDANT,
     "  %1m: 0.0 - owl move vs %1m (non-critical)\n"},
};

}  // namespace

void discard_redundant_move_reasons(Point pos) {
    for (const discard_rule& rule : move_reason_discard_rules) {
        for (reason_kind kind : rule.kinds) {
            for (move_reason* reason : candidate_moves[pos].reasons) {
                // The kind has to be compared first: a predicate run on the wrong kind could take
                // a pair index for a point.
                if (reason->type != kind || !rule.applies(pos, reason->what)) continue;
                // Prints the target through `move_reason_target`, because `what` itself may be an
                // index that %1m cannot show as a point.
                debug_print(DEBUG_MOVE_REASONS, rule.message, pos, move_reason_target(*reason));
                reason->status |= rule.flags;
            }
        }
    }
}

}  // namespace zorvik
