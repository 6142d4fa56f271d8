#pragma once

// The goal of a reading, the stones that are to live: how it starts, grows and falls apart.

#include "engine/life/owl/moves.h"
#include "engine/life/owl/owl_data.h"

namespace zorvik {

/// Starts a query on the dragon at `apos`, joined by the one at `bpos` if that is given. The stones linked to
/// `move`, which has been played, belong to the goal as well.
owl_data& owl_setup_goal(Point apos, Point bpos = NO_MOVE, Point move = NO_MOVE);

/// Takes the dragons at `apos` and `bpos` as the goal: those of the game position, or those of `dragon_map`,
/// which names a dragon for each stone.
void owl_goal_from_dragons(Point apos, Point bpos, owl_data& owl,
                           const PointMap<Point>* dragon_map = nullptr);

/// Takes the worm at `pos` alone as the goal.
void owl_goal_from_worm(Point pos, owl_data& owl);

/// Adds the stones that a move of the defender links to the goal. In a race, where it is yet to be seen who
/// captures whom, no link leads through opponent stones.
void owl_extend_goal(const owl_move& move, owl_data& owl, bool semeai_call = false);

/// If an attacking move has cut the strings in `cuts` apart, only the biggest piece remains the goal.
void owl_split_goal_at_cuts(owl_data& owl, const CutList& cuts);

/// The string that stands for the goal: the one at `str` or, once that is captured, another with stones of
/// the original dragon. NO_MOVE when all are gone.
Point owl_goal_origin(Point str, const owl_data& owl);

}  // namespace zorvik
