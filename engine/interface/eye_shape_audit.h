// A check of the owl against itself on one eye shape.
#pragma once

#include <optional>
#include <span>

#include "engine/board/geometry.h"

namespace zorvik {

/// Replaces the game by a white group whose only eye space is `eye_points`, and tries every way of putting
/// black stones into it. Owl answers that contradict each other are printed on standard error, and their
/// number is returned. Nothing is returned if the group does not fit, or the fillings are too many.
std::optional<int> test_eyeshape(std::span<const Point> eye_points);

}  // namespace zorvik
