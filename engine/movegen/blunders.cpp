/*
 * Adds up, in points, what a move would cost before it is played. One blunder_check carries the
 * question and the growing size through the dragons beside the move, then the worms, then
 * combinations. The owl and semeai readers are handed the move, whereas attack() and
 * find_defense() read the board as it stands, so the worm pass has to put the move down and take
 * it off again between them. Own stones found lost are unmarked at once, so later checks no longer
 * rely on them.
 */
#include "engine/movegen/blunders.h"

#include <algorithm>
#include <optional>

#include "engine/analysis/worms.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/combinations.h"
#include "engine/life/owl.h"
#include "engine/life/semeai.h"
#include "engine/reading/depths.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/sequences.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/saved_stones.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"

namespace zorvik {
namespace {

/// With so many liberties a string is out of tactical danger.
constexpr int AMPLE_LIBERTIES = 5;

/// The question, and the losses found so far.
struct blunder_check {
    Point move;
    Color color;
    Point* defense_point;
    // May be null. The worm and dragon data from before the move then decide what counted as safe.
    PointMarks* safe_stones;
    bool verbose;

    PointList liberties{};  ///< Of the new stone.
    float size = 0.0F;

    bool relies_on(Point pos) const { return safe_stones != nullptr && (*safe_stones)[pos] != LOST_STONE; }

    template <typename... Arguments>
    void report(const char* format, const Arguments&... arguments) const {
        if (verbose) print_to_stderr(format, arguments...);
    }
};

/// The move on the board, with the depths raised to match.
class [[nodiscard]] MoveOnTrial {
public:
    explicit MoveOnTrial(const blunder_check& check) : tried_(check.move, check.color, nullptr) {}
    explicit operator bool() const { return static_cast<bool>(tried_); }

private:
    TriedMove tried_;
    DeeperReading deeper_;
};

/// A lost stone is a prisoner as well as a point of territory.
float worth_of_worm(Point str) { return 2 * worm[str].effective_size; }

void unmark_worm(blunder_check& check, Point str) {
    if (check.safe_stones == nullptr) return;
    for (Point pos : board_points()) {
        if (is_same_worm(pos, str)) (*check.safe_stones)[pos] = LOST_STONE;
    }
}

// A new stone with 3 liberties beside a worm that had 3 counts, since nothing was gained; beside a
// worm that had 2 it does not. The color test also drops neighbors that are empty or off the
// board.
bool shortens_liberties(const blunder_check& check, Point str) {
    const int liberties = check.liberties.size();
    return board[str] == check.color && liberties <= worm[str].liberties && liberties < AMPLE_LIBERTIES;
}

// ---- Dragons ----

bool fills_needed_eye_space(const blunder_check& check, Point str) {
    // With two sure eyes or fewer there is none to spare, so filling eye space may kill the
    // dragon.
    return min_eyes(dragon2_of(str).genus) <= 2 && in_proper_eye_space(check.move);
}

/// Not if it is dead anyway, beyond all danger, or known to be saved by this very move.
bool is_worth_reading(const blunder_check& check, Point str) {
    if (check.safe_stones != nullptr && (*check.safe_stones)[str] == OWL_SAVED_STONE) return false;
    if (dragon[str].status != ALIVE && !check.relies_on(str)) return false;
    const status_code safety = dragon2_of(str).safety;
    return safety != INVINCIBLE && safety != STRONGLY_ALIVE;
}

// One rival that cannot win is enough, and without opposing neighbors the answer is no. The rival
// is passed first and `str` second, so `resultb` is the one that concerns `str`.
bool survives_a_race(const blunder_check& check, Point str) {
    return std::ranges::any_of(dragon2_of(str).adjacent, [&](int id) {
        const Point rival = dragon2[id].origin;
        return board[rival] != check.color &&
               owl_analyze_semeai_after_move(check.move, check.color, rival, str).resultb == FAILS;
    });
}

/// When the new stone is the one given up, the strings that it joins fall with it.
void lose_worm_of_dragon(blunder_check& check, Point kworm) {
    FixedList<Point, 4> lost;
    // The worm data predate the move, so the new stone has no entry and its own neighbors are
    // charged instead. One worm of effective size 3 touched on two sides costs 6, not 12.
    if (kworm == check.move) {
        for (Point pos : neighbors(check.move)) {
            if (board[pos] == check.color) lost.push_unique(worm[pos].origin);
        }
    } else {
        lost.push_back(kworm);
    }
    for (Point str : lost) {
        check.size += worth_of_worm(str);
        unmark_worm(check, str);
    }
}

void read_dragon(blunder_check& check, Point str) {
    Point kworm = NO_MOVE;
    // The owl's best attack on each dragon read in turn is the point to defend, even where the dragon holds.
    const result_code safety = owl_confirm_safety(check.move, str, check.defense_point, &kworm);
    if ((safety != FAILS && safety != LOSS) || survives_a_race(check, str)) return;

    check.report("Dragon at %1m becomes attackable.\n", str);
    // LOSS gives up just the worm at `kworm` while the dragon lives; FAILS costs the whole dragon.
    if (safety == LOSS) {
        lose_worm_of_dragon(check, kworm);
    } else {
        check.size += 2 * dragon[str].effective_size;
        if (check.safe_stones != nullptr) mark_dragon(str, *check.safe_stones, LOST_STONE);
    }
}

void detect_dragon_blunders(blunder_check& check) {
    FixedList<Point, 4> seen;
    for (Point str : neighbors(check.move)) {
        if (board[str] != check.color) continue;
        if (!shortens_liberties(check, str) && !fills_needed_eye_space(check, str)) continue;
        // Two neighbors can belong to one dragon, which is read and charged once. A neighbor that
        // fails both tests above does not use up that turn.
        if (seen.push_unique(dragon[str].origin) && is_worth_reading(check, str)) read_dragon(check, str);
    }
}

// ---- Worms ----

void read_own_worm(blunder_check& check, Point str) {
    // The marks and worm data describe the board before the move, attack() the one with the move
    // on it, so just what the move made attackable is charged.
    const bool was_safe =
        check.safe_stones != nullptr ? check.relies_on(str) : worm[str].attack_codes[0] == FAILS;
    if (!was_safe || attack(str) == FAILS) return;

    check.report("After %1m Worm at %1m becomes attackable.\n", check.move, str);
    check.size += worm[str].effective_size;
    unmark_worm(check, str);
    if (check.defense_point != nullptr) find_defense(str, check.defense_point);
}

bool wins_a_race(const blunder_check& check, Point str) {
    return std::ranges::any_of(extended_neighbor_strings(str, /*both_colors=*/false), [&](Point rival) {
        return owl_analyze_semeai_after_move(check.move, check.color, str, rival).resulta != FAILS;
    });
}

/// A move that keeps `str` captured: the one that would be needed after the blunder, if it also works now.
void suggest_capture(blunder_check& check, Point str) {
    Point capture = NO_MOVE;
    // The trial ends with this if statement, so the capture is then tried on the board without the
    // blunder.
    if (const MoveOnTrial trial(check); attack(str, &capture) == FAILS) {
        check.report("No attack found (unexpectedly) on %1m after move at %1m.\n", str, check.move);
        return;
    }
    if (is_legal(capture, check.color) && play_attack_defend_n(check.color, false, {capture}, str) == FAILS) {
        *check.defense_point = capture;
    } else {
        attack(str, check.defense_point);
    }
}

/// The captured string `str` can run after the move. That matters only if it then lives.
void read_revived_worm(blunder_check& check, Point str) {
    // Anything short of WIN, a ko included, means that the runaway may live.
    if (owl_does_attack(check.move, str) != WIN) {
        check.report("After %1m worm at %1m becomes defendable - A.\n", check.move, str);
    } else if (dragon[str].status != ALIVE && wins_a_race(check, str)) {
        check.report("After %1m worm at %1m becomes defendable - B.\n", check.move, str);
    } else {
        return;
    }
    check.size += worth_of_worm(str);
    if (check.defense_point != nullptr) suggest_capture(check, str);
}

void detect_double_atari(blunder_check& check) {
    const MoveOnTrial trial(check);
    for (Point liberty : check.liberties) {
        float value = 0.0F;
        if (!double_atari(liberty, OTHER_COLOR(check.color), &value, check.safe_stones)) continue;
        check.report("Double threat appears at %1m.\n", liberty);
        check.size += value;
        // Without a clear WIN for the own stone, the defense found earlier stays.
        if (check.defense_point != nullptr && safe_move(liberty, check.color) == WIN)
            *check.defense_point = liberty;
        return;
    }
}

void detect_worm_blunders(blunder_check& check) {
    const PointList worms = worm_origins();
    std::optional<MoveOnTrial> trial(std::in_place, check);
    if (!*trial) return;
    // A string that the move captured is EMPTY by now and is passed over. Each turn expects the
    // move on the board, hence the emplace after a revived worm is read.
    for (Point str : worms) {
        if (board[str] == check.color) {
            read_own_worm(check, str);
        } else if (board[str] != EMPTY && is_tactically_dead(str) && find_defense(str) != FAILS) {
            // The owl and semeai readers play the move themselves.
            trial.reset();
            read_revived_worm(check, str);
            trial.emplace(check);
        }
    }
    // detect_double_atari() plays the move itself, so this trial must end first. With two
    // liberties, one opposing stone puts the new stone in atari and may threaten a neighbor too.
    trial.reset();
    if (check.liberties.size() == 2) detect_double_atari(check);
}

// ---- Combinations ----

void detect_combination_blunders(blunder_check& check) {
    Point repair = NO_MOVE;
    const int risk = combination_risk_of_move(
        check.color, check.move, check.defense_point != nullptr ? &repair : nullptr, check.safe_stones);
    // No risk leaves the defense point of the earlier passes in place.
    if (risk == 0) return;
    check.report("Combination attack appears.\n");
    check.size += static_cast<float>(risk);
    set_if_wanted(check.defense_point, repair);
}

}  // namespace

float tactical_blunder_size(Point move, Color color, Point* defense_point, PointMarks* safe_stones) {
    blunder_check check = {move, color, defense_point, safe_stones, trace_level != 0};
    accuratelib(move, color, AMPLE_LIBERTIES, &check.liberties);
    set_if_wanted(defense_point, NO_MOVE);

    trace("Checking safety of a %C move at %1m\n", color, move);
    const QuieterScope quieter;
    detect_dragon_blunders(check);
    // Without an own neighbor that ends up short of liberties, neither worms nor double ataris are
    // read.
    if (std::ranges::any_of(neighbors(move), [&](Point str) { return shortens_liberties(check, str); })) {
        detect_worm_blunders(check);
    }
    detect_combination_blunders(check);
    return check.size;
}

bool confirm_move_safety(Point move, Color color, Point* defense_point, PointMarks* safe_stones) {
    return tactical_blunder_size(move, color, defense_point, safe_stones) == 0.0F;
}

}  // namespace zorvik
