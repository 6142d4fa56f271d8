/*
 * Supplies pattern matching with yes-or-no tests and with actions that file values or reasons for
 * a move. Helpers that receive a transformation find the stones of their diagram as offsets from
 * the move. Some tests consult stored worm, dragon, eye or influence data, while others place
 * trial stones and read the position that results. Trial stones belong to TriedMove or
 * TriedSequence objects, so the scope of such an object decides which reading sees them. Small
 * local functions do the shared reading, and the tests about threatening two strings all end in
 * the same final check.
 */
#include "patterns/helpers.h"

#include <algorithm>

#include "engine/analysis/worms.h"
#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/movegen/sources/fuseki.h"
#include "patterns/vocabulary.h"

namespace zorvik {
namespace {

constexpr const char* LABEL = "helper";

/// Just enough to make a move worth more than a pass.
constexpr float TOKEN_MOVE_VALUE = 0.1F;

/// Fewer stones may mirror each other by chance.
constexpr int MIRROR_STONES = 10;

// The step is row, then column, as in the diagrams: {-1, 1} is one row up and one column to the
// right before the transformation turns or mirrors it.
Point beside(Point move, pattern_point step, int transformation) {
    return transformed_point(move, pack_offset(step), transformation);
}

// A point without a stone counts as not attackable, so callers may pass neighbours that are empty
// or were just captured.
bool is_attackable_stone(Point pos) { return IS_STONE(board[pos]) && attack(pos) != FAILS; }

/// The string's first liberty, or its second if the first is `known`.
Point other_liberty(Point str, Point known) {
    for (const Point liberty : findlib(str, 2)) {
        if (liberty != known) return liberty;
    }
    // Reached when the string has no liberty besides the known one; callers that play the result
    // must allow for this or check for two liberties first.
    return NO_MOVE;
}

void add_traced_followup(Point move, float value) {
    add_followup_value(move, value);
    trace("...followup value %f\n", value);
}

/// Whether the atari at `move` is sound, and the string at `target` cannot run from it.
bool atari_holds(Point move, Color color, Point target, Point above, Point below) {
    // Looked up before the atari, because the atari may capture the target and leave no string to
    // ask.
    const Point escape = other_liberty(target, move);
    const TriedMove atari(move, color, LABEL, target);
    if (!atari || is_attackable_stone(above) || is_attackable_stone(below)) return false;
    // The atari captured the target outright, so there is nothing left to extend.
    if (board[target] == EMPTY) return true;
    const TriedMove extension(escape, OTHER_COLOR(color), LABEL, target);
    // An extension that cannot be played is no escape. Otherwise the target is read again with the
    // extension in place.
    return !extension || attack(target) != FAILS;
}

/// The opponent stone beside `point` that touches the string, or NO_MOVE.
Point opponent_between(Point str, Point point) {
    for (const Point neighbor : neighbors(point)) {
        if (board[neighbor] == OTHER_COLOR(board[str]) && point_touches_string(neighbor, str))
            return neighbor;
    }
    return NO_MOVE;
}

/// Whether `color`, after playing `answer` and then `point`, wins one of the two strings.
bool two_moves_win_either(Color color, Point answer, Point point, Point first, Point second) {
    // The same colour moves twice in a row, the opponent having ignored the first move. The result
    // is computed while both stones are still placed. An emptied point means that its string was
    // captured, and this is tested first so that defend_both gets two existing strings.
    const TriedSequence moves;
    return trymove(answer, color, LABEL) && trymove(point, color, LABEL) &&
           (board[first] == EMPTY || board[second] == EMPTY || defend_both(first, second) == FAILS);
}

/// Where the string must be defended, if it is under attack and can be saved.
Point needed_defense(Point str) {
    // A captured string, one not under attack and one beyond saving all give NO_MOVE, which
    // callers take as nothing to do.
    if (board[str] == EMPTY) return NO_MOVE;
    const attack_and_defense reading = attack_defend_codes(str);
    return reading.unsettled() ? reading.dpos : NO_MOVE;
}

}  // namespace

// Neutral points pass too: the test refuses just points owned by the colour itself, not those
// owned by nobody.
bool outside_own_area_helper(const pattern&, int, Point move, Color color) {
    return area_owner(initial_influence(OTHER_COLOR(color)), move) != color &&
           eyes_of(color)[move].color != color;
}

bool outside_any_area_helper(const pattern& shape, int transformation, Point move, Color color) {
    const Color other = OTHER_COLOR(color);
    return area_owner(initial_influence(other), move) != other &&
           outside_own_area_helper(shape, transformation, move, color);
}

// Refuses while scoring is active, whatever the board holds.
bool hh_pattern_helper(const pattern&, int, Point, Color color) {
    return !scoring_active && stones_on_board(OTHER_COLOR(color)) == 0;
}

bool reinforce_pattern_helper(const pattern&, int, Point move, Color color) {
    return !scoring_active && !lively_dragon_exists(OTHER_COLOR(color)) && safe_move(move, color) != FAILS;
}

bool th_pattern_helper(const pattern&, int, Point, Color color) {
    if (scoring_active || fuseki_disabled) return false;
    const int points = board_size * board_size;
    // Both limits must be exceeded, and the divisions round down. On 19x19, with 361 points, the
    // board is crowded from 145 stones in all if at least 73 of them are White's.
    const bool crowded =
        stones_on_board(WHITE | BLACK) > 2 * points / 5 && stones_on_board(WHITE) > points / 5;
    return !crowded && color == WHITE && !lively_dragon_exists(WHITE);
}

bool edge_followup_helper(const pattern&, int transformation, Point move, Color color) {
    const Point target = beside(move, {0, 1}, transformation);
    const bool holds = atari_holds(move, color, target, beside(move, {-1, 1}, transformation),
                                   beside(move, {1, 1}, transformation));
    // Uses the stored worm size, not the trial position: an effective size of 3 gives 6. It is
    // added even when the atari does not hold.
    add_traced_followup(move, 2 * worm[target].effective_size);
    return holds;
}

bool double_cut_count_helper(const pattern&, int transformation, Point move, Color) {
    const Point cutter = beside(move, {-1, -1}, transformation);
    // The stored worm data is read and changed below, so this runs on the real position alone,
    // with no trial stones placed. Without a known defence there is no move to try.
    if (stackp != 0 || worm[cutter].defense_codes[0] == FAILS) return false;

    const Color cutter_color = board[cutter];
    const Point p = beside(move, {-1, 0}, transformation);
    const Point q = beside(move, {0, -1}, transformation);
    bool cuts = false;
    if (const TriedMove defense(worm[cutter].defense_points[0], cutter_color, LABEL, cutter); defense) {
        // With the defence in place, an empty P or Q was captured by it. Emptiness is tested
        // before attack so that no reading starts on a vanished string.
        cuts = board[p] == EMPTY || board[q] == EMPTY || attack(p) != FAILS || attack(q) != FAILS ||
               safe_move(move, cutter_color) != FAILS;
    }
    if (cuts) {
        // The count is raised at the origin, then propagated so that the worm's other stones agree
        // with it.
        worm[worm[cutter].origin].cutstone2++;
        propagate_worm(worm[cutter].origin);
    }
    return false;
}

// Relies on the stored attack codes, whereas the next two tests read afresh. A string without
// neighbours passes.
bool no_neighbor_capturable(Point str) {
    return std::ranges::all_of(neighbor_strings(str),
                               [](Point neighbor) { return worm[neighbor].attack_codes[0] == FAILS; });
}

bool neighbor_in_atari_capturable(Point str) {
    return std::ranges::any_of(neighbor_strings_with_libs(str, 1), is_attackable_stone);
}

bool neighbor_in_atari_attackable(Point str) {
    return std::ranges::any_of(neighbor_strings_with_libs(str, 1),
                               [](Point neighbor) { return attack_defend_codes(neighbor).unsettled(); });
}

bool adjacent_single_stone_ko(Point str) {
    return std::ranges::any_of(neighbor_strings_with_libs(str, 1), [str](Point neighbor) {
        // The neighbour is in atari, so its first liberty is the one point where it can be taken.
        return countstones(neighbor) == 1 && move_is_ko_capture(first_liberty(neighbor), board[str]);
    });
}

bool liberty_is_ko_capture(Point str) {
    const int liberties = countlib(str);
    CHECK_AT(liberties == 2, str);
    return std::ranges::any_of(
        findlib(str), [str](Point liberty) { return move_is_ko_capture(liberty, OTHER_COLOR(board[str])); });
}

// In the critical case just the main attack point counts; the second one is accepted solely when
// the dragon can be threatened.
bool is_recorded_owl_attack(Point move, Point stone) {
    const dragon_details& details = dragon2_of(stone);
    if (details.owl_status == CRITICAL && move == details.owl_attack_point) return true;
    return details.owl_threat_status == CAN_THREATEN_ATTACK &&
           (move == details.owl_attack_point || move == details.owl_2nd_attack_point);
}

bool exchange_threatens_two_strings(Point str, Point liberty, Point point) {
    const Color color = board[str];
    CHECK_AT(((color) == WHITE || (color) == BLACK), str);
    const int liberties = countlib(str);
    CHECK_AT(liberties == 2, str);
    // Exactly two liberties are required above so that, with one given to the atari, the other is
    // a real point to extend to.
    const Point extension = other_liberty(str, liberty);
    const Point epos = opponent_between(str, point);
    CHECK_AT(epos != 0, point);

    const TriedMove atari(liberty, OTHER_COLOR(color), LABEL, str);
    return atari && two_moves_win_either(color, extension, point, liberty, epos);
}

bool try_move_then_two_liberty_test(Point move, Point liberty, Point point, Point stone) {
    const Color color = board[stone];
    CHECK_AT((color == BLACK || color == WHITE), stone);
    // Stays in scope through the return, so the exchange is read on top of this move.
    const TriedMove tried(move, color, LABEL, stone);
    if (!tried) return false;
    CHECK_AT(countlib(move) == 2, move);
    return exchange_threatens_two_strings(move, liberty, point);
}

bool defense_threatens_two_strings(Point move, Point liberty, Point point, Color color) {
    CHECK_AT(((color) == WHITE || (color) == BLACK), move);
    const TriedSequence moves;
    if (!trymove(move, color, LABEL)) return false;
    // The move may have captured the stone that the pattern shows.
    const Point epos = opponent_between(move, point);
    if (epos == NO_MOVE || !trymove(liberty, OTHER_COLOR(color), LABEL) || board[move] == EMPTY) return false;

    Point defense = NO_MOVE;
    // A successful result without a point is refused, since the final check needs an actual move
    // to play.
    return find_defense(move, &defense) != FAILS && defense != NO_MOVE &&
           two_moves_win_either(color, defense, point, liberty, epos);
}

// The centre exists on odd sizes alone: on 19x19 it is point (9, 9). At least 11 stones must be on
// the board before the mirror search is run.
bool mirror_tengen_helper(Point move, Color color) {
    return board_size % 2 == 1 && color == WHITE && komi <= 0.0F &&
           move == point_at(board_size / 2, board_size / 2) &&
           stones_on_board(WHITE | BLACK) > MIRROR_STONES && find_mirror_move(NO_MOVE, color, true);
}

// Counts one more than the reverse version: an effective size of 3 gives 8 here and 6 there.
void add_followup_from_size(Point move, Point str) {
    add_traced_followup(move, 2 * (worm[str].effective_size + 1));
}

void add_reverse_followup_from_size(Point move, Point str) {
    const float value = 2 * worm[str].effective_size;
    add_reverse_followup_value(move, value);
    trace("...reverse followup value %f\n", value);
}

void two_liberty_reverse_followup(Point move, Point str) {
    CHECK_AT(countlib(str) == 2, str);
    for (const Point neighbor : neighbor_strings_with_libs(str, 1)) {
        // One neighbour in atari that could be saved, but that the move does not defend, cancels
        // the whole value.
        if (worm[neighbor].defense_codes[0] != FAILS && !does_defend(move, neighbor)) return;
    }
    const auto is_safe_atari = [str](Point liberty) {
        return safe_move(liberty, OTHER_COLOR(board[str])) != FAILS;
    };
    if (std::ranges::any_of(findlib(str), is_safe_atari)) add_reverse_followup_from_size(move, str);
}

void test_attack_either_move(Point move, Color color, Point worma, Point wormb) {
    CHECK_AT(ON_BOARD1(move), move);
    CHECK_AT(board[move] == EMPTY, move);
    CHECK_AT(board[worma] == OTHER_COLOR(color) && board[wormb] == OTHER_COLOR(color), move);
    // If the two worms cannot both be defended even now, the move gains nothing as an either-or
    // threat.
    if (defend_both(worma, wormb) == FAILS) return;

    const TriedMove tried(move, color, "test_attack_either_move", worma);
    // Both worms must survive the move itself, and each must have a defence of its own; capturing
    // one outright does not count here.
    if (tried && board[worma] == OTHER_COLOR(color) && board[wormb] == OTHER_COLOR(color) &&
        find_defense(worma) != FAILS && find_defense(wormb) != FAILS && defend_both(worma, wormb) == FAILS) {
        add_either_move(move, worma, wormb);
    }
}

void add_replacement_if_defended(Point move, Point str) {
    Point defense = NO_MOVE;
    // The trial move's scope ends with this statement, so the replacement is filed after it.
    if (const TriedMove tried(move, OTHER_COLOR(board[str]), LABEL, str); tried)
        defense = needed_defense(str);
    if (defense != NO_MOVE) add_replacement_move(move, defense);
}

void set_defense_minimum_after_exchange(Point m1, Point m2, Point stone) {
    const Color color = board[stone];
    const TriedSequence moves;
    if (!trymove(m1, color, LABEL, stone) || !trymove(m2, OTHER_COLOR(color), LABEL, stone)) return;
    const Point defense = needed_defense(stone);
    if (defense == NO_MOVE) return;
    set_minimum_move_value(defense, TOKEN_MOVE_VALUE);
    // The text spells out the value of TOKEN_MOVE_VALUE, so the two must change together.
    trace("%o...setting min move value of %1m to 0.1\n", defense);
}

// Origins of joined dragons are compared, so earlier joins count: if b already belongs with a or
// c, nothing happens. With sizes 5 for a and 3 for c, b joins a; equal sizes also favour a.
void join_dragons_by_pattern(Point a, Point b, Point c) {
    const Point middle = joined_dragon_origin(b);
    if (joined_dragon_origin(a) == middle || joined_dragon_origin(c) == middle) return;
    join_dragons(dragon[a].effective_size >= dragon[c].effective_size ? a : c, b);
}

}  // namespace zorvik
