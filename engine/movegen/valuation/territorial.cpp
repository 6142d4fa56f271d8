/*
 * Estimates the territory a move gains, by comparing the influence on the board before and after
 * it. Each reason that is not redundant either adds points to a tally or marks strings as saved or
 * captured in the influence sources that the tally carries. Once all reasons are in, the move is
 * played and the influence computed from those marks. Since the influence takes every mark for
 * certain, doubts about ko or about the reading are deducted separately as points. The bounded
 * total and the secondary points end up in the move's record in `candidate_moves`.
 */
#include "engine/movegen/valuation/territorial.h"

#include <algorithm>

#include "engine/analysis/dragons/safe_stones.h"
#include "engine/analysis/influence.h"
#include "engine/board/check.h"
#include "engine/board/game.h"
#include "engine/board/hash.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/life/break_in.h"
#include "engine/movegen/review.h"
#include "engine/movegen/valuation/changed_stones.h"
#include "engine/movegen/valuation/threats.h"
#include "engine/movegen/valuation/weights.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/playout.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// The shares of a gain that are written off when it depends on a ko.
constexpr float GOOD_KO_LOSS = 0.3F;
constexpr float BAD_KO_LOSS = 0.5F;

/// The share that counts as secondary when the stones are dead in any case.
constexpr float DEAD_STONES_SHARE = 0.2F;

// The shares that are written off when tactical and owl reading disagree on a move.
constexpr float DOUBTFUL_DEFENSE_LOSS = 0.45F;
constexpr float DOUBTFUL_OWL_ATTACK_LOSS = 0.05F;
// Unlike the two shares above, this is a flat number of points.
constexpr float DOUBTFUL_LARGE_SCALE_PENALTY = 2.0F;

/// The influence takes a ko stone that is captured or saved for settled.
constexpr float KO_STONE_PENALTY = 0.5F;

// What it is worth, for each point of effective size, to attack a dragon that seems dead.
constexpr float THRASHING_FACTOR = 1.5F;
constexpr float INSURANCE_FACTOR = 0.9F;

/// The valuation of one move while its reasons are added up.
struct territorial_tally {
    Point pos;
    Color color;
    // Filled while the reasons are read and used only when the influence is computed, so the marks
    // of all reasons act together.
    influence_sources sources;  ///< The stones as the move leaves them.
    // Points outside the influence. It can be negative while it holds nothing but deductions,
    // until the measured change is added.
    float total = 0;
    // Kept apart from the total, so it never enters the territorial value.
    float secondary = 0;
    // Set by a reason whose gain must be measured on the board. While it is unset, the marks in
    // `sources` add nothing to the total.
    bool needs_influence = false;
};

/// Writes off part of `value` if the reason needs a ko. The message takes "good" or "bad" last.
void deduct_ko_share(territorial_tally& tally, reason_kind kind, float value, Point target,
                     const char* message) {
    // Reasons that need no ko pass through without a deduction. For the others the influence will
    // show the full gain, so a share is taken back here: of 12 points, 3.6 for a good ko and 6 for
    // a bad one.
    if (!needs_good_ko(kind) && !needs_bad_ko(kind)) return;
    const float loss = (needs_good_ko(kind) ? GOOD_KO_LOSS : BAD_KO_LOSS) * value;
    trace(message, tally.pos, loss, target, needs_good_ko(kind) ? "good" : "bad");
    tally.total -= loss;
}

void count_as_secondary(territorial_tally& tally, float value, const char* action, Point target,
                        const char* why) {
    debug_print(DEBUG_MOVE_REASONS, "  %1m:   %f (secondary) - %s %1m (%s)\n", tally.pos, value, action,
                target, why);
    tally.secondary += value;
}

void value_attack(territorial_tally& tally, reason_kind kind, Point aa) {
    CHECK_AT(board[aa] != tally.color, aa);
    // Set ahead of the branches, so even an attack on dead or defenseless stones has its change in
    // territory measured.
    tally.needs_influence = true;

    if (worm[aa].defense_codes[0] == FAILS) {
        // Stones that cannot be saved are lost without this move, so they count only as secondary,
        // here with their whole effective size and not the reduced share.
        count_as_secondary(tally, worm[aa].effective_size, "attack on", aa, "defenseless");
    } else if (dragon[aa].status == DEAD) {
        count_as_secondary(tally, DEAD_STONES_SHARE * worm_stake(aa), "attack on", aa, "dead");
    } else {
        // No points are added for the capture itself: the mark makes the influence show the gain,
        // and adding the stake as well would count it twice.
        mark_string_status(aa, tally.sources, stone_fate::CAPTURED);
        trace("  %1m: attack on worm %1m\n", tally.pos, aa);
        deduct_ko_share(tally, kind, worm_stake(aa), aa, "  %1m: -%f - attack on worm %1m only with %s ko\n");
    }
}

void value_defense(territorial_tally& tally, reason_kind kind, Point aa) {
    CHECK_AT(board[aa] == tally.color, aa);
    const Point pos = tally.pos;
    const float value = worm_stake(aa);
    if (dragon[aa].status == DEAD) {
        count_as_secondary(tally, DEAD_STONES_SHARE * value, "defense of", aa, "dead");
        // Both early returns leave `needs_influence` as it was, so a defense that achieves nothing
        // does not ask for a measurement by itself.
        return;
    }

    // Liberties are of little use to a dragon that can still be killed.
    const bool still_critical = dragon2_of(aa).owl_status == CRITICAL &&
                                owl_defense_code_of_move(pos, aa) < tactical_defense_code_of_move(pos, aa);
    // Winning a semeai can make the defense work in spite of the owl reading. In that case it is
    // accepted, but the write-off below still applies.
    if (still_critical && !move_has_semeai_win(pos, aa)) {
        count_as_secondary(tally, DEAD_STONES_SHARE * value, "ineffective defense of", aa, "critical");
        return;
    }

    mark_string_status(aa, tally.sources, stone_fate::SAVED);
    trace("  %1m: defense of worm %1m\n", pos, aa);
    deduct_ko_share(tally, kind, value, aa, "  %1m: -%f - defense of worm %1m with %s ko\n");
    if (still_critical) {
        trace("  %1m: -%f - suspected ineffective defense of worm %1m\n", pos, DOUBTFUL_DEFENSE_LOSS * value,
              aa);
        // This comes on top of a ko deduction. A stake of 20 loses 9 points here and, with a good
        // ko, another 6 above.
        tally.total -= DOUBTFUL_DEFENSE_LOSS * value;
    }
    tally.needs_influence = true;
}

void value_owl_change(territorial_tally& tally, const move_reason& reason) {
    const Point pos = tally.pos;
    const Point aa = move_reason_target(reason);
    tally.needs_influence = true;

    // Applies to a lone ko stone next to the move, whether it is being captured or saved.
    if (dragon[aa].size == 1 && point_is_ko(aa) && is_liberty_of_string(pos, aa)) {
        trace("  %1m: -0.5 - penalty for ko stone %1m (workaround)\n", pos, aa);
        tally.total -= KO_STONE_PENALTY;
    }

    // The call also marks the fate of the dragon in the sources, so it is needed even when no ko
    // is involved. The doubled result serves only as the base for the ko deduction.
    const float value = 2 * mark_changed_dragon(pos, tally.color, reason, tally.sources);
    trace("  %1m: owl attack/defend for %1m\n", pos, aa);
    deduct_ko_share(tally, reason.type, value, aa,
                    "  %1m: -%f - owl attack/defense of %1m only with %s ko\n");

    // A lone worm that can be captured outright is better captured than left to die.
    if (OWL_ATTACKS.contains(reason.type) && dragon[aa].size == worm[aa].size &&
        worm[aa].attack_codes[0] == WIN && tactical_attack_code_of_move(pos, aa) != WIN) {
        // A stake of 20 costs 1 point, or 3 with `large_scale_flag` set.
        const float penalty =
            DOUBTFUL_OWL_ATTACK_LOSS * worm_stake(aa) + (large_scale_flag ? DOUBTFUL_LARGE_SCALE_PENALTY : 0);
        trace("  %1m: -%f - suspected ineffective owl attack of worm %1m\n", pos, penalty, aa);
        tally.total -= penalty;
    }
}

/// A move against a dead dragon gains nothing if the reading is right. It is worth something as insurance:
/// when the opponent seems to believe in the dragon, or when we can afford it.
void value_threat_prevention(territorial_tally& tally, Point aa, float our_score) {
    const Point pos = tally.pos;
    const float size = dragon[aa].effective_size;

    if (dragon[aa].status != DEAD) {
        debug_print(DEBUG_MOVE_REASONS, "    %1m: 0.0 - prevent defense threat (dragon is not dead)\n", pos);
    } else if (!scoring_active && is_same_dragon(last_opponent_move(tally.color), aa)) {
        // An effective size of 6 gives 9 points before the weight. They go straight into the
        // total, as this reason asks for no influence.
        const float value = THRASHING_FACTOR * size;
        trace("  %1m: %f - attack last move played, although it seems dead\n", pos, value);
        tally.total += valuation_weights.attack_dragon_weight * value;
    } else if (!scoring_active && our_score > 0) {
        // Only half of the lead beyond the board size is spent, less one point. On a 19 by 19
        // board a lead of 25 leaves 2 points to spend, and a lead of 21 or less leaves none, which
        // the outer maximum turns into 0.
        const float spare_points = (our_score - board_size) / 2 - 1;
        const float value = std::max(std::min(INSURANCE_FACTOR * size, spare_points), 0.0F);
        trace("  %1m: %f - attack %1m, although it seems dead, as we are ahead\n", pos, value, aa);
        tally.total += valuation_weights.attack_dragon_weight * value;
    } else {
        // While the game is being counted, or when we are not ahead, the move gets no points at
        // once and the stake goes into its reverse followup.
        add_reverse_followup_value(pos, dragon_stake(aa));
        trace("  %1m: %f (reverse followup) - prevent threat to %s %1m\n", pos, dragon_stake(aa),
              board[aa] == tally.color ? "attack" : "defend", aa);
    }
}

void value_reason(territorial_tally& tally, const move_reason& reason, float our_score) {
    const Point pos = tally.pos;
    switch (reason.type) {
        case REASON_ATTACK:
        case REASON_ATTACK_GOOD_KO:
        case REASON_ATTACK_BAD_KO: value_attack(tally, reason.type, reason.what); break;

        case REASON_DEFEND:
        case REASON_DEFEND_GOOD_KO:
        case REASON_DEFEND_BAD_KO: value_defense(tally, reason.type, reason.what); break;

        case REASON_SEMEAI_WIN:
        case REASON_OWL_ATTACK:
        case REASON_OWL_ATTACK_GOOD_KO:
        case REASON_OWL_ATTACK_BAD_KO:
        case REASON_OWL_ATTACK_GAIN:
        case REASON_OWL_DEFEND:
        case REASON_OWL_DEFEND_GOOD_KO:
        case REASON_OWL_DEFEND_BAD_KO:
        case REASON_OWL_DEFEND_LOSS: value_owl_change(tally, reason); break;

        case REASON_ATTACK_THREAT:
        case REASON_DEFEND_THREAT:
        case REASON_SEMEAI_THREAT:
        case REASON_OWL_ATTACK_THREAT:
        // Threats gain nothing by themselves; they are handed on as followup and leave the tally
        // alone.
        case REASON_OWL_DEFEND_THREAT: add_threat_followup(pos, tally.color, reason); break;

        case REASON_OWL_PREVENT_THREAT: value_threat_prevention(tally, reason.what, our_score); break;

        case REASON_CONNECT:
        case REASON_CUT:
        case REASON_EXPAND_TERRITORY:
        case REASON_EXPAND_MOYO:
        case REASON_INVASION: tally.needs_influence = true; break;

        case REASON_STRATEGIC_ATTACK:
        case REASON_STRATEGIC_DEFEND:
            // While the game is being counted, pressure alone is no ground for measuring
            // territory.
            if (!scoring_active) tally.needs_influence = true;
            break;

        // The extra point puts our own combination before the defence against one of the same size.
        case REASON_COMBINATION_ATTACK:
            // For the combination reasons `what` is an amount and not a board point: 8 counts as 9
            // for the attack and as 8 for the defense.
            tally.total += reason.what + 1.0F;
            trace("  %1m: %f - combination attack kills one of several worms\n", pos, reason.what + 1.0F);
            break;

        case REASON_COMBINATION_DEFEND:
            tally.total += reason.what;
            // The defense has its territory measured as well, while the attack above relies on its
            // amount alone.
            tally.needs_influence = true;
            trace("  %1m: %f - defends against combination attack on several worms\n", pos,
                  static_cast<float>(reason.what));
            break;

        default: break;
    }
}

/// The stone played radiates influence only if it will live.
void mark_played_stone(territorial_tally& tally) {
    // The reading is done only if the reasons already call the move safe. A stone that lives by ko
    // does not count as safe, since the result must be a full `WIN`.
    const bool safe = candidate_moves[tally.pos].move_safety && safe_move(tally.pos, tally.color) == WIN;
    if (!safe) trace("  %1m: not a safe move\n", tally.pos);
    mark_stone_status(tally.pos, tally.sources, safe ? stone_fate::SAVED : stone_fate::CAPTURED);
}

void trace_territory_change(Point pos, float change, const char* remark) {
    if (change != 0) {
        trace("%1m: %f - change in territory%s\n", pos, change, remark);
    } else {
        debug_print(DEBUG_MOVE_REASONS, "%1m: 0.00 - change in territory%s\n", pos, remark);
    }
}

/// Plays the move and measures the territory that it gains. What it threatens next is its influence followup.
float change_in_territory(Point pos, Color color, const influence_sources& sources, bool force_influence) {
    // The move stays on the board while `tried` exists, and everything below is computed with it
    // in place. If it cannot be played, the change is 0 and the followup in the record keeps its
    // old value.
    const TriedMove tried = TriedMove::ko(pos, color, "estimate_territorial_value");
    if (!tried) return 0;

    const Color other = OTHER_COLOR(color);
    // The opponent is to move after our stone is played, so the starting influence is also taken
    // with the opponent to move. Otherwise the difference would include the value of the turn.
    const influence_data& before = initial_influence(other);
    // The same point can come with other stones saved or captured, and the signature keeps such
    // results apart in the cache.
    const hash_value signature = hash_region_signature(sources.safe);
    float& followup = candidate_moves[pos].influence_followup_value;
    float change = 0;
    // A hit supplies the two numbers but does not fill `move_influence` and `followup_influence`.
    // A caller who wants those must force the computation.
    if (!force_influence && cached_move_territory_lookup(pos, color, &change, &followup, before, signature)) {
        trace_territory_change(pos, change, " (cached)");
        return change;
    }

    compute_influence(other, sources.safe, &sources.strength, move_influence, pos, "after move");
    {
        // The inner block limits the deeper reading to the search for break-ins.
        const DeeperReading deeper;
        break_territories(other, move_influence, false, pos);
    }
    // Measured after the break-ins, so that territory the opponent can still enter is not credited
    // in full.
    change = influence_delta_territory(before, move_influence, color, pos);
    compute_followup_influence(move_influence, followup_influence, pos, "followup");
    trace_territory_change(pos, change, "");
    // Compares the two influences after the move, so the followup holds only what a further move
    // would add. It is written through the reference into the move's record.
    followup = influence_delta_territory(move_influence, followup_influence, color, pos);
    // Both numbers are stored together, because a later hit must restore the followup as well as
    // the change.
    cached_move_territory_store(pos, color, change, followup, before, signature);
    return change;
}

float within_territorial_bounds(Point pos, float value) {
    const move_candidate& candidate = candidate_moves[pos];
    // A minimum of 0 sets no limit, so a total of -3 stays -3. The maximum is tested last and
    // prevails if the two conflict.
    if (value < candidate.min_territorial_value && candidate.min_territorial_value > 0) {
        value = candidate.min_territorial_value;
        trace("  %1m:   %f - revised to meet minimum territory value\n", pos, value);
    }
    if (value > candidate.max_territorial_value) {
        value = candidate.max_territorial_value;
        trace("  %1m:   %f - revised to meet maximum territory value\n", pos, value);
    }
    return value;
}

}  // namespace

void estimate_territorial_value(Point pos, Color color, float our_score, bool force_influence) {
    move_candidate& candidate = candidate_moves[pos];
    const Color other = OTHER_COLOR(color);
    // The starting point is the set of stones that are safe with the opponent to move, which the
    // reasons then modify.
    territorial_tally tally{pos, color, dragon_safe_stones_and_strength(other)};

    for (const move_reason* reason : candidate.reasons) {
        if (!(reason->status & REDUNDANT_TERRITORIAL)) value_reason(tally, *reason, our_score);
    }
    dragon_safe_stones(other, tally.sources.safe);
    mark_played_stone(tally);
    if (tally.needs_influence || force_influence) {
        const float change = change_in_territory(pos, color, tally.sources, force_influence);
        // A forced run fills the influence maps but does not alter the total unless a reason asked
        // for the measurement, so forcing does not change how the move is valued.
        if (tally.needs_influence) tally.total += change;
    }

    candidate.territorial_value = within_territorial_bounds(pos, tally.total);
    // Secondary points are added to those already in the record, whereas the territorial value
    // above replaces the old one.
    candidate.secondary_value += tally.secondary;
}

}  // namespace zorvik
