#pragma once

// What is at stake in a fight, and what it is worth to threaten it.

#include "engine/board/geometry.h"
#include "engine/reasons/move_reason.h"

namespace zorvik {

/// The points between the life and the death of a worm: each stone or point that one side loses, the other
/// gains.
float worm_stake(Point ww);

/// The same for a dragon.
float dragon_stake(Point dr);

/// Whether a critical dragon of ours stands next to the one at `dr`, and the move at `pos` does not save it.
/// An attack on `dr` is then hollow: the opponent answers by killing ours.
bool leaves_critical_neighbor(Point pos, Color color, Point dr);

/// Offers the value of a threat reason as the followup value of the move, if the threat is a sound one.
void add_threat_followup(Point pos, Color color, const move_reason& threat);

}  // namespace zorvik
