// Dragons: which worms belong together, and how each such group is doing.
#pragma once

#include "engine/board/geometry.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"

namespace zorvik {

/// Builds the dragons and eye spaces of the game position, which may be empty, from its worms and initial
/// influence. With `stop_before_owl` nothing is read out: statuses and safeties stay UNKNOWN.
void make_dragons(bool stop_before_owl);

/// Makes every worm a dragon of its own, of which nothing is known yet.
void initialize_dragon_data();

/// Merges the dragons of two stones of one colour. Only the connection patterns may ask for this.
void join_dragons(Point d1, Point d2);

/// The origin of the dragon at `pos` as the connection patterns have joined it so far, whether they are at
/// work on the game position or on one that is being read.
Point joined_dragon_origin(Point pos);

/// While moves are on trial: for each stone the origin of its dragon in the present position.
PointMap<Point> recompute_dragon_origins();

}  // namespace zorvik
