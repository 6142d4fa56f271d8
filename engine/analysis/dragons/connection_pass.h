// The two passes over the `conn` patterns that turn worms into dragons.
#pragma once

namespace zorvik {

/// Adds to `cut_point_marks` the places where either colour can be cut.
void find_cutting_points();

/// Joins the dragons that cannot be cut apart. The cutting points must have been found first.
void find_pattern_connections();

}  // namespace zorvik
