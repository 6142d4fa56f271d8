#pragma once

// A superstring is a string together with those that one move cannot cut from it: across a diagonal, a bamboo
// joint, or a point where the opponent would be in atari at once. The "proper" queries leave out what belongs
// to the string itself. A `liberty_cap` of 0 is no cap.

#include "engine/board/geometry.h"

namespace zorvik {

/// A unit with this many liberties is safe enough for every caller, so no more are listed.
constexpr int MAX_SUPERSTRING_LIBERTIES = 8;

PointList superstring_stones(Point str);

/// Also links through opponent strings that cannot be saved.
PointList superstring_stones_with_captures(Point str);

/// Members with more than `liberty_cap` liberties add none, and link no further.
PointList superstring_liberties(Point str, int liberty_cap);
PointList superstring_proper_liberties(Point str, int liberty_cap);

struct superstring {
    PointList stones;
    PointList liberties;
};

superstring superstring_stones_and_liberties(Point str, int liberty_cap);

/// The opponent strings around it that have at most `liberty_cap` liberties.
PointList superstring_neighbors(Point str, int liberty_cap);
PointList superstring_proper_neighbors(Point str, int liberty_cap);

}  // namespace zorvik
