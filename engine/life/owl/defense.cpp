// The defender's turn in the owl search.

#include <algorithm>
#include <numeric>

#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl/goal.h"
#include "engine/life/owl/node.h"
#include "engine/life/owl/surroundings.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// A dragon that has run this many moves is committed to running: its eyes are not counted any more.
constexpr int MAX_ESCAPE_MOVES = 3;

/// A goal whose marks sum to less than this is little more than a string, and may be saved like one.
constexpr int SMALL_GOAL = 5;

constexpr owl_outcome LIVES_AS_IT_STANDS{WIN};

// One defender's turn. The search tries its sources of moves in order, wins_by plays a candidate
// and hands the position to the attacker's search, and best_ keeps the best result so far.
class DefenseNode final : OwlNode {
public:
    DefenseNode(Point str, owl_data& owl, int escape) : OwlNode(OWL_DEFENDER, str, owl, escape) {}

    owl_outcome search();

private:
    int urgent_value() const override;
    bool wins_by(const owl_move& move) override;
    bool try_rescue();
};

owl_outcome DefenseNode::search() {
    if (const auto known = remembered()) return *known;
    if (owl_goal_has_escaped(owl_)) {
        trace_verdict("ALIVE", "escaped");
        return conclude(LIVES_AS_IT_STANDS, "escaped");
    }
    // Running out of search counts as life here and as a failed attack in the attacker's node, so
    // both sides settle doubt in the dragon's favour.
    if (const char* limit = owl_limit_reached()) return conclude(LIVES_AS_IT_STANDS, limit);

    enter();
    // A running dragon takes over the eye maps of the level it came from and skips the life
    // estimate, so it cannot be declared alive by its eyes at this point.
    if (escape_ >= MAX_ESCAPE_MOVES) {
        owl_.my_eye = owl_.restore_from->my_eye;
        owl_.half_eye = owl_.restore_from->half_eye;
    } else {
        life_ = owl_life_estimate(owl_, OWL_DEFENDER);
        if (life_.alive()) {
            trace_verdict("ALIVE", life_.live_reason);
            return conclude(LIVES_AS_IT_STANDS, life_.live_reason);
        }
    }

    if (try_vital_moves(URGENT_POINTS) || try_pattern_moves(owl_defendpat) || try_vital_moves(OTHER_POINTS) ||
        try_rescue())
        return conclude_counting(best_, "defense effective");

    // No move won outright, but a ko or the loss of a worm is still better than failure.
    if (best_.result != FAILS)
        return conclude(best_,
                        best_.result == LOSS ? "defense effective (loss) - B" : "defense effective (ko) - B");
    // The estimate is trusted only if there was no move to try; once moves have been tried and
    // failed, it no longer saves the dragon.
    if (moves_tried_ == 0 && min_eyes(life_.probable_eyes) >= 2)
        return conclude(LIVES_AS_IT_STANDS, "genus probably >= 2");
    return conclude_counting({}, life_.eyemin == 1 ? "defense failed - genus 1" : "defense failed - genus 0");
}

/// The nearer the dragon is to life, the smaller the eye move that will do.
int DefenseNode::urgent_value() const {
    // With eyemin 1 and at least 2 probable eyes, 1 + 2 - 2 leaves one spare eye and lowers the
    // threshold by 10. The clamp limits the reduction to 20 and keeps it from going negative.
    constexpr int PER_SPARE_EYE = 10;
    const int spare_eyes = std::clamp(life_.eyemin + min_eyes(life_.probable_eyes) - 2, 0, 2);
    return URGENT_VITAL_SCORE - PER_SPARE_EYE * spare_eyes;
}

bool DefenseNode::try_rescue() {
    if (std::accumulate(owl_.goal.begin(), owl_.goal.end(), 0) >= SMALL_GOAL) return false;

    const attack_and_defense fate = [&] {
        const UntracedScope untraced;
        return attack_defend_codes(str_);
    }();
    if (!fate.unsettled() || fate.dpos == NO_MOVE) return false;
    // A rescue that leaves the string with at most one liberty is pointless unless it captures
    // something.
    if (approx_liberty_count(fate.dpos, mover_, 2) <= 1 && !move_captures_something(fate.dpos, mover_))
        return false;

    trace("Found tactical defense for %1m at %1m.\n", str_, fate.dpos);
    return try_single_move(fate.dpos, "tactical_defense");
}

bool DefenseNode::wins_by(const owl_move& move) {
    const KomasterMove played(move.pos, mover_, move.name, str_, best_.result == FAILS);
    if (!played) return false;
    note_tried(move.pos);

    const OwlLevel after(owl_);
    owl_extend_goal(move, *after);
    sgf_trace_mark_area(after->goal);
    // Escape moves add up along the line, which is what brings a later node to MAX_ESCAPE_MOVES.
    const owl_outcome reply = owl_attack_search(str_, *after, escape_ + move.escape);

    // A move that rests on a conditional ko is worth KO_B at best, and returning false keeps the
    // search looking for an unconditional defence.
    if (played.is_conditional_ko()) {
        if (reply.result != WIN) keep_if_better(KO_B, move.pos);
        return false;
    }
    if (reply.result == GAIN) best_.lost_worm = reply.lost_worm;
    keep_if_better(reverse_result(reply.result), move.pos);
    return best_.result == WIN;
}

}  // namespace

owl_outcome owl_defend_search(Point str, owl_data& owl, int escape) {
    return DefenseNode(str, owl, escape).search();
}

}  // namespace zorvik
