// The lottery by which openings and handicap placements vary from game to game.
#pragma once

#include <functional>
#include <iterator>

#include "engine/board/random.h"

namespace zorvik {

/// One of the `choices`, drawn with a chance in proportion to its `weight`, a whole number.
/// The weights must not all be zero.
template <typename Range, typename Weight>
const auto& weighted_draw(const Range& choices, Weight weight) {
    int total = 0;
    for (const auto& choice : choices) total += std::invoke(weight, choice);

    auto chosen = std::begin(choices);
    for (int ticket = random_next31() % total; (ticket -= std::invoke(weight, *chosen)) >= 0;) ++chosen;
    return *chosen;
}

}  // namespace zorvik
