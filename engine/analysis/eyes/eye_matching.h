// Looking up an eye space of the board in the table of eye shapes.
#pragma once

#include <optional>

#include "engine/analysis/eyes/eye_graph.h"
#include "engine/analysis/eyes/eye_values.h"

namespace zorvik {

/// Each vertex gives one move, or up to four if it stands for the diagonals of a half eye.
using VitalMoves = FixedList<Point, 4 * MAX_EYE_GRAPH_SIZE>;

/// What the table says, with all the vital moves from which the best were chosen.
struct eye_graph_match : eye_verdict {
    VitalMoves attacks;
    VitalMoves defenses;
};

/// The table's verdict on the eye space that consists of `points`, if it has one.
std::optional<eye_graph_match> eye_graph_value(const PointList& points, const EyeMap& eye,
                                               const HalfEyeMap& heye);

}  // namespace zorvik
