#pragma once

// The verdict at each node of a search: is the goal so plainly alive that there is no need to read on?

#include "engine/life/owl/eye_scores.h"

namespace zorvik {

struct life_estimate : eye_count {
    const char* live_reason = nullptr;  ///< Why the goal counts as alive, if it does.

    bool alive() const { return live_reason != nullptr; }
};

/// Counts the eyes of the goal, and takes one off the secure ones for each point at which a pattern of
/// `owl_vital_apat` sees a flaw in them.
life_estimate owl_life_estimate(owl_data& owl, owl_side to_move, race_opponent opponent = {});

}  // namespace zorvik
