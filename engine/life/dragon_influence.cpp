/*
 * Works on one colour at a time: its safe stones and their strengths are derived from the dragons,
 * and its initial influence is computed from them.
 */
#include "engine/life/dragon_influence.h"

#include "engine/analysis/dragons/safe_stones.h"
#include "engine/analysis/influence.h"
#include "engine/life/break_in.h"

namespace zorvik {

void compute_dragon_influence() {
    for (Color color : {BLACK, WHITE}) {
        const influence_sources sources = dragon_safe_stones_and_strength(color);
        compute_influence(color, sources.safe, &sources.strength, initial_influence(color), NO_MOVE,
                          color == BLACK ? "initial black influence, dragons known"
                                         : "initial white influence, dragons known");
        // Has to follow compute_influence, since it works on the record just filled in.
        break_territories(color, initial_influence(color), true);
    }
}

}  // namespace zorvik
