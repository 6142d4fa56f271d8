/*
 * Works out which stones can be relied on after a move. The reasons of the move yield one map of
 * saved worms and one of saved dragons, and mark_safe_stones weighs these against the worm and
 * dragon records. Only outright saves count, so a defense that depends on a ko marks nothing.
 */
#include "engine/reasons/saved_stones.h"

#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

stone_reliance opponent_stone(Point pos) {
    return dragon[pos].status == DEAD || is_tactically_dead(pos) ? LOST_STONE : RELIED_ON_STONE;
}

stone_reliance own_stone(Point pos, bool dragon_saved, bool worm_saved) {
    // This comes before the test of dragon_saved because a worm can be captured out of a living
    // dragon. If its attack code is WIN, it is lost even in a saved dragon, unless the move saves
    // the worm too and it is not tactically dead.
    const bool capturable = worm[pos].attack_codes[0] != FAILS && (is_tactically_dead(pos) || !worm_saved);
    if (capturable || dragon[pos].status == DEAD) return LOST_STONE;
    if (dragon_saved) return OWL_SAVED_STONE;
    return dragon[pos].status == CRITICAL ? LOST_STONE : RELIED_ON_STONE;
}

}  // namespace

PointMarks get_saved_worms(Point pos) {
    PointMarks saved{};
    for (const move_reason* reason : candidate_moves[pos].reasons) {
        if (reason->type == REASON_DEFEND) {
            mark_string_stones(reason->what, saved, 1);
        } else if (reason->type == REASON_OWL_DEFEND_LOSS) {
            const auto [dr, lost_worm] = either_pairs[reason->what];
            for (Point ww : worms_of_dragon(dr)) {
                // The dragon lives but gives up this worm, whose stones stay unmarked unless
                // another reason saves them.
                if (!is_same_worm(ww, lost_worm)) mark_string_stones(ww, saved, 1);
            }
        }
    }
    return saved;
}

PointMarks get_saved_dragons(Point pos) {
    PointMarks saved{};
    for (const move_reason* reason : candidate_moves[pos].reasons) {
        if (reason->type == REASON_OWL_DEFEND) mark_dragon(reason->what, saved);
    }
    return saved;
}

PointMarks mark_safe_stones(Color color, Point move, const PointMarks& saved_dragons,
                            const PointMarks& saved_worms) {
    PointMarks safe{};
    for (Point pos : board_points()) {
        if (board[pos] == color) {
            safe[pos] = own_stone(pos, saved_dragons[pos], saved_worms[pos]);
        } else if (board[pos] != EMPTY) {
            safe[pos] = opponent_stone(pos);
        }
    }
    // The verdict on the new stone comes from move_safety alone and overrides what the loop left
    // at this point.
    safe[move] = candidate_moves[move].move_safety ? RELIED_ON_STONE : LOST_STONE;
    return safe;
}

}  // namespace zorvik
