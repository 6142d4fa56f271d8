#include "engine/movegen/valuation/strategic.h"

#include <algorithm>

#include "engine/analysis/dragons/health.h"
#include "engine/board/game.h"
#include "engine/board/numeric.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/life/owl/lunch_eyes.h"
#include "engine/movegen/valuation/invasion.h"
#include "engine/movegen/valuation/threats.h"
#include "engine/movegen/valuation/weights.h"
#include "engine/reading/move_tests.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/playout.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// For each cut beyond the first that depends on a worm, and the shares of it that a ko leaves.
constexpr float CUTSTONE_BONUS = 10.0F;
constexpr float GOOD_KO_SHARE = 0.6F;
constexpr float BAD_KO_SHARE = 0.4F;

/// A large dragon is seldom lost whole, so its size counts for ever less and never for more than this.
constexpr float SIZE_CEILING = 15.0F;
constexpr float PRESSURE_FACTOR = 1.8F;

// What it is worth, for each point of its effective size, to make sure that a thrashing dragon stays dead.
constexpr float THRASHING_ATTACK = 1.7F;
constexpr float THRASHING_REINFORCEMENT = 1.6F;  ///< By connecting what is one dragon already.
constexpr float THRASHING_EYE_DENIAL = 0.8F;     ///< By connecting stones that could only give it an eye.

/// The share of our lead that we would spend on making sure of an uncertain verdict.
constexpr float LEAD_SPENT_ON_CERTAINTY = 0.65F;

/// With a lead above this, cuts and connections gain in value; a larger margin adds no more.
constexpr float COMFORTABLE_LEAD = 20.0F;
constexpr float CRITICAL_MARGIN_FACTOR = 0.05F;
constexpr float MARGIN_FACTOR = 0.02F;

/// Beyond its own stake, connecting a critical dragon is worth this share of its size, less for a weak
/// result.
constexpr float RESCUE_BONUS = 0.4F;
constexpr float RESCUE_WEAKNESS_MALUS = 0.3F;
constexpr float CONNECTION_FACTOR = 1.05F;

/// The valuation of one move while its reasons are added up.
struct strategic_tally {
    Point pos;
    Color color;
    float our_score;
    bool use_thrashing_dragon;
    float total = 0;

    /// The effect on each dragon, at its origin. Of several effects on one dragon only the largest counts.
    PointMap<float> dragon_value{};

    bool raise(Point dr, float value) {
        float& known = dragon_value[dragon[dr].origin];
        if (value <= known) return false;
        known = value;
        return true;
    }

    void raise(Point dr, float value, const char* effect) {
        if (raise(dr, value))
            debug_print(DEBUG_MOVE_REASONS, "  %1m:   %f - %1m %s\n", pos, value, dr, effect);
    }
};

bool is_safely_alive(Point dr) {
    const status_code safety = dragon2_of(dr).safety;
    return safety == ALIVE || safety == STRONGLY_ALIVE || safety == INVINCIBLE;
}

bool is_inessential(Point dr) { return dragon2_of(dr).safety == INESSENTIAL; }

int worm_capture_max_eyes(Point ww) { return lunch_eyes_by_size(ww, true).max; }

/// What it is worth to attack or to strengthen the dragon.
float pressure_value(Point dr, bool ignore_dead) {
    return dragon_weakness(dr, ignore_dead) * product_over_sum(dragon[dr].effective_size, SIZE_CEILING) *
           PRESSURE_FACTOR;
}

/// Whether the territorial value holds all that the move does to this dragon of one worm.
bool settled_tactically(Point pos, Point dr) {
    return dragon[dr].status != DEAD && single_worm_dragon_tactical_reason(pos, dr);
}

// ---- Capturing and saving worms ----

void value_cutting_stone(strategic_tally& tally, reason_kind kind, Point aa) {
    if (worm[aa].cutstone2 <= 1 || worm[aa].inessential) return;
    const float share = needs_good_ko(kind) ? GOOD_KO_SHARE : needs_bad_ko(kind) ? BAD_KO_SHARE : 1;
    const float bonus = CUTSTONE_BONUS * (worm[aa].cutstone2 - 1) * share;
    trace("  %1m: %f - %1m cutstone\n", tally.pos, bonus, aa);
    tally.total += bonus;
}

/// Whether it matters to the dragon at `eater` that the move gives it its lunch, or takes that away.
bool lunch_matters(Point pos, Color color, Point eater) {
    if (settled_tactically(pos, eater)) return false;
    if (worm[eater].attack_codes[0] != FAILS &&
        !(board[eater] == color ? does_defend(pos, eater) : does_attack(pos, eater) != FAILS)) {
        return false;
    }
    return !(scoring_active && candidate_moves[pos].territorial_value < 0 && is_safely_alive(eater));
}

void value_lunch(strategic_tally& tally, Point aa) {
    if (is_inessential(aa) || worm[aa].inessential || worm_capture_max_eyes(aa) == 0) return;
    for (const auto& [eater, food] : lunch_pairs) {
        if (food == aa && lunch_matters(tally.pos, tally.color, eater)) {
            tally.raise(eater, pressure_value(eater, false), "attacked/defended");
        }
    }
}

void value_tactical_move(strategic_tally& tally, reason_kind kind, Point aa) {
    if (worm[aa].defense_codes[0] == FAILS || (scoring_active && dragon[aa].status == DEAD)) return;
    value_cutting_stone(tally, kind, aa);
    value_lunch(tally, aa);
}

/// The stake in a worm, with a dead neighbour that its capture revives and without one that falls meanwhile.
float attack_either_worm_value(Point pos, Point ww) {
    float revived = 0;
    float lost = 0;
    bool living_neighbor = false;
    for (Point str : neighbor_strings(ww)) {
        if (dragon[str].status == DEAD) {
            revived = std::max(revived, dragon_stake(str));
        } else {
            living_neighbor = true;
        }
        if (worm[str].attack_codes[0] != FAILS && !does_defend(pos, str)) {
            lost = std::max(lost, worm_stake(str));
        }
    }
    return std::max(worm_stake(ww) + (living_neighbor ? revived : 0) - lost, 0.0F);
}

bool both_dead(Point a, Point b) { return dragon[a].status == DEAD && dragon[b].status == DEAD; }

// In a double attack the defender chooses, and gives up the smaller worm.

void value_attack_either(strategic_tally& tally, Point a, Point b) {
    const Point pos = tally.pos;
    if (both_dead(a, b) || move_reason_known(pos, REASON_COMBINATION_ATTACK)) return;
    const float value_a = attack_either_worm_value(pos, a);
    const float value_b = attack_either_worm_value(pos, b);
    const float value = std::min(value_a, value_b);
    trace("  %1m: %f - either attacks %1m (%f) or attacks %1m (%f)\n", pos, value, a, value_a, b, value_b);
    tally.total += value;
}

void value_defend_both(strategic_tally& tally, Point a, Point b) {
    if (both_dead(a, b) || move_reason_known(tally.pos, REASON_COMBINATION_DEFEND)) return;
    const float value = std::min(worm_stake(a), worm_stake(b));
    trace("  %1m: %f - both defends %1m (%f) and defends %1m (%f)\n", tally.pos, value, a,
          worm[a].effective_size, b, worm[b].effective_size);
    tally.total += value;
}

// ---- Cutting and connecting dragons ----

float thrashing_connection_factor(Point a, Point b) {
    if (a == b) return THRASHING_REINFORCEMENT;
    if (!is_inessential(a) && !is_inessential(b)) return THRASHING_ATTACK;
    const auto worth_keeping = [](Point dr) { return !is_inessential(dr) || worm_capture_max_eyes(dr) != 0; };
    return worth_keeping(a) && worth_keeping(b) ? THRASHING_EYE_DENIAL : 0;
}

/// The best way to keep a thrashing dragon dead is to leave no cuts in the stones around it.
void value_connection_around_thrashing_dragon(strategic_tally& tally, Point a, Point b) {
    const Point thrasher = last_opponent_move(tally.color);
    if (thrasher == NO_MOVE || !thrashing_stone[thrasher] || !are_neighbor_dragons(a, thrasher) ||
        !are_neighbor_dragons(b, thrasher)) {
        return;
    }
    const float value = thrashing_connection_factor(a, b) * dragon[thrasher].effective_size;
    if (tally.raise(thrasher, value)) {
        debug_print(DEBUG_MOVE_REASONS, "  %1m:   %f - connect %1m and %1m to attack thrashing dragon %1m\n",
                    tally.pos, value, a, b, thrasher);
    }
}

void value_cut_or_connection(strategic_tally& tally, reason_kind kind, Point a, Point b) {
    if (kind == REASON_CONNECT && tally.use_thrashing_dragon)
        value_connection_around_thrashing_dragon(tally, a, b);

    // A cutting stone can do its work and die, but not in a game that is being counted.
    const bool must_be_safe = kind == REASON_CONNECT || scoring_active;
    if (a == b || (must_be_safe && !candidate_moves[tally.pos].move_safety)) return;

    const float margin = tally.our_score > COMFORTABLE_LEAD ? tally.our_score : 0;
    tally.raise(a, cut_connect_strategic_value(a, b, tally.pos, margin), "cut/connect strategic value");
    tally.raise(b, cut_connect_strategic_value(b, a, tally.pos, margin), "cut/connect strategic value");
}

// ---- Pressing and strengthening dragons ----

void value_certainty(strategic_tally& tally, Point aa) {
    const auto is_critical = [](Point dr) { return dragon[dr].status == CRITICAL; };
    if (std::ranges::any_of(neighbor_dragons(aa), is_critical)) return;
    tally.raise(aa, std::min(dragon_stake(aa), LEAD_SPENT_ON_CERTAINTY * tally.our_score),
                "uncertain owl defense bonus");
}

void value_pressure(strategic_tally& tally, reason_kind kind, Point aa) {
    if (kind == REASON_STRATEGIC_ATTACK && leaves_critical_neighbor(tally.pos, tally.color, aa)) return;
    const float value = tally.use_thrashing_dragon && thrashing_stone[aa]
                            ? THRASHING_ATTACK * dragon[aa].effective_size
                            : pressure_value(aa, true);
    tally.raise(aa, value * valuation_weights.attack_dragon_weight, "strategic attack/defend");
}

// ---- Adding up ----

void value_reason(strategic_tally& tally, const move_reason& reason) {
    const auto [target, second] = move_reason_targets(reason);
    if (is_tactical_reason(reason.type)) value_tactical_move(tally, reason.type, target);

    switch (reason.type) {
        case REASON_CONNECT:
        case REASON_CUT:
            value_cut_or_connection(tally, reason.type, dragon[target].origin, dragon[second].origin);
            break;
        case REASON_OWL_UNCERTAIN: value_certainty(tally, target); break;
        case REASON_STRATEGIC_ATTACK:
        case REASON_STRATEGIC_DEFEND: value_pressure(tally, reason.type, target); break;
        case REASON_ATTACK_EITHER: value_attack_either(tally, target, second); break;
        case REASON_DEFEND_BOTH: value_defend_both(tally, target, second); break;
        default: break;
    }
}

/// The part of the move's effect on a dragon that is real, and not in the territorial value already.
float uncounted_effect(Point pos, Point aa, float effect) {
    const bool critical = dragon[aa].status == CRITICAL;
    if (critical && !owl_reason_known(pos, aa)) {
        debug_print(DEBUG_MOVE_REASONS,
                    "  %1m: 0.0 - disregarding strategic effect on %1m (critical dragon)\n", pos, aa);
        return 0;
    }
    if (settled_tactically(pos, aa)) {
        trace("  %1m:   %f - %1m strategic value already counted - A.\n", pos, effect, aa);
        return 0;
    }
    if (!critical && !tactical_reason_known(pos, aa) && !move_has_semeai_win(pos, aa)) {
        trace("  %1m: %f - strategic effect on %1m\n", pos, effect, aa);
        return effect;
    }

    const float excess = effect - dragon_stake(aa);
    if (excess <= 0) {
        trace("  %1m:   %f - %1m strategic value already counted - B.\n", pos, effect, aa);
        return 0;
    }
    trace("  %1m: %f - strategic bonus for %1m\n", pos, excess, aa);
    return excess;
}

}  // namespace

void estimate_strategical_value(Point pos, Color color, float our_score, bool use_thrashing_dragon) {
    strategic_tally tally{pos, color, our_score, use_thrashing_dragon};
    for (const move_reason* reason : candidate_moves[pos].reasons) {
        if (!(reason->status & REDUNDANT_STRATEGICAL)) value_reason(tally, *reason);
    }
    for (Point aa : board_points()) {
        if (tally.dragon_value[aa] != 0) tally.total += uncounted_effect(pos, aa, tally.dragon_value[aa]);
    }

    const float penalty = valuation_weights.invasion_malus_weight * invasion_penalty(pos, color);
    if (penalty > 0) trace("  %1m: %f - strategic penalty, considered as invasion.\n", pos, -penalty);
    candidate_moves[pos].strategical_value = tally.total - penalty;
}

float cut_connect_strategic_value(Point dragona, Point dragonb, Point pos, float margin) {
    const dragon_details& a = dragon2_of(dragona);
    const dragon_details& b = dragon2_of(dragonb);
    const float weakness_alone = crude_dragon_weakness(a.safety, a.genus, a.lunch != NO_MOVE,
                                                       a.moyo_territorial_value, a.escape_route);
    if ((scoring_active && is_safely_alive(dragona) && is_safely_alive(dragonb)) || b.safety == INESSENTIAL ||
        weakness_alone == 0 || dragon[dragona].status == DEAD) {
        return 0;
    }

    const float joint_moyo = b.moyo_territorial_value + a.moyo_territorial_value +
                             std::max(candidate_moves[pos].territorial_value, 0.0F);
    const float weakness_joined =
        crude_dragon_weakness(b.safety, add_eye_values(a.genus, b.genus),
                              a.lunch != NO_MOVE || b.lunch != NO_MOVE, joint_moyo, a.escape_route);
    const float size = dragon[dragona].effective_size;
    margin = std::clamp(margin, 0.0F, COMFORTABLE_LEAD);

    if (dragon[dragona].status == CRITICAL) {
        const float bonus = std::max(RESCUE_BONUS - RESCUE_WEAKNESS_MALUS * weakness_joined, 0.0F) * size;
        return dragon_stake(dragona) + bonus * (1 + CRITICAL_MARGIN_FACTOR * margin);
    }

    // What the dragon stands to lose alone, against its share of what the two stand to lose together.
    const float joint_size = size + dragon[dragonb].effective_size;
    const float risk_alone = 2 * product_over_sum(size, SIZE_CEILING) * weakness_alone;
    const float risk_joined =
        2 * product_over_sum(joint_size, SIZE_CEILING) * weakness_joined * size / joint_size;
    return std::max((risk_alone - risk_joined) * CONNECTION_FACTOR * (1 + MARGIN_FACTOR * margin), 0.0F);
}

float dragon_weakness(Point pos, bool ignore_dead) {
    const dragon_details& details = dragon2_of(pos);
    const status_code safety = details.safety;
    if (ignore_dead && (safety == DEAD || safety == INESSENTIAL || safety == TACTICALLY_DEAD)) return 0;
    if (scoring_active && safety == ALIVE) return 0;
    return details.weakness;
}

}  // namespace zorvik
