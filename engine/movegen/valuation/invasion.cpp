#include "engine/movegen/valuation/invasion.h"

#include <algorithm>

#include "engine/analysis/influence.h"
#include "engine/board/position.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// The penalty on a point that is the opponent's territory beyond doubt.
constexpr float FULL_PENALTY = 12.0F;

/// A living dragon that is weaker than this can be fought on even terms.
constexpr float MAX_SOLID_WEAKNESS = 0.4F;

/// From the fourth line up, a stone that is pulled out finds no base.
constexpr int FOURTH_LINE = 3;

bool inside_area_of(Color owner, Point pos) {
    const influence_data& influence = initial_influence(owner);
    return area_owner(influence, pos) == owner && std::ranges::all_of(neighbors(pos), [&](Point neighbor) {
               return board[neighbor] != EMPTY || area_owner(influence, neighbor) == owner;
           });
}

/// Whether the stone leans on strength alone: every enemy that it touches is solid, and one is strong.
bool touches_only_strength(Point stone) {
    bool strong_enemy = false;
    for (Point neighbor : neighbors(stone)) {
        if (board[neighbor] != OTHER_COLOR(board[stone])) continue;
        if (dragon[neighbor].size == 1) return false;

        const dragon_details& enemy = dragon2_of(neighbor);
        if (enemy.safety == STRONGLY_ALIVE || enemy.safety == INVINCIBLE) {
            strong_enemy = true;
        } else if (enemy.safety != ALIVE || enemy.weakness > MAX_SOLID_WEAKNESS) {
            return false;
        }
    }
    return strong_enemy;
}

/// Running out with a lone stone that cuts nothing is an invasion by another name.
bool revives_useless_stone(Point pos, Point stone) {
    return dragon[stone].size == 1 && worm[stone].cutstone <= 0 && worm[stone].cutstone2 <= 0 &&
           distance_to_edge(pos) >= FOURTH_LINE && touches_only_strength(stone);
}

bool is_invasion_reason(Point pos, const move_reason& reason) {
    switch (reason.type) {
        case REASON_EXPAND_MOYO:
        case REASON_INVASION:
        case REASON_STRATEGIC_ATTACK: return true;
        case REASON_DEFEND: return dragon[reason.what].size == 1;
        case REASON_OWL_DEFEND: return revives_useless_stone(pos, reason.what);
        default: return false;
    }
}

}  // namespace

float invasion_penalty(Point pos, Color color) {
    const Color other = OTHER_COLOR(color);
    const bool only_invades =
        std::ranges::all_of(candidate_moves[pos].reasons,
                            [pos](const move_reason* reason) { return is_invasion_reason(pos, *reason); });
    if (!only_invades || !inside_area_of(other, pos)) return 0;
    return std::max(0.0F, FULL_PENALTY * territory_value_for_color(initial_influence(other), pos, other));
}

}  // namespace zorvik
