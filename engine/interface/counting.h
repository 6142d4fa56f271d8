// Counting a finished game as players do, once they agree on the dead stones.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// White's points less Black's, with komi, after the `dead` stones are taken off. A region is territory when
/// only one colour borders on it. Prisoners count, or under Chinese rules the living stones.
float count_game(const PointMarks& dead);

}  // namespace zorvik
