#pragma once

// The owl search: attacker and defender take turns until the goal plainly lives or has no move left.

#include "engine/life/owl/goal_worms.h"
#include "engine/life/owl/owl_data.h"

namespace zorvik {

/// The answer of a search, for the side that moves first in it.
struct owl_outcome {
    result_code result = FAILS;
    Point move = NO_MOVE;          ///< None for a failure, or when no move is needed.
    int lost_worm = NO_GOAL_WORM;  ///< The goal worm that a GAIN or a LOSS is about.
};

/// Reads the goal of `owl`, of which `str` is a stone, with the attacker or the defender to move. `escape`
/// counts the running moves that the defender has made so far.
owl_outcome owl_attack_search(Point str, owl_data& owl, int escape = 0);
owl_outcome owl_defend_search(Point str, owl_data& owl, int escape = 0);

}  // namespace zorvik
