#pragma once

// The short lists of moves that capture or save a string, best result first.
//
// A list is two parallel arrays. Its codes fall from front to back, and the first FAILS ends it.

#include <array>
#include <span>

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// How many moves a worm remembers for each of its attacks, defences and threats.
inline constexpr int MAX_TACTICAL_POINTS = 10;

using TacticalPoints = std::array<Point, MAX_TACTICAL_POINTS>;
using TacticalCodes = std::array<result_code, MAX_TACTICAL_POINTS>;

/// The code listed for `move`, or FAILS when it is not listed.
result_code move_list_lookup(Point move, std::span<const Point> points, std::span<const result_code> codes);

/// Lists `move` with `code`. A move listed already keeps the lower of its two codes; a new one takes the
/// last place, if it is better than what stands there.
void move_list_set_code(Point move, result_code code, std::span<Point> points, std::span<result_code> codes);

}  // namespace zorvik
