// Mirror go: answering each move on the opposite side of the centre, and spoiling that plan.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// The move of `color` that makes the position symmetric again; NO_MOVE when there is none.
Point mirror_go_move(Color color);

/// Proposes the centre point, which has no mirror image, when White has copied Black for long enough.
void break_mirror_go(Color color);

}  // namespace zorvik
