// The moves of a combination: the attacker's threats, the defender's answers, and where to look for more.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

constexpr int MAX_THREATENED_STRINGS = 4;
using ThreatenedStrings = FixedList<Point, MAX_THREATENED_STRINGS>;

/// A move and the targets that it threatens to capture, the least valuable first.
struct aa_threat {
    Point move;
    ThreatenedStrings targets;
};

using ThreatTable = FixedList<aa_threat, MAX_POINTS>;

/// The threats of `color` against targets worth at least `min_size`, the smallest first, without the
/// `forbidden` moves. With a `goal` only the patterns that cover one of its stones are tried.
ThreatTable collect_aa_attack_moves(Color color, int min_size, const PointMarks& forbidden,
                                    const PointMarks* goal);

/// The moves that save one of the threatened strings.
PointList aa_defend(const ThreatenedStrings& targets);

/// The `goal`, if any, with the opponent stones that the last `move` of `color` may have weakened.
PointMarks aa_goal_near_move(const PointMarks* goal, Point move, Color color);

}  // namespace zorvik
