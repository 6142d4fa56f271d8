// The domain of a colour: its lively stones, and the ground that they control or contest.
#pragma once

#include <bitset>

#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// A set of points as one bit each. The owl needs domains at every node, so they grow a whole rim at a time.
using PointSet = std::bitset<BOARDSIZE>;

/// The cells next to a set, which may be off the board.
inline PointSet beside(const PointSet& set) { return set << EAST | set >> EAST; }
inline PointSet above_or_below(const PointSet& set) { return set << SOUTH | set >> SOUTH; }
inline PointSet adjacent_to(const PointSet& set) { return beside(set) | above_or_below(set); }

struct eye_domains {
    PointSet ground;  ///< The empty points, and the stones that are not lively.
    PointSet black;
    PointSet white;
};

eye_domains find_eye_domains(LivelyTest is_lively);

}  // namespace zorvik
