// The exhaustive search of one eye space.
//
// A white group covers the board. Besides the eye space it has one spare eye, which White can fill to ask
// whether the space gives two eyes rather than one. Black may not pass, but has two idle moves, on the
// outside liberties of the group.
#pragma once

#include <optional>

#include "engine/board/geometry.h"
#include "engine/records/eye_value.h"

namespace zorvik {

inline constexpr Point SPARE_EYE = point_at(0, 0);
inline constexpr Point GROUP_STONE = point_at(1, 0);

/// The points at which either side may play. The last three are Black's two idle moves and the spare eye.
inline constexpr int MAX_SEARCH_VERTICES = 17;
inline constexpr int AUXILIARY_VERTICES = 3;
using VertexList = FixedList<Point, MAX_SEARCH_VERTICES>;

struct eye_solution {
    eye_value value;
    VertexList attack_points;  ///< The vital points, or in a settled shape the ko threats.
    VertexList defense_points;
};

/// Solves the position on the board. Nothing is returned if there is no memory for a table of all positions.
std::optional<eye_solution> solve_eye_space(const VertexList& vertices);

}  // namespace zorvik
