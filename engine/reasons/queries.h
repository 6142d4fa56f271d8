#pragma once

// Questions about the reasons that have been filed for a move.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"
#include "engine/reasons/store.h"

namespace zorvik {

/// How well the move is known to capture the worm: WIN, KO_A, KO_B or FAILS.
result_code tactical_attack_code_of_move(Point pos, Point what);
/// How well the move is known to save the worm.
result_code tactical_defense_code_of_move(Point pos, Point what);
/// Whether the move is known to capture or to save the worm.
bool tactical_reason_known(Point pos, Point what);

// In these four a dragon is named by its origin, or by ANY_TARGET.

/// How well the move is known to kill the dragon.
result_code owl_attack_code_of_move(Point pos, Point dr);
/// How well the move is known to save the dragon.
result_code owl_defense_code_of_move(Point pos, Point dr);
/// Whether the move is known to kill or to save the dragon.
bool owl_reason_known(Point pos, Point dr);
/// Whether the move is known to win the dragon's capturing race.
bool move_has_semeai_win(Point pos, Point dr);

/// Whether the dragon is a single worm that the move is known to capture or to save.
bool single_worm_dragon_tactical_reason(Point pos, Point dr);

/// Whether the move has been ruled out.
bool is_antisuji_move(Point pos);

/// Whether a threat of the move against this worm is to go unvalued.
bool is_ignored_threat_target(Point move, Point target);

/// The first `maximum` worms that the move threatens to capture.
PointList get_attack_threats(Point pos, int maximum);

/// The largest dragon whose life the move concerns, or NO_MOVE.
Point get_biggest_owl_target(Point pos);

/// The point that stands for the target of a reason: the first of a pair, NO_MOVE if it has none.
Point move_reason_target(const move_reason& reason);

/// The two targets of a reason whose kind names a pair, otherwise its only target and NO_MOVE.
target_pair move_reason_targets(const move_reason& reason);

}  // namespace zorvik
