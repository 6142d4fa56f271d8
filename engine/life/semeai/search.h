#pragma once

// The search of a capturing race. Each turn asks two things at once: does A live, and does B die?

#include "engine/life/owl/moves.h"
#include "engine/life/semeai/race.h"

namespace zorvik {

/// The race with A to move.
semeai_result semeai_search(const semeai_race& race, semeai_side a, semeai_side b);

/// The race after `color` has played `move` in A's turn; the `move` of the result is B's answer. A move that
/// cannot be played loses.
semeai_result semeai_search_after(const semeai_race& race, semeai_side a, semeai_side b, Point move,
                                  Color color);

/// The same outcome as the other dragon sees it: its life is the failure of the kill, and the reverse.
constexpr semeai_result seen_from_other_side(semeai_result result) {
    return {reverse_result(result.resultb), reverse_result(result.resulta), result.move, result.certain};
}

}  // namespace zorvik
