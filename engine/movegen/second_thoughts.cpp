/*
 * Overrides the dragon analysis when caution is affordable or useful, and decides when the game is
 * lost. The two revisions turn DEAD dragons into UNKNOWN directly in the shared records, and their
 * result tells the caller that something was revised. The thrashing revision also refreshes the
 * opponent's influence and the dragon weaknesses, while the semeai revision changes the status
 * alone. The resignation test reads the records without changing them.
 */
#include "engine/movegen/second_thoughts.h"

#include <algorithm>

#include "engine/analysis/dragons/health.h"
#include "engine/analysis/dragons/safe_stones.h"
#include "engine/analysis/influence.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"
#include "engine/records/playout.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// On a smaller board no group can live, so having none proves nothing.
constexpr int SMALLEST_BOARD_TO_RESIGN = 3;

constexpr float HOPELESS_SCORE = -45.0F;
constexpr float DECIDED_SHARE_TO_RESIGN = 0.8F;
constexpr float SMALLEST_DRAGON_WORTH_A_FIGHT = 10.0F;

bool board_is_empty() { return stones_on_board(WHITE | BLACK) == 0; }

/// Whether a fight over this dragon could still turn the game for `color`.
bool gives_hope(const dragon_details& details, Color color) {
    const dragon_data& group = dragon[details.origin];
    // Our own dragon offers hope only if it can still be saved or lost. An opposing one must be
    // alive enough to fight over, large and weak.
    if (group.color == color) return group.status == CRITICAL;
    return group.status != DEAD && group.effective_size >= SMALLEST_DRAGON_WORTH_A_FIGHT &&
           dragon_weak(details.origin);
}

}  // namespace

bool revise_thrashing_dragon(Color color, float our_score, float advantage) {
    if (our_score < advantage || aftermath_playout_active || thrashing_dragon == NO_MOVE ||
        dragon[thrashing_dragon].status != DEAD) {
        return false;
    }

    for (Point pos : board_points()) {
        // Stones that are unconditionally dead keep their status, since no sequence of moves can
        // save them.
        if (thrashing_stone[pos] == 0 || worm[pos].unconditional_status == DEAD) continue;
        dragon[pos].status = UNKNOWN;
        dragon2_of(pos).safety = ALIVE;
    }

    const Color other = OTHER_COLOR(color);
    // Must follow the loop, so that the safe stones and strengths are drawn from the revised
    // statuses.
    const influence_sources sources = dragon_safe_stones_and_strength(other);
    compute_influence(other, sources.safe, &sources.strength, initial_influence(other), NO_MOVE,
                      "revised thrashing dragon");
    compute_dragon_weaknesses();
    return true;
}

bool revise_semeai(Color color) {
    if (scoring_active) return false;

    bool revised = false;
    for (Point pos : board_points()) {
        // The colour is tested first, so empty points never reach `dragon2_of`. Dragons that died
        // without a capturing race stay DEAD.
        if (dragon[pos].color != OTHER_COLOR(color) || dragon[pos].status != DEAD ||
            dragon2_of(pos).semeais == 0) {
            continue;
        }
        dragon[pos].status = UNKNOWN;
        revised = true;
        // The status is stored per point, so every stone is changed, but the trace appears once
        // per dragon.
        if (dragon[pos].origin == pos) {
            trace("revise_semeai: changed status of dragon %1m from DEAD to UNKNOWN\n", pos);
        }
    }
    return revised;
}

bool should_resign(Color color, float optimistic_score, Point move) {
    if (board_size < SMALLEST_BOARD_TO_RESIGN || board_is_empty()) return false;
    // When the best move is a pass, the score is not consulted: the game is given up only if no
    // lively dragon of ours is left.
    if (move == PASS_MOVE) return !lively_dragon_exists(color);

    // Only the largest board qualifies, and all conditions must hold. A score of exactly -45
    // counts as hopeless, -44.5 does not; a single dragon that gives hope is enough to play on.
    return board_size == MAX_BOARD && optimistic_score <= HOPELESS_SCORE &&
           std::ranges::none_of(dragon2,
                                [color](const auto& details) { return gives_hope(details, color); }) &&
           influence_decided_fraction(color) >= DECIDED_SHARE_TO_RESIGN;
}

}  // namespace zorvik
