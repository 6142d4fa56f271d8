#pragma once

// The value of one move, put together from its territorial and strategic value, its followup and its shape.

#include "engine/board/geometry.h"

namespace zorvik {

/// The value of playing at `pos`, in points. The other arguments are those of `review_move_reasons`.
float value_single_move(Point pos, Color color, float pure_threat_value, float our_score,
                        bool use_thrashing_dragon);

/// The factor by which the move's good and bad shape scales its value.
float shape_factor(Point pos);

/// How much the point matters for joining the strings of `color` and for shortening the others' liberties.
int connection_value(Point pos, Color color, bool count_atari_neighbours);

/// The points that the move loses among the stones which its reasons rely on.
float move_blunder_size(Point pos, Color color);

}  // namespace zorvik
