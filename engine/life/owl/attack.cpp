// The attacker's turn in the owl search.

#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/node.h"
#include "engine/life/owl/surroundings.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

int stones_lost_by(Color color) { return color == WHITE ? captured_by_black : captured_by_white; }

/// The dragon lives, but a sizeable worm of it that is in atari can still be had.
owl_outcome consolation() {
    const int lost = largest_goal_worm_in_atari();
    if (goal_worm_size(lost) < MIN_LOST_STONES) return {};
    return {GAIN, first_liberty(goal_worm_origin(lost)), lost};
}

class AttackNode final : OwlNode {
public:
    AttackNode(Point str, owl_data& owl, int escape) : OwlNode(OWL_ATTACKER, str, owl, escape) {}

    owl_outcome search();

private:
    int urgent_value() const override { return URGENT_VITAL_SCORE; }
    bool wins_by(const owl_move& move) override;
    bool try_capture(bool even_by_ko);
    bool try_defenders_point(Point dpos);
    result_code note_lost_worm(const owl_outcome& defense, int captured);
    owl_outcome conclude_win() const { return conclude_counting(best_, how_won_); }

    const char* how_won_ = nullptr;
};

owl_outcome AttackNode::search() {
    if (const auto known = remembered()) return *known;
    if (const char* limit = owl_limit_reached()) return conclude({}, limit);

    enter();
    life_ = owl_life_estimate(owl_, OWL_ATTACKER);
    if (life_.alive()) {
        trace_verdict("ALIVE", life_.live_reason);
        return conclude(consolation(), life_.live_reason);
    }

    // Against a dragon that seems to have its eyes, even a ko is worth trying early.
    if (try_vital_moves(URGENT_POINTS) || try_pattern_moves(owl_attackpat) || try_vital_moves(OTHER_POINTS) ||
        try_capture(min_eyes(life_.probable_eyes) >= 2))
        return conclude_win();

    // With no idea of his own, the attacker asks what the defender would do.
    if (moves_tried_ == 0) {
        const owl_outcome defense = owl_defend_search(str_, owl_, escape_);
        if (defense.result == FAILS) {
            trace_verdict("DEAD", "no defense");
            return conclude({WIN}, "no defense");
        }
        if (try_defenders_point(defense.move)) return conclude_win();
    }
    if (try_capture(true)) return conclude_win();

    if (best_.result == FAILS) return conclude_counting({}, "attack failed");
    return conclude(best_,
                    best_.result == GAIN ? "attack effective (gain) - E" : "attack effective (ko) - E");
}

bool AttackNode::try_capture(bool even_by_ko) {
    Point apos = NO_MOVE;
    {
        const UntracedScope untraced;
        const result_code capture = attack(str_, &apos);
        if (capture == FAILS || (capture != WIN && !even_by_ko)) return false;
    }
    return try_single_move(apos, "tactical attack");
}

/// The opponent's vital point is one's own; where it is suicide, the stones beside it are rescued first.
bool AttackNode::try_defenders_point(Point dpos) {
    if (dpos != NO_MOVE && move_is_suicide(dpos, mover_)) {
        for (Point next : neighbors(dpos)) {
            Point rescue = NO_MOVE;
            if (board[next] == mover_ && find_defense(next, &rescue) != FAILS)
                return try_single_move(rescue, "defense move (backfill)");
        }
    }
    return try_single_move(dpos, "defense move");
}

bool AttackNode::wins_by(const owl_move& move) {
    const int lost_before = stones_lost_by(owl_.color);
    const KomasterMove played(move.pos, mover_, move.name, str_, best_.result == FAILS);
    if (!played) return false;
    const int captured = stones_lost_by(owl_.color) - lost_before;
    note_tried(move.pos);

    const OwlLevel after(owl_);
    owl_mark_new_boundary_string(move.pos, *after);
    const Point origin = owl_goal_origin(str_, *after);
    if (!move.cuts.empty()) owl_split_goal_at_cuts(*after, move.cuts);
    sgf_trace_mark_area(after->goal);
    const owl_outcome defense =
        origin != NO_MOVE ? owl_defend_search(origin, *after, escape_) : owl_outcome{};

    if (played.is_conditional_ko()) {
        if (defense.result != WIN) {
            keep_if_better(KO_B, move.pos);
            sgf_trace(best_, "attack effective - ko");
            --moves_tried_;  // A ko is no reason to stop looking for a clean kill.
        }
        return false;
    }
    how_won_ = origin != NO_MOVE ? "attack effective" : "all original stones captured";
    keep_if_better(reverse_result(defense.result == FAILS ? FAILS : note_lost_worm(defense, captured)),
                   move.pos);
    return best_.result == WIN;
}

/// Keeps the largest worm that some move wins. Returns the result of the defence, which is a LOSS if the
/// move itself has captured such a worm.
result_code AttackNode::note_lost_worm(const owl_outcome& defense, int captured) {
    const auto keep_if_larger = [&](int lost) {
        if (goal_worm_size(lost) > goal_worm_size(best_.lost_worm)) best_.lost_worm = lost;
    };
    if (defense.result == LOSS) {
        keep_if_larger(defense.lost_worm);
        return LOSS;
    }

    const int lost = captured >= MIN_LOST_STONES ? largest_captured_goal_worm() : NO_GOAL_WORM;
    if (lost == NO_GOAL_WORM || best_.result > GAIN) return defense.result;
    if (best_.result == GAIN) {
        keep_if_larger(lost);
        return defense.result;
    }
    best_.lost_worm = lost;
    return LOSS;
}

}  // namespace

owl_outcome owl_attack_search(Point str, owl_data& owl, int escape) {
    return AttackNode(str, owl, escape).search();
}

}  // namespace zorvik
