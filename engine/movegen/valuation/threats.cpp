#include "engine/movegen/valuation/threats.h"

#include <algorithm>
#include <optional>

#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/life/owl.h"
#include "engine/movegen/review/move_safety.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

bool can_be_captured(Point str) { return board[str] == EMPTY || attack(str) != FAILS; }

/// What it costs, for each point of its effective size, when a worm that we had caught gets away like this.
float escape_cost(result_code defense) {
    switch (defense) {
        case WIN: return 2.0F;
        case KO_B: return 1.4F;
        case KO_A: return 1.0F;
        default: return 0;
    }
}

/// The answer to a threat may also rescue a worm that the move was meant to capture.
float cost_of_spoiled_attacks(Point pos, Color other) {
    float cost = 0;
    for (const move_reason* reason : candidate_moves[pos].reasons) {
        const Point prey = reason->what;
        if (reason->type == REASON_ATTACK && board[prey] == other) {
            cost = std::max(cost, worm[prey].effective_size * escape_cost(find_defense(prey)));
        }
    }
    return cost;
}

/// Whether the opponent saves the worm by capturing one of its neighbours, and catches our new stone too.
bool refuted_by_capture(Point pos, Point aa) {
    return std::ranges::any_of(neighbor_strings_with_libs(aa, 1), [=](Point str) {
        const TriedMove capture(first_liberty(str), board[aa], "estimate_territorial_value-d");
        return capture && attack(aa) == FAILS && can_be_captured(pos);
    });
}

/// What the answer to the threat on trial at `pos` costs us. None if the threat is a bad one: its answer
/// saves the worm at `aa` and wins our stone as well.
std::optional<float> cost_of_answer(Point pos, Point aa) {
    Point defense = NO_MOVE;
    if (find_defense(aa, &defense) != WIN || defense == NO_MOVE) return 0.0F;

    const Color other = board[aa];
    float cost = 0;
    Point counterattack = NO_MOVE;
    if (attack(pos, &counterattack) == WIN) {
        cost = 2.0F * countstones(pos);
        const TriedMove answer(counterattack, other, "estimate_territorial_value-c");
        if (answer && attack(aa) == FAILS) return std::nullopt;
    } else if (const TriedMove answer(defense, other, "estimate_territorial_value-b"); answer) {
        if (can_be_captured(pos)) return std::nullopt;
        cost = cost_of_spoiled_attacks(pos, other);
    }
    return refuted_by_capture(pos, aa) ? std::nullopt : std::optional(cost);
}

/// What carrying out the threat to capture `aa` would bring; none if the threat is a bad one.
std::optional<float> value_of_capture_threat(Point pos, Color color, Point aa) {
    // Only a stone that was going to live has anything to lose by the exchange.
    const bool stone_matters =
        !is_ignored_threat_target(pos, aa) &&
        (candidate_moves[pos].move_safety || move_connects_to_living_dragon(pos, color) ||
         owl_defense_code_of_move(pos, ANY_TARGET) != FAILS);

    const TriedMove tried(pos, color, "estimate_territorial_value-A");
    if (!tried) return std::nullopt;
    if (board[aa] == EMPTY) return worm_stake(aa);

    const std::optional<float> answer_cost = stone_matters ? cost_of_answer(pos, aa) : 0.0F;
    if (!answer_cost) return std::nullopt;

    // The capture may bring a dead dragon of ours back to life, but a weak neighbour may fall first.
    float revived = 0;
    float cost = *answer_cost;
    for (Point str : neighbor_strings(aa)) {
        if (is_same_string(str, pos)) continue;
        if (dragon[str].status == DEAD) revived = std::max(revived, dragon_stake(str));
        if (attack(str) != FAILS) cost = std::max(cost, worm_stake(str));
    }
    return revived + worm_stake(aa) - cost;
}

bool capture_gives_life(Point aa) {
    const QuieterScope quiet;
    return owl_substantial(aa);
}

void value_attack_threat(Point pos, Color color, Point aa) {
    CHECK_AT(board[aa] == OTHER_COLOR(color), aa);
    if (dragon[aa].status == DEAD) {
        debug_print(DEBUG_MOVE_REASONS, "    %1m: 0.0 - threatens to capture %1m (dead)\n", pos, aa);
        return;
    }
    const float value = value_of_capture_threat(pos, color, aa).value_or(0);
    if (value <= 0 || !(candidate_moves[pos].move_safety || capture_gives_life(aa))) return;

    add_followup_value(pos, value);
    trace("  %1m:   %f (followup) - threatens to capture %1m\n", pos, value, aa);
}

/// Whether the opponent's answer to the threat of saving `aa` wins the new stone too.
bool defense_threat_backfires(Point pos, Color color, Point aa) {
    const TriedMove tried(pos, color, "estimate_territorial_value-A");
    Point attack_point = NO_MOVE;
    if (!tried || attack(aa, &attack_point) != WIN || attack_point == NO_MOVE) return false;

    const TriedMove answer(attack_point, OTHER_COLOR(color), "estimate_territorial_value-b");
    return answer && can_be_captured(pos);
}

void value_defense_threat(Point pos, Color color, Point aa) {
    CHECK_AT(board[aa] == color, aa);
    if (!candidate_moves[pos].move_safety || defense_threat_backfires(pos, color, aa)) return;

    add_followup_value(pos, worm_stake(aa));
    trace("  %1m:   %f (followup) - threatens to defend %1m\n", pos, worm_stake(aa), aa);
}

void value_dragon_threat(Point pos, Point aa, const char* action) {
    add_followup_value(pos, dragon_stake(aa));
    trace("  %1m: %f (followup) - threatens to %s %1m\n", pos, dragon_stake(aa), action, aa);
}

void value_owl_attack_threat(Point pos, Color color, Point aa) {
    if (dragon[aa].status == DEAD) {
        debug_print(DEBUG_MOVE_REASONS, "    %1m: 0.0 - threatens to owl attack %1m (dead)\n", pos, aa);
    } else if (!leaves_critical_neighbor(pos, color, aa)) {
        value_dragon_threat(pos, aa, "owl attack");
    }
}

}  // namespace

float worm_stake(Point ww) { return 2 * worm[ww].effective_size; }

float dragon_stake(Point dr) { return 2 * dragon[dr].effective_size; }

bool leaves_critical_neighbor(Point pos, Color color, Point dr) {
    return std::ranges::any_of(neighbor_dragons(dr), [=](Point neighbor) {
        return board[neighbor] == color && dragon[neighbor].status == CRITICAL &&
               dragon2_of(neighbor).safety != INESSENTIAL && owl_defense_code_of_move(pos, neighbor) == FAILS;
    });
}

void add_threat_followup(Point pos, Color color, const move_reason& threat) {
    switch (threat.type) {
        case REASON_ATTACK_THREAT: value_attack_threat(pos, color, threat.what); break;
        case REASON_DEFEND_THREAT: value_defense_threat(pos, color, threat.what); break;
        case REASON_OWL_ATTACK_THREAT: value_owl_attack_threat(pos, color, threat.what); break;
        case REASON_OWL_DEFEND_THREAT: value_dragon_threat(pos, threat.what, "owl defend"); break;
        case REASON_SEMEAI_THREAT: value_dragon_threat(pos, threat.what, "win semeai for"); break;
        default: break;
    }
}

}  // namespace zorvik
