// The stages of `make_worms`. Each one reads what the stages before it have found.
#pragma once

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// Shares out the empty points among the worms near them: effective sizes and the nearest worms.
void find_nearest_worms();

/// Finds the moves that capture and that save each worm.
void read_worm_tactics();

/// How well `move` attacks `str` if the opponent plays it, and defends it if the owner does.
result_code attack_result(Point str, Point move, const char* label);
result_code defense_result(Point str, Point move, const char* label);

/// The part of `read_worm_tactics` that patterns suggest: nets and other moves that are not liberties.
void match_attack_patterns();
void match_defense_patterns();

/// Counts each worm's higher liberties, the strings that it cuts and the regions that it encloses.
void measure_worm_shapes();

/// Finds out which moves that attack or save one worm do the same for another.
void find_shared_tactical_points();

/// Gives each worm the neighbour that it would most like to capture.
void find_lunches();

/// Finds the moves that threaten to capture safe worms and to save lost ones.
void find_worm_threat_moves();

/// Marks the worms that only fill a part of an enemy eye space.
void find_inessential_worms();

}  // namespace zorvik
