// The tests and actions of patterns that are too long for the notation.
#pragma once

#include "engine/matchpat/pattern.h"

namespace zorvik {

// Asked after a pattern's constraint, when its heading names them.

/// The move lies outside the colour's own area and eye spaces.
bool outside_own_area_helper(const pattern& shape, int transformation, Point move, Color color);

/// The move lies outside the opponent's area too.
bool outside_any_area_helper(const pattern& shape, int transformation, Point move, Color color);

/// The opponent has no stone on the board.
bool hh_pattern_helper(const pattern& shape, int transformation, Point move, Color color);

/// The opponent has only dead stones, and the move is safe.
bool reinforce_pattern_helper(const pattern& shape, int transformation, Point move, Color color);

/// White has only dead stones, on a board that still has room to try something.
bool th_pattern_helper(const pattern& shape, int transformation, Point move, Color color);

/// The move ataris A: it must leave B and D safe, and A must not get away by extending. In any case the move
/// gets a follow-up value for A.
///
///     . B
///     * A
///     . D
bool edge_followup_helper(const pattern& shape, int transformation, Point move, Color color);

/// Never accepts. If saving X would harm P or Q, or make the cut at * possible, counts a cut for X.
///
///     X P
///     Q *
bool double_cut_count_helper(const pattern& shape, int transformation, Point move, Color color);

// Terms of constraints.

/// No worm next to the string can be captured.
bool no_neighbor_capturable(Point str);

/// A string in atari next to this one can be captured; or can be both captured and saved.
bool neighbor_in_atari_capturable(Point str);
bool neighbor_in_atari_attackable(Point str);

/// The string's owner can take a single stone next to it in a ko.
bool adjacent_single_stone_ko(Point str);

/// The opponent would take a ko by filling one of the string's two liberties.
bool liberty_is_ko_capture(Point str);

/// The owl reading found that `move` kills the dragon, or threatens to.
bool is_recorded_owl_attack(Point move, Point stone);

/// A string with two liberties is ataried at `liberty`, extends, and its owner plays `point` as well. Whether
/// the atari stone and the opponent stone between the string and `point` cannot both be saved then.
bool exchange_threatens_two_strings(Point str, Point liberty, Point point);

/// The same for the string of two liberties that the owner of `stone` makes by playing `move`.
bool try_move_then_two_liberty_test(Point move, Point liberty, Point point, Point stone);

/// The same after `color` has played `move`, with the best defence in place of the extension.
bool defense_threatens_two_strings(Point move, Point liberty, Point point, Color color);

/// White has no komi to rely on, and Black has mirrored every move around the centre point `move`.
bool mirror_tengen_helper(Point move, Color color);

// Actions.

/// The move threatens to capture the string; or the opponent's move there would.
void add_followup_from_size(Point move, Point str);
void add_reverse_followup_from_size(Point move, Point str);

/// The reverse follow-up for a string of two liberties, if the opponent can really atari it.
void two_liberty_reverse_followup(Point move, Point str);

/// Files a reason if the move captures one of two worms, though each could be saved by itself.
void test_attack_either_move(Point move, Color color, Point worma, Point wormb);

/// If the opponent's move leaves the string in need of a defence, that point replaces the move.
void add_replacement_if_defended(Point move, Point str);

/// If the owner of `stone` must defend it after the exchange of m1 for m2, that defence is worth playing.
void set_defense_minimum_after_exchange(Point m1, Point m2, Point stone);

/// b can connect to a or to c, but not to both: it joins the larger dragon.
void join_dragons_by_pattern(Point a, Point b, Point c);

}  // namespace zorvik
