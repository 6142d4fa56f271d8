#pragma once

// The opponent strings that do not count as a wall: lunches, which the goal can capture, and inessential
// strings, which lie so deep inside it that it need not.

#include "engine/life/owl/owl_data.h"

namespace zorvik {

/// Finds the `lunches` and the `inessential` strings around the goal, unless they are current.
void owl_collect_lunches(owl_data& owl);

/// Tactical reading takes the first capture that works; this is one that is better for the eyes, or `apos`.
Point owl_better_lunch_attack(Point lunch, Point apos);

/// Likewise a better way than `dpos` to save the lunch, or `dpos`.
Point owl_better_lunch_defense(Point lunch, Point dpos);

}  // namespace zorvik
