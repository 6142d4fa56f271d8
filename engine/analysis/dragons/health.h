// The measures of a dragon's health that need no owl reading: eyes, room to run, and moyo.
#pragma once

#include "engine/board/codes.h"
#include "engine/board/geometry.h"
#include "engine/records/eye_value.h"

namespace zorvik {

/// The sum of the eye spaces that only the dragon at `d` borders, but for the one at `eye_to_exclude`.
/// When none is left out, the dragon's `heye` is set too.
eye_value compute_dragon_genus(Point d, Point eye_to_exclude = NO_MOVE);

/// The sum of the `escape_value` of the points that the `goal` stones can reach in exactly four safe steps.
int dragon_escape(const PointMarks& goal, Color color, const PointMarks& escape_value);

/// `dragon_escape` for the dragon at `pos`, towards its own side's influence and safe stones.
int compute_escape_route(Point pos);

/// Whether the dragon at `pos` is just one worm; and whether it is one that cannot be saved.
bool is_single_worm(Point pos);
bool is_lost_worm(Point pos);

/// A first guess at the fate of the dragon whose origin is `pos`.
status_code compute_crude_status(Point pos);

/// The weakness, from 0 to 1, of a dragon with these assets.
float crude_dragon_weakness(status_code safety, eye_value genus, bool has_lunch, float moyo_value,
                            float escape_route);

/// Sets the moyo and the weakness of every dragon from the initial influence.
void compute_dragon_weaknesses();

}  // namespace zorvik
