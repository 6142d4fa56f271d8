/*
 * Judges for each point of the board whether a stone played there would live, by asking the
 * reasons already filed for the move until one vouches for it. A reason passes through
 * `assurance_of` to a test for its kind, which relies on the worm and dragon records and reads
 * further where these don't settle the matter. A vote of `UNLESS_CAPTURED` counts only if
 * `safe_move` agrees. The worm, dragon and reason data must therefore be complete beforehand. The
 * connection query at the end stands apart: it empties the move stack, reads in the bare position
 * and restores the stack.
 */
#include "engine/movegen/review/move_safety.h"

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/fixed_list.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/life/owl.h"
#include "engine/reading/connections.h"
#include "engine/reading/sequences.h"
#include "engine/reading/tactics.h"
#include "engine/reading/timers.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

constexpr int SAFETY_TIMER = 3;

/// A capture of this effective size is taken to give the capturing stones a life.
constexpr float LIFE_GIVING_CAPTURE = 8;

/// What one reason says about the safety of its move.
enum class assurance { NONE, UNLESS_CAPTURED, SAFE };

assurance safe_if(bool condition) { return condition ? assurance::SAFE : assurance::NONE; }

// The `false` asks for a disconnection, so FAILS is the good outcome here: the opponent cannot
// split `str` from the new stone.
bool stays_connected(Point pos, Color color, Point str) {
    return play_connect_n(color, false, {pos}, str, pos) == FAILS;
}

assurance of_defense(Point pos, Color color, Point ww) {
    // Stones that are not alive yet need both proofs: the new stone must stay linked to them, and
    // the move must make them live. Even then the new stone itself could be captured, hence the
    // weaker assurance.
    const bool defends_living_stones =
        dragon[ww].status == ALIVE || (stays_connected(pos, color, ww) && owl_does_defend(pos, ww) != FAILS);
    return defends_living_stones ? assurance::UNLESS_CAPTURED : assurance::NONE;
}

/// Whether the group that makes a small capture lives, given one stone of each group next to the prey.
bool hunter_lives(Point pos, Color color, const PointList& hunters) {
    // Two or more separate groups are refused without reading, even if `pos` touches one of them.
    if (hunters.size() > 1) return false;

    Point hunter = hunters.empty() ? NO_MOVE : hunters[0];
    // An own stone right next to `pos` replaces the hunter, because the new stone shares that
    // group's fate. With neither a hunter nor such a neighbour the result is true.
    for (Point neighbor : neighbors(pos)) {
        if (board[neighbor] == color) {
            hunter = neighbor;
            break;
        }
    }
    return hunter == NO_MOVE || dragon[hunter].status == ALIVE || owl_does_defend(pos, hunter) != FAILS;
}

bool tactical_attack_is_safe(Point pos, Color color, Point prey) {
    if (worm[prey].effective_size >= LIFE_GIVING_CAPTURE) return true;

    PointList hunters;
    for (Point str : neighbor_strings(prey)) {
        // Strings of one dragon count once: three strings, two of them in the same dragon, leave
        // two hunters, which `hunter_lives` refuses.
        if (std::ranges::none_of(hunters, [str](Point known) { return is_same_dragon(known, str); })) {
            hunters.push_back(str);
        }
    }
    return hunter_lives(pos, color, hunters);
}

// The caller passes the size because an attack that merely gains a worm captures that worm, not
// the whole dragon.
bool owl_attack_is_safe(Point pos, Color color, Point prey, float size) {
    if (size >= LIFE_GIVING_CAPTURE) return true;

    PointList hunters;
    for (Point dr : neighbor_dragons(prey)) {
        if (board[dr] != color) continue;
        // One living hunter is enough. This has to be decided here, since `hunter_lives` refuses
        // two hunters even if one is alive.
        if (dragon[dr].status == ALIVE) return true;
        hunters.push_back(dr);
    }
    return hunter_lives(pos, color, hunters);
}

bool joins_dragon(Point pos, Color color, Point dr) {
    return std::ranges::any_of(worms_of_dragon(dr),
                               [=](Point ww) { return stays_connected(pos, color, ww); });
}

bool lives_by_itself(Point dr) {
    // The crude status is consulted only where the owl status is UNCHECKED; it never overrides an
    // owl result such as CRITICAL.
    const status_code owl_status = dragon2_of(dr).owl_status;
    return owl_status == ALIVE || (owl_status == UNCHECKED && dragon[dr].crude_status == ALIVE);
}

bool connection_is_safe(Point pos, Point dr1, Point dr2) {
    // Callers must pass dragon origins, or two stones of one dragon would look like two dragons.
    // Owl reading is the last resort, when neither end lives alone.
    return dr1 != dr2 &&
           (lives_by_itself(dr1) || lives_by_itself(dr2) || owl_connection_defends(pos, dr1, dr2) != FAILS);
}

assurance assurance_of(const move_reason& reason, Point pos, Color color) {
    const auto [target, second] = move_reason_targets(reason);
    switch (reason.type) {
        case REASON_SEMEAI_WIN:
        case REASON_COMBINATION_ATTACK:
        case REASON_COMBINATION_DEFEND:
        case REASON_ATTACK_EITHER: return assurance::SAFE;

        case REASON_EXPAND_TERRITORY:
        case REASON_EXPAND_MOYO:
        case REASON_INVASION: return assurance::UNLESS_CAPTURED;

        case REASON_DEFEND:
        case REASON_DEFEND_GOOD_KO:
        case REASON_DEFEND_BAD_KO: return of_defense(pos, color, target);

        case REASON_ATTACK:
        case REASON_ATTACK_GOOD_KO:
        case REASON_ATTACK_BAD_KO: return safe_if(tactical_attack_is_safe(pos, color, target));

        case REASON_OWL_ATTACK:
        case REASON_OWL_ATTACK_GOOD_KO:
        case REASON_OWL_ATTACK_BAD_KO:
            return safe_if(owl_attack_is_safe(pos, color, target, dragon[target].effective_size));

        case REASON_OWL_ATTACK_GAIN:
            return safe_if(owl_attack_is_safe(pos, color, target, worm[second].effective_size));

        case REASON_OWL_DEFEND:
        case REASON_OWL_DEFEND_GOOD_KO:
        case REASON_OWL_DEFEND_BAD_KO:
        case REASON_OWL_DEFEND_LOSS: return safe_if(joins_dragon(pos, color, target));

        case REASON_CONNECT:
            return safe_if(connection_is_safe(pos, dragon[target].origin, dragon[second].origin));

        default: return assurance::NONE;
    }
}

bool move_is_safe(Point pos, Color color) {
    // A reason that gives no assurance is no veto, but a point without reasons is unsafe. A ko
    // result from `safe_move` still counts as safe.
    return std::ranges::any_of(candidate_moves[pos].reasons, [=](const move_reason* reason) {
        const assurance given = assurance_of(*reason, pos, color);
        return given == assurance::SAFE ||
               (given == assurance::UNLESS_CAPTURED && safe_move(pos, color) != FAILS);
    });
}

/// The moves on the stack, taken back for the scope and played again, with ko allowed, on leaving.
class MovesSetAside {
public:
    MovesSetAside() {
        // The list must be complete before the first `popgo`, which shrinks the stack being
        // copied.
        for (int k = 0; k < stackp; ++k) moves_.push_back(stack_move_at(k));
        while (stackp > 0) popgo();
    }
    ~MovesSetAside() {
        for (const colored_move& move : moves_) {
            // Replayed oldest first, as each move may depend on those before it. `tryko` is used
            // because a recorded move may itself retake a ko.
            const bool replayed = tryko(move.pos, move.color, nullptr);
            CHECK_AT(replayed, move.pos);
        }
    }

    MovesSetAside(const MovesSetAside&) = delete;
    MovesSetAside& operator=(const MovesSetAside&) = delete;

private:
    FixedList<colored_move, MAX_TRIED_MOVES> moves_;
};

}  // namespace

void examine_move_safety(Color color) {
    start_timer(SAFETY_TIMER);
    for (Point pos : board_points()) {
        candidate_moves[pos].move_safety = move_is_safe(pos, color);
        report_elapsed_time(SAFETY_TIMER, "    examine_move_safety: ", pos, 1.0);
    }
}

bool move_connects_to_living_dragon(Point pos, Color color) {
    // The stones and dragons asked about are those of the position itself, so reading in progress waits.
    const MovesSetAside aside;
    // Must be declared after `aside`: destructors run in reverse, so the trial stone is gone
    // before the old moves are replayed.
    const TriedMove tried(pos, color, "move_connects_to_living_dragon");
    if (!tried) return false;

    const auto is_firm_support = [=](Point str) {
        return ON_BOARD1(str) && worm[str].color == color && dragon[str].status != DEAD &&
               disconnect(pos, str) == FAILS;
    };
    return std::ranges::any_of(surrounding_points(pos), is_firm_support) ||
           std::ranges::any_of(neighbors(pos), [&](Point between) {
               // Looks at the point two steps away in a straight line: if `between` is `pos + d`,
               // the stone asked about is at `pos + 2d`. The board test comes first so that the
               // second step never starts off the board.
               return ON_BOARD1(between) && is_firm_support(between + (between - pos));
           });
}

}  // namespace zorvik
