#pragma once

// Where dragons touch.

#include <algorithm>

#include "engine/board/position.h"
#include "engine/records/dragon_data.h"

namespace zorvik {

/// Whether `pos` is next to a stone of the dragon whose origin is `origin`.
inline bool point_touches_dragon(Point pos, Point origin) {
    return pos != NO_MOVE && std::ranges::any_of(neighbors(pos), [&](Point next) {
               return ON_BOARD1(next) && dragon[next].origin == origin;
           });
}

/// Whether the dragons with the origins `a` and `b` touch or share a liberty.
inline bool semeai_pair_in_contact(Point a, Point b) {
    return std::ranges::any_of(board_points(), [&](Point pos) {
        const bool reached_by_a =
            board[pos] == EMPTY ? point_touches_dragon(pos, a) : dragon[pos].origin == a;
        return reached_by_a && point_touches_dragon(pos, b);
    });
}

}  // namespace zorvik
