#include "engine/movegen/valuation/changed_stones.h"

#include "engine/analysis/influence.h"
#include "engine/board/check.h"
#include "engine/board/move_stack.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// A dragon can live and still lose a worm. The worm counts as saved if it fares as well as the dragon.
bool worm_shares_life(Point pos, Color color, Point ww, reason_kind kind) {
    if (kind == REASON_SEMEAI_WIN || worm[ww].attack_codes[0] == FAILS ||
        tactical_defense_code_of_move(pos, ww) != FAILS) {
        return true;
    }
    const result_code result_to_beat = needs_good_ko(kind) ? KO_A : needs_bad_ko(kind) ? KO_B : WIN;
    const TriedMove tried(pos, color, "mark-changed-dragon");
    return tried && reverse_result(attack(ww)) >= result_to_beat;
}

}  // namespace

void mark_stone_status(Point pos, influence_sources& sources, stone_fate fate) {
    const bool saved = fate == stone_fate::SAVED;
    sources.safe[pos] = saved ? SAFE_MOVE_STONE : 0;
    sources.strength[pos] = saved ? DEFAULT_STRENGTH : 0;
}

void mark_string_status(Point affected, influence_sources& sources, stone_fate fate) {
    CHECK_AT(IS_STONE(board[affected]), affected);
    for (Point stone : stones_of(affected)) mark_stone_status(stone, sources, fate);
}

float mark_changed_dragon(Point pos, Color color, const move_reason& reason, influence_sources& sources) {
    const auto [affected, lost_worm] = move_reason_targets(reason);
    CHECK_AT(board[pos] == EMPTY, pos);
    CHECK_AT(IS_STONE(board[affected]), affected);
    const bool defends = OWL_DEFENSES.contains(reason.type) || reason.type == REASON_OWL_DEFEND_LOSS;
    if (reason.type != REASON_SEMEAI_WIN) CHECK_AT(defends == (board[affected] == color), affected);

    if (reason.type == REASON_OWL_ATTACK_GAIN) {
        mark_string_status(lost_worm, sources, stone_fate::CAPTURED);
        return worm[lost_worm].effective_size;
    }

    float saved_size = 0;
    for (Point ww : worms_of_dragon(affected)) {
        if (board[ww] != color) {
            mark_string_status(ww, sources, stone_fate::CAPTURED);
        } else if (worm_shares_life(pos, color, ww, reason.type)) {
            mark_string_status(ww, sources, stone_fate::SAVED);
            saved_size += worm[ww].effective_size;
        }
    }
    if (board[affected] != color) return dragon[affected].effective_size;
    if (lost_worm == NO_MOVE) return saved_size;

    // A dragon that lives without one of its worms gains the rest of itself. The worms saved above are part
    // of that rest, and are not counted a second time.
    mark_string_status(lost_worm, sources, stone_fate::CAPTURED);
    return dragon[affected].effective_size - worm[lost_worm].effective_size;
}

}  // namespace zorvik
