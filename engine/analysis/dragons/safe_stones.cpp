/*
 * Decides which stones count as safe for the influence of a given side to move, and gives each a
 * strength. Tactically safe stones lose the doomed dragons, the rest are weighted by weakness, and
 * inessential stones join last.
 */
#include "engine/analysis/dragons/safe_stones.h"

#include "engine/analysis/influence.h"
#include "engine/analysis/worms.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"

namespace zorvik {

PointMarks lively_safe_stones(Color color) {
    PointMarks safe = find_safe_stones(color);
    for (const dragon_details& details : dragon2) {
        const bool opponent_moves = board[details.origin] == OTHER_COLOR(color);
        if (details.safety == DEAD || (details.safety == CRITICAL && opponent_moves))
            mark_dragon(details.origin, safe, 0);
    }
    return safe;
}

PointMap<float> dragon_strength_map(const PointMarks& safe) {
    constexpr double WEAKNESS_DISCOUNT = 0.3;
    PointMap<float> strength{};
    for (Point pos : board_points()) {
        if (!safe[pos]) continue;
        CHECK_AT(IS_STONE(board[pos]), pos);
        // A weakness of 0.5 leaves 85 percent of DEFAULT_STRENGTH, and the full weakness of 1
        // still leaves 70.
        strength[pos] = DEFAULT_STRENGTH * (1.0 - WEAKNESS_DISCOUNT * dragon2_of(pos).weakness_pre_owl);
    }
    return strength;
}

void dragon_safe_stones(Color color, PointMarks& safe) {
    for (Point pos : board_points()) {
        if (!IS_STONE(board[pos])) continue;
        const status_code safety = dragon2_of(pos).safety;
        const bool dies =
            safety == DEAD || safety == TACTICALLY_DEAD || (safety == CRITICAL && board[pos] != color);
        // An inessential worm is added only if its dragon survives; a dragon that is itself
        // INESSENTIAL is added regardless.
        if (safety == INESSENTIAL || (worm[pos].inessential && !dies)) safe[pos] = SAFE_STONE;
    }
}

influence_sources dragon_safe_stones_and_strength(Color color) {
    CHECK(IS_STONE(color) || color == EMPTY);
    influence_sources sources{.safe = lively_safe_stones(color)};
    // Strengths are taken before the inessential stones are added, so the stones added below keep
    // strength zero.
    sources.strength = dragon_strength_map(sources.safe);
    dragon_safe_stones(color, sources.safe);
    return sources;
}

}  // namespace zorvik
