#pragma once

#include <algorithm>
#include <string_view>

#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/movegen/examine.h"
#include "engine/reading/persistent_cache.h"
#include "tests/support/diagram.h"

namespace zorvik {

/// Builds the dragons of the position on the board, with nothing remembered from earlier readings.
inline void examine_afresh(examine_stage stage = STAGE_DRAGONS_NO_OWL) {
    clear_persistent_caches();
    engine_reset();
    examine_position(stage);
}

inline Point longest_black_string() {
    return std::ranges::max(all_strings(), {},
                            [](Point str) { return board[str] == BLACK ? countstones(str) : 0; });
}

/// The points that have a lower-case letter in the diagram just set up.
inline PointList lettered_points(std::string_view diagram) {
    PointList points;
    for (char sign : diagram)
        if (sign >= 'a' && sign <= 'z') points.push_back(marked(sign));
    return points;
}

}  // namespace zorvik
