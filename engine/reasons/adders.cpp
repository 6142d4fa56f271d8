/*
 * Records why a move is worth considering and adjusts the bounds and bonuses of its value. Most
 * adders turn the stones they are given into the origin of their worm or dragon, then file a
 * reason under that target; reasons about two targets carry the index of a pair kept in a table of
 * its own. The value setters keep only the highest or lowest figure seen, so the order in which
 * they are called does not change the final figure.
 */
#include "engine/reasons/adders.h"

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/reasons/queries.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// The origin stands for the whole worm, so reasons given through different stones of it share one
// target. The point must be on the board, as it indexes the worm array.
Point worm_origin(Point ww) {
    CHECK_AT(ON_BOARD1(ww), ww);
    return worm[ww].origin;
}

Point dragon_origin(Point dr) {
    CHECK_AT(ON_BOARD1(dr), dr);
    return dragon[dr].origin;
}

move_candidate& candidate_at(Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    return candidate_moves[pos];
}

void raise(float& field, float value) { field = std::max(field, value); }
void lower(float& field, float value) { field = std::min(field, value); }

// The family supplies one kind of reason for a clean win and one for each sort of ko. Any other
// code, FAILS and GAIN included, files nothing.
void add_by_result(Point pos, const reason_family& family, Point target, result_code code) {
    switch (code) {
        case WIN: add_move_reason(pos, family.outright, target); break;
        case KO_A: add_move_reason(pos, family.good_ko, target); break;
        case KO_B: add_move_reason(pos, family.bad_ko, target); break;
        default: break;
    }
}

/// Files a reason whose target is a pair, provided that the pair found room in its table.
void add_pair_reason(Point pos, reason_kind kind, std::optional<int> pair) {
    if (pair) add_move_reason(pos, kind, *pair);
}

/// The index of the connection between two worms of one colour; none if they are the same worm.
std::optional<int> connection_between(Point w1, Point w2) {
    const Point origin1 = worm_origin(w1);
    const Point origin2 = worm_origin(w2);
    // Checked before the origins are compared, so a caller who mixes colours is stopped here.
    CHECK_AT(worm[w1].color == worm[w2].color, w1);
    return origin1 == origin2 ? std::nullopt : find_connection(origin1, origin2);
}

void add_potential_semeai_move(Point pos, reason_kind kind, Point dr1, Point dr2) {
    CHECK_AT(ON_BOARD1(dr1), dr1);
    CHECK_AT(ON_BOARD1(dr2), dr2);
    // The test must come before the push, as the list has a fixed capacity. When it is full the
    // reason is dropped along with the pair, since it would have no index to refer to.
    if (potential_semeai_pairs.full()) {
        debug_print(DEBUG_MOVE_REASONS, "Potential semeai move at %1m dropped as list was full\n", pos);
        return;
    }
    potential_semeai_pairs.push_back({dr1, dr2});
    // The pair is pushed first so that its index is the size less one: the first pair gets index
    // 0.
    add_move_reason(pos, kind, potential_semeai_pairs.size() - 1);
}

}  // namespace

void add_attack_move(Point pos, Point ww, result_code code) {
    add_by_result(pos, TACTICAL_ATTACKS, worm_origin(ww), code);
}

void add_defense_move(Point pos, Point ww, result_code code) {
    add_by_result(pos, TACTICAL_DEFENSES, worm_origin(ww), code);
}

void add_attack_threat_move(Point pos, Point ww) {
    add_move_reason(pos, REASON_ATTACK_THREAT, worm_origin(ww));
}

void remove_attack_threat_move(Point pos, Point ww) {
    remove_move_reason(pos, REASON_ATTACK_THREAT, worm_origin(ww));
}

void add_ignored_threat_target(Point move, Point target) {
    auto& ignored = candidate_at(move).ignored_threat_targets;
    // The list holds origins, each added only if the target is not yet ignored for this move. Once
    // the list is full, further targets are silently left out.
    if (!is_ignored_threat_target(move, target) && !ignored.full()) ignored.push_back(worm[target].origin);
}

void add_defense_threat_move(Point pos, Point ww) {
    add_move_reason(pos, REASON_DEFEND_THREAT, worm_origin(ww));
}

void add_either_move(Point pos, Point target1, Point target2) {
    const Point worm1 = worm_origin(target1);
    const Point worm2 = worm_origin(target2);
    // A worm that is already tactically dead needs no double attack, so one dead target is enough
    // to drop the reason.
    if (target1 == target2 || is_tactically_dead(worm1) || is_tactically_dead(worm2)) return;
    add_pair_reason(pos, REASON_ATTACK_EITHER, find_either_pair(worm1, worm2));
}

// Unlike add_either_move, this does not ask whether the worms are tactically dead.
void add_all_move(Point pos, Point target1, Point target2) {
    const Point worm1 = worm_origin(target1);
    const Point worm2 = worm_origin(target2);
    if (target1 != target2) add_pair_reason(pos, REASON_DEFEND_BOTH, find_all_pair(worm1, worm2));
}

void add_combination_attack_move(Point pos, int size) {
    add_move_reason(pos, REASON_COMBINATION_ATTACK, size);
}

void add_combination_defense_move(Point pos, int size) {
    add_move_reason(pos, REASON_COMBINATION_DEFEND, size);
}

void add_connection_move(Point pos, Point w1, Point w2) {
    add_pair_reason(pos, REASON_CONNECT, connection_between(w1, w2));
}

void add_cut_move(Point pos, Point w1, Point w2) {
    // Looked up before the test for dead worms, so the checks on points and colours apply even
    // when no reason is filed.
    const std::optional<int> connection = connection_between(w1, w2);
    if (!is_tactically_dead(w1) && !is_tactically_dead(w2)) add_pair_reason(pos, REASON_CUT, connection);
}

// `kworm` matters only for GAIN, where it is paired with the dragon and must be on the board. With
// other codes it is not looked at.
void add_owl_attack_move(Point pos, Point dr, Point kworm, result_code code) {
    if (code == GAIN) {
        CHECK_AT(ON_BOARD1(kworm), kworm);
        add_pair_reason(pos, REASON_OWL_ATTACK_GAIN, find_target_pair(dragon_origin(dr), kworm));
    } else {
        add_by_result(pos, OWL_ATTACKS, dragon_origin(dr), code);
    }
}

void add_owl_defense_move(Point pos, Point dr, result_code code) {
    add_by_result(pos, OWL_DEFENSES, dragon_origin(dr), code);
}

void add_loss_move(Point pos, Point dr, Point kworm) {
    add_pair_reason(pos, REASON_OWL_DEFEND_LOSS, find_target_pair(dragon_origin(dr), worm_origin(kworm)));
}

void add_owl_attack_threat_move(Point pos, Point dr) {
    add_move_reason(pos, REASON_OWL_ATTACK_THREAT, dragon_origin(dr));
    // Besides filing the reason, an owl threat marks the move itself as a worthwhile threat; the
    // tactical threat adders above do not.
    mark_worthwhile_threat(pos);
}

void add_owl_defense_threat_move(Point pos, Point dr) {
    add_move_reason(pos, REASON_OWL_DEFEND_THREAT, dragon_origin(dr));
    mark_worthwhile_threat(pos);
}

void add_owl_uncertain_move(Point pos, Point dr) {
    add_move_reason(pos, REASON_OWL_UNCERTAIN, dragon_origin(dr));
}

void add_owl_prevent_threat_move(Point pos, Point dr) {
    add_move_reason(pos, REASON_OWL_PREVENT_THREAT, dragon_origin(dr));
}

void add_semeai_move(Point pos, Point dr) { add_move_reason(pos, REASON_SEMEAI_WIN, dragon_origin(dr)); }

// Unlike the owl threats, this does not mark the move as a worthwhile threat.
void add_semeai_threat_move(Point pos, Point dr) {
    add_move_reason(pos, REASON_SEMEAI_THREAT, dragon_origin(dr));
}

void add_potential_semeai_attack(Point pos, Point dr1, Point dr2) {
    add_potential_semeai_move(pos, REASON_POTENTIAL_SEMEAI_ATTACK, dr1, dr2);
}

void add_potential_semeai_defense(Point pos, Point dr1, Point dr2) {
    add_potential_semeai_move(pos, REASON_POTENTIAL_SEMEAI_DEFENSE, dr1, dr2);
}

void add_strategical_attack_move(Point pos, Point dr) {
    add_move_reason(pos, REASON_STRATEGIC_ATTACK, dragon_origin(dr));
}

void add_strategical_defense_move(Point pos, Point dr) {
    add_move_reason(pos, REASON_STRATEGIC_DEFEND, dragon_origin(dr));
}

// This reason and the three after it concern no particular string, so NO_MOVE takes the place of
// the target.
void add_expand_territory_move(Point pos) { add_move_reason(pos, REASON_EXPAND_TERRITORY, NO_MOVE); }

void add_expand_moyo_move(Point pos) { add_move_reason(pos, REASON_EXPAND_MOYO, NO_MOVE); }

void add_invasion_move(Point pos) { add_move_reason(pos, REASON_INVASION, NO_MOVE); }

void add_antisuji_move(Point pos) { add_move_reason(pos, REASON_ANTISUJI, NO_MOVE); }

void add_replacement_move(Point from, Point to) {
    CHECK_AT(ON_BOARD1(from), from);
    CHECK_AT(ON_BOARD1(to), to);
    // Both points must be empty, and the first replacement given for a move stands: a later call
    // for the same `from` changes nothing.
    if (board[from] != EMPTY || board[to] != EMPTY || replacement_map[from] != NO_MOVE) return;

    // Chains are kept one step long: every replaced move points straight at the one to be played.
    const Point played = replacement_map[to] != NO_MOVE ? replacement_map[to] : to;
    // Prevents a move from replacing itself, directly or in a circle. If A is already replaced by
    // B, a call to replace B by A finds `played` equal to B and stops.
    if (played == from) return;

    trace("Move at %1m is replaced by %1m.\n", from, to);
    replacement_map[from] = played;
    // Redirects moves that pointed at `from`. If X was replaced by A and A is now replaced by B, X
    // must point at B as well, or the chain would be two steps long.
    std::ranges::replace(replacement_map, from, played);
}

void add_followup_value(Point pos, float value) { raise(candidate_at(pos).followup_value, value); }

void add_reverse_followup_value(Point pos, float value) {
    raise(candidate_at(pos).reverse_followup_value, value);
}

// Good and bad shape are kept apart, each with its largest size and a count, and bad shape is
// stored as a positive size. Adding 2, 5 and -3 to a fresh candidate with zeroed fields leaves 5
// with count 2, and 3 with count 1. Zero counts as neither.
void add_shape_value(Point pos, float value) {
    move_candidate& candidate = candidate_at(pos);
    if (value > 0) {
        raise(candidate.max_positive_shape, value);
        ++candidate.positive_shape_count;
    } else if (value < 0) {
        raise(candidate.max_negative_shape, -value);
        ++candidate.negative_shape_count;
    }
}

bool set_minimum_move_value(Point pos, float value) {
    float& minimum = candidate_at(pos).min_value;
    // Compared before the field is raised, since afterwards `value` could never exceed it. With a
    // minimum of 3, a value of 5 returns true; a following 4 returns false and leaves 5.
    const bool higher = value > minimum;
    raise(minimum, value);
    return higher;
}

// Repeated calls can only tighten the bound: the lowest maximum wins. It is not compared with the
// minimum here.
void set_maximum_move_value(Point pos, float value) { lower(candidate_at(pos).max_value, value); }

void set_minimum_territorial_value(Point pos, float value) {
    raise(candidate_at(pos).min_territorial_value, value);
}

void set_maximum_territorial_value(Point pos, float value) {
    lower(candidate_at(pos).max_territorial_value, value);
}

// Indexes the candidates directly, without the board check of candidate_at, so the caller must
// pass a valid point.
void raise_randomness_weight(Point pos, float weight) {
    raise(candidate_moves[pos].randomness_weight, weight);
}

// The mark is only ever set here, so repeated calls do no harm.
void mark_worthwhile_threat(Point pos) { candidate_moves[pos].worthwhile_threat = true; }

}  // namespace zorvik
