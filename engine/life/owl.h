#pragma once

// Owl reading: whether a whole dragon lives or dies.
//
// Tactical reading counts liberties; the owl counts eyes. It plays out the few moves that the eye spaces and
// the owl patterns suggest, until the dragon has two eyes, has escaped, or has nothing left to try. Every
// query needs the dragons of the position analysis, leaves the board as it found it, and writes all its
// outputs: a point that has no meaning for the result is NO_MOVE.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// Lets the owl tell a dragon that lives whole from one that lives by giving up a worm (GAIN and LOSS).
inline bool experimental_owl_ext = false;

/// Whether the dragon at `target` can be killed. The answer is not `certain` when the node limit cut a line
/// short; `kworm` is the worm that a GAIN captures.
result_code owl_attack(Point target, Point* attack_point = nullptr, bool* certain = nullptr,
                       Point* kworm = nullptr);

/// Whether the dragon at `target` can be saved; `kworm` is the worm that a LOSS gives up.
result_code owl_defend(Point target, Point* defense_point = nullptr, bool* certain = nullptr,
                       Point* kworm = nullptr);

/// WIN when two moves in a row kill the dragon. For the game position only.
result_code owl_threaten_attack(Point target, Point* move1 = nullptr, Point* move2 = nullptr);

/// WIN when two moves in a row save the dragon. For the game position only.
result_code owl_threaten_defense(Point target, Point* move1 = nullptr, Point* move2 = nullptr);

/// Whether the opponent of the dragon at `target` kills it by playing `move`.
result_code owl_does_attack(Point move, Point target, Point* kworm = nullptr);

/// Whether the owner of the dragon at `target` saves it by playing `move`.
result_code owl_does_defend(Point move, Point target, Point* kworm = nullptr);

/// WIN when the dragon at `target` is safe after its owner plays `move`, LOSS when only the worm `kworm`
/// falls. Otherwise the point at which the opponent would strike is the `defense_point`.
result_code owl_confirm_safety(Point move, Point target, Point* defense_point = nullptr,
                               Point* kworm = nullptr);

/// WIN when `move` joins two dragons of one colour into a group that cannot be killed.
result_code owl_connection_defends(Point move, Point target1, Point target2);

/// Whether capturing the string at `str` gives the capturer a living group. For the game position only.
bool owl_substantial(Point str);

/// Files the owl results of the dragon analysis as move reasons for `color`.
void owl_move_reasons(Color color);

/// The owl and semeai nodes searched since the counter was last reset.
int get_owl_node_counter();
void reset_owl_node_counter();

/// Sets the number of nodes that one query may search, and hands back the former limit.
void set_owl_node_limit(int new_limit, int* old_limit = nullptr);

}  // namespace zorvik
