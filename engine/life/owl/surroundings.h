#pragma once

// What lies around the goal: the opponent strings that shut it in, and the friends that it might run to.

#include "engine/life/owl/owl_data.h"

namespace zorvik {

/// Marks the `neighbors` and the `boundary` of the goal.
void owl_compute_boundary(owl_data& owl);

/// Makes the string of an attacking move part of the boundary that it touches.
void owl_mark_new_boundary_string(Point move, owl_data& owl);

/// Fills in the `escape_values`, from the influence and the friendly dragons.
void owl_escape_value_map(owl_data& owl);

/// How much room the goal has to run to.
int owl_goal_escape(const owl_data& owl);

/// Whether the search has seen the goal get out. The first few moves never count as an escape, so that a
/// dragon that merely looks open is still put to the test.
bool owl_goal_has_escaped(const owl_data& owl);

}  // namespace zorvik
