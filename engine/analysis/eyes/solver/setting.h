// Building a whole board around a drawn eye shape, so that it can be searched with the ordinary rules.
#pragma once

#include <optional>

#include "engine/analysis/eyes/solver/search.h"

namespace zorvik {

/// An eye shape, placed on the board.
struct placed_shape {
    PointList points;
    PointList margins;
    PointList stones;               ///< Black's.
    bool near_bottom_left = false;  ///< Where Black's idle moves would otherwise go.
};

struct eye_setting {
    PointMap<Color> stones;
    VertexList vertices;
};

/// Plans a board on which White surrounds the shape and a living black group stands at each margin.
/// Nothing is returned if there is no room for that, or if there are too many points to search.
std::optional<eye_setting> plan_eye_setting(const placed_shape& shape);

}  // namespace zorvik
