// How many eyes an eye space gives, and where to play in it. Small spaces are looked up in the table of
// eye shapes; the others are judged by their size.
#pragma once

#include "engine/board/geometry.h"
#include "engine/records/eye_data.h"

namespace zorvik {

/// The value of an eye space, with the best move for each side if a move matters.
struct eye_verdict {
    eye_value value;
    Point attack_point = NO_MOVE;
    Point defense_point = NO_MOVE;
};

/// Values the eye space at `origin`. `vital_points` receives all the moves that decide it.
eye_verdict eye_space_value(Point origin, const EyeMap& eye, const HalfEyeMap& heye,
                            eye_vital_points* vital_points = nullptr);

struct pessimistic_eye_verdict : eye_verdict {
    int pessimistic_min = 0;  ///< The eyes that remain if every margin goes the attacker's way.
};

/// Values the eye space for the owl, which must not take life for granted. Where the two estimates differ
/// and the table names no move, the best margin or half eye is proposed.
pessimistic_eye_verdict eye_value_pessimistic(Point origin, const EyeMap& eye, const HalfEyeMap& heye);

}  // namespace zorvik
