#pragma once

// How the modules and the patterns speak for a move. A worm or a dragon may be named by any of its stones.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

// Tactics. `code` is the result of the reading; only WIN, KO_A and KO_B make a reason.

/// The move captures the worm.
void add_attack_move(Point pos, Point ww, result_code code);
/// The move saves the worm.
void add_defense_move(Point pos, Point ww, result_code code);
/// The move threatens to capture the worm.
void add_attack_threat_move(Point pos, Point ww);
/// The move turned out not to threaten the worm after all.
void remove_attack_threat_move(Point pos, Point ww);
/// A threat of the move against this worm is not worth a followup value.
void add_ignored_threat_target(Point move, Point target);
/// The move threatens to save the worm.
void add_defense_threat_move(Point pos, Point ww);
/// The move captures one of two worms; nothing if one of them is lost in any case.
void add_either_move(Point pos, Point target1, Point target2);
/// The move prevents a double attack on two worms.
void add_all_move(Point pos, Point target1, Point target2);
/// The move starts a series of ataris that captures something of this size.
void add_combination_attack_move(Point pos, int size);
/// The move prevents such a series.
void add_combination_defense_move(Point pos, int size);

// Connections.

/// The move connects two worms of the mover.
void add_connection_move(Point pos, Point w1, Point w2);
/// The move cuts two worms of the opponent; nothing if one of them is lost in any case.
void add_cut_move(Point pos, Point w1, Point w2);

// Life and death.

/// The move kills the dragon, or with the code GAIN captures its worm `kworm`.
void add_owl_attack_move(Point pos, Point dr, Point kworm, result_code code);
/// The move saves the dragon.
void add_owl_defense_move(Point pos, Point dr, result_code code);
/// The move saves the dragon but for its worm `kworm`.
void add_loss_move(Point pos, Point dr, Point kworm);
/// The move threatens to kill the dragon.
void add_owl_attack_threat_move(Point pos, Point dr);
/// The move threatens to save the dragon.
void add_owl_defense_threat_move(Point pos, Point dr);
/// The verdict on the dragon is uncertain, and the move makes sure of it.
void add_owl_uncertain_move(Point pos, Point dr);
/// The move removes a threat to kill or to save the dragon.
void add_owl_prevent_threat_move(Point pos, Point dr);
/// The move wins the capturing race in which the dragon, of either colour, stands.
void add_semeai_move(Point pos, Point dr);
/// The move threatens to win that race.
void add_semeai_threat_move(Point pos, Point dr);
/// The move may kill `dr1` in its race with `dr2`; it is read out if it has other merits too.
void add_potential_semeai_attack(Point pos, Point dr1, Point dr2);
/// The move may save `dr1` in its race with `dr2`.
void add_potential_semeai_defense(Point pos, Point dr1, Point dr2);

// Strategy.

/// The move puts pressure on the dragon.
void add_strategical_attack_move(Point pos, Point dr);
/// The move strengthens the dragon.
void add_strategical_defense_move(Point pos, Point dr);
/// The move takes territory, or takes it away.
void add_expand_territory_move(Point pos);
/// The move enlarges a moyo, or reduces one.
void add_expand_moyo_move(Point pos);
/// The move enters the opponent's sphere.
void add_invasion_move(Point pos);
/// The move must not be played, whatever speaks for it.
void add_antisuji_move(Point pos);
/// Whatever a move at `from` achieves, a move at `to` achieves better. A request that names an occupied
/// point or would close a cycle is dropped.
void add_replacement_move(Point from, Point to);

// Values. Of several offers for one move the largest counts, and of several upper bounds the smallest.

/// What the move threatens to gain next.
void add_followup_value(Point pos, float value);
/// What the opponent would threaten by playing there.
void add_reverse_followup_value(Point pos, float value);
/// Good shape if positive, bad shape if negative.
void add_shape_value(Point pos, float value);
/// The move is worth at least this much. Returns whether that is more than was known.
bool set_minimum_move_value(Point pos, float value);
/// The move is worth at most this much.
void set_maximum_move_value(Point pos, float value);
/// The move gains at least this much territory.
void set_minimum_territorial_value(Point pos, float value);
/// The move gains at most this much territory.
void set_maximum_territorial_value(Point pos, float value);
/// Chance counts this many times more than usual in the value of the move.
void raise_randomness_weight(Point pos, float weight);
/// The move may be played as a mere threat when nothing else is left.
void mark_worthwhile_threat(Point pos);

}  // namespace zorvik
