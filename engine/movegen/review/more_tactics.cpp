#include "engine/movegen/review/more_tactics.h"

#include <algorithm>

#include "engine/analysis/worms.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"

namespace zorvik {
namespace {

constexpr const char* LABEL = "find_more_attack_and_defense_moves";

PointList unstable_worms() {
    PointList unstable;
    for (Point ww : worm_origins()) {
        if (worm[ww].attack_codes[0] != FAILS && worm[ww].defense_codes[0] != FAILS) unstable.push_back(ww);
    }
    return unstable;
}

bool is_fighting_move(Point pos) {
    return std::ranges::any_of(candidate_moves[pos].reasons, [](const move_reason* reason) {
        return is_tactical_reason(reason->type) || reason->type == REASON_CONNECT ||
               reason->type == REASON_CUT;
    });
}

// A search can lose sight of the old attack or defence just because the extra stone changes its horizon.
// So both tests below let the opponent play the point that worked before, and believe the worse result.

/// How well the move on trial saves our worm; FAILS if it is no better off than before.
result_code defense_achieved(Point ww) {
    const worm_data& before = worm[ww];
    result_code attack_code = attack(ww);
    if (attack_code >= before.attack_codes[0]) return FAILS;

    if (const TriedMove reply(before.attack_points[0], OTHER_COLOR(before.color), LABEL); reply) {
        if (board[ww] == EMPTY) return FAILS;
        attack_code = std::max(attack_code, reverse_result(find_defense(ww)));
    }
    return attack_code < before.attack_codes[0] ? reverse_result(attack_code) : FAILS;
}

/// How well the move on trial captures the opponent's worm; FAILS if it is no worse off than before.
result_code attack_achieved(Point ww) {
    const worm_data& before = worm[ww];
    result_code defense_code = find_defense(ww);
    if (defense_code >= before.defense_codes[0] || attack(ww) < before.attack_codes[0]) return FAILS;

    if (const TriedMove reply(before.defense_points[0], before.color, LABEL); reply) {
        defense_code = std::max(defense_code, reverse_result(attack(ww)));
    }
    return defense_code < before.defense_codes[0] ? reverse_result(defense_code) : FAILS;
}

/// What the move on trial at `pos` does for or against the worm, unless that is known already.
result_code new_result(Point pos, Color color, Point ww) {
    if (board[ww] == EMPTY) return FAILS;
    if (board[ww] == color)
        return tactical_defense_code_of_move(pos, ww) == FAILS ? defense_achieved(ww) : FAILS;
    return tactical_attack_code_of_move(pos, ww) == FAILS ? attack_achieved(ww) : FAILS;
}

void file_finding(Point pos, Color color, Point ww, result_code code) {
    if (board[ww] == color) {
        trace("%ofound extra point of defense of %1m at %1m code %d\n", ww, pos, code);
        add_defense_move(pos, ww, code);
    } else {
        trace("%ofound extra point of attack of %1m at %1m code %d\n", ww, pos, code);
        add_attack_move(pos, ww, code);
    }
}

}  // namespace

void find_more_attack_and_defense_moves(Color color) {
    trace("\nLooking for additional attack and defense moves. Trying moves ...\n");
    const PointList unstable = unstable_worms();
    const DeeperReading deeper;
    bool first_finding = true;

    for (Point pos : board_points()) {
        if (!is_fighting_move(pos)) continue;
        trace("%1m ", pos);
        const TriedMove tried(pos, color, LABEL);
        if (!tried) continue;

        for (Point ww : unstable) {
            const result_code code = new_result(pos, color, ww);
            if (code == FAILS) continue;
            if (first_finding) trace("\n");
            first_finding = false;
            file_finding(pos, color, ww, code);
        }
    }
    trace("\n");
}

}  // namespace zorvik
