#include "engine/life/semeai/moves.h"

#include <algorithm>

#include "engine/analysis/eyes/eye_values.h"
#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/life/owl/eye_scores.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

constexpr int CAPTURE_VALUE = 95;
constexpr int RESCUE_VALUE = 85;
constexpr int EYESPACE_FILLING_VALUE = 70;
constexpr int OUTSIDE_LIBERTY_VALUE = 50;
constexpr int COMMON_LIBERTY_VALUE = 10;

/// With a move this good in hand, plain liberty filling is not looked at.
constexpr int BETTER_THAN_ANY_LIBERTY = 100;

/// The rating of a move: for each semeai worm that it settles, and for every quarter of a liberty gained.
constexpr int SETTLED_WORM_BONUS = 50;
constexpr int OWN_LIBERTY = 75;
constexpr int OPPONENT_LIBERTY = 100;
constexpr int QUARTER_LIBERTY = 25;
constexpr int QUARTER_LIBERTY_BONUS = 3;

/// Whether `pos` is a liberty of the goal, or next to one.
bool is_near_goal(Point pos, const owl_data& owl) {
    return owl.touches_goal(pos) || std::ranges::any_of(neighbors(pos), [&](Point next) {
               return board[next] == EMPTY && owl.touches_goal(next);
           });
}

// The move that must come before the liberty `pos` of the dragon at `bpos` can be taken. O cannot play a
// until he has connected at *:
//
//     X X O O
//     X a * O
//     -------
Point find_semeai_backfilling_move(Point bpos, Point pos) {
    const Color color = OTHER_COLOR(board[bpos]);
    if (safe_move(pos, color) == WIN) return pos;

    PointList liberties;
    if (!move_is_self_atari(pos, color) || approx_liberty_count(pos, color, 1, &liberties) == 0)
        return NO_MOVE;

    Point answer = NO_MOVE;
    if (const TriedMove tried(liberties[0], color, "find_semeai_backfilling_move"); tried) {
        if (safe_move(pos, color) != FAILS)
            answer = liberties[0];
        else if (board[bpos] != EMPTY)
            answer = find_semeai_backfilling_move(bpos, pos);
    }
    return answer != NO_MOVE && safe_move(answer, color) != FAILS ? answer : NO_MOVE;
}

/// The ways to take one kind of liberty, outside or common.
struct liberty_moves {
    Point safe = NO_MOVE;
    Point backfilling = NO_MOVE;
};

}  // namespace

Point SemeaiMoves::add_captures() {
    for (const auto [str, important] : race_.worms) {
        if (board[str] != b_.owl.color) continue;
        Point pos = NO_MOVE;
        const result_code capture = attack(str, &pos);
        if (capture == WIN && important && string_short_of_liberties(str)) return pos;
        if (capture == FAILS || find_defense(str) == FAILS) continue;

        owl_insert_move(moves_, {.pos = pos, .value = CAPTURE_VALUE, .name = "attack semeai worm"});
        targeted_worms_.push_back(str);
        trace("Added %1m %d (-1)\n", pos, CAPTURE_VALUE);
    }
    return NO_MOVE;
}

void SemeaiMoves::add_rescues() {
    for (const semeai_worm& own : race_.worms) {
        Point pos = NO_MOVE;
        if (board[own.origin] != a_.owl.color || attack(own.origin) == FAILS) continue;
        if (find_defense(own.origin, &pos) == FAILS || pos == NO_MOVE) continue;

        owl_insert_move(moves_, {.pos = pos, .value = RESCUE_VALUE, .name = "defend semeai worm"});
        targeted_worms_.push_back(own.origin);
        trace("Added %1m %d (0)\n", pos, RESCUE_VALUE);
    }
}

void SemeaiMoves::add_owl_defenses(const OwlMoves& moves, int bonus) {
    for (int k = 0; k < std::min(moves.size(), OWL_MOVES_IN_SEMEAI); ++k) add_owl_move(moves[k], bonus);
}

void SemeaiMoves::add_owl_attacks(const OwlMoves& moves, int bonus) {
    for (int k = 0; k < std::min(moves.size(), OWL_MOVES_IN_SEMEAI); ++k) {
        // An attacking move was chosen without a thought for A's own dragon, so its link is a guess.
        owl_move move = moves[k];
        move.same_dragon = is_near_goal(move.pos, a_.owl) ? LINK_SUPERSTRING : LINK_STRING;
        add_owl_move(move, bonus);
    }
}

void SemeaiMoves::add_owl_move(owl_move move, int bonus) {
    if (b_.owl.touches_goal(move.pos) && !a_.owl.touches_goal(move.pos) &&
        safe_move(move.pos, a_.owl.color) != FAILS)
        outside_liberty_found_ = true;

    owl_points_.push_back(move.pos);
    move.value = semeai_rate_move(move.pos, move.value) + bonus;
    move.lunch = NO_MOVE;
    owl_insert_move(moves_, move);
    trace("Added %1m %d\n", move.pos, move.value);
}

void SemeaiMoves::add_liberty_filling() {
    if (outside_liberty_found_ || (!moves_.empty() && moves_[0].value >= BETTER_THAN_ANY_LIBERTY)) return;

    liberty_moves outside;
    liberty_moves common;
    for (Point pos : board_points()) {
        if (board[pos] != EMPTY || !b_.owl.touches_goal(pos) || owl_points_.contains(pos)) continue;
        liberty_moves& kind = a_.owl.touches_goal(pos) ? common : outside;
        if (safe_move(pos, a_.owl.color) == WIN)
            kind.safe = pos;
        else if (kind.backfilling == NO_MOVE)
            kind.backfilling = find_semeai_backfilling_move(b_.pos, pos);
        if (outside.safe != NO_MOVE) break;
    }

    if (outside.safe != NO_MOVE)
        add_rated(outside.safe, OUTSIDE_LIBERTY_VALUE, "safe outside liberty", LINK_STRING, 5);
    else if (outside.backfilling != NO_MOVE)
        add_rated(outside.backfilling, OUTSIDE_LIBERTY_VALUE, "backfilling move", LINK_STRING, 6);
    else if (common.safe != NO_MOVE)
        add_rated(common.safe, COMMON_LIBERTY_VALUE, "safe common liberty", LINK_SUPERSTRING, 7);
    else if (common.backfilling != NO_MOVE)
        add_rated(common.backfilling, COMMON_LIBERTY_VALUE, "backfilling move", LINK_STRING, 6);
}

void SemeaiMoves::add_rated(Point pos, int value, const char* name, dragon_link link, int trace_code) {
    value = semeai_rate_move(pos, value);
    owl_insert_move(moves_, {.pos = pos, .value = value, .name = name, .same_dragon = link});
    trace("Added %1m %d (%d)\n", pos, value, trace_code);
}

void SemeaiMoves::add_eyespace_filling() {
    const EyeMap& eye = b_.owl.my_eye;
    eye_contacts contacts = owl_eye_contacts(b_.owl);
    for (Point pos : board_points())
        if (a_.owl.has_goal_stone(pos)) contacts.goal[eye[pos].origin] = 0;

    for (Point pos : board_points()) {
        const Point origin = eye[pos].origin;
        if (board[pos] != EMPTY || !contacts.belongs_to_goal(origin) || min_eyes(eye[origin].value) != 1)
            continue;
        const TriedMove tried(pos, a_.owl.color, "eyespace_filling");
        if (!tried || max_eyes(eye_space_value(origin, eye, b_.owl.half_eye).value) > 1) continue;

        owl_insert_move(moves_, {.pos = pos,
                                 .value = EYESPACE_FILLING_VALUE,
                                 .name = "eyespace filling",
                                 .same_dragon = LINK_STRING});
        return;
    }
}

/// The liberties of A's strings against those of B's; `move`, if played, counts for A when it touches A.
int SemeaiMoves::liberty_balance(Point move) const {
    int balance = 0;
    for (Point pos : board_points()) {
        if (board[pos] == EMPTY || string_origin(pos) != pos) continue;
        if (a_.owl.has_goal_stone(pos) || (pos == move && a_.owl.touches_goal(move)))
            balance += OWN_LIBERTY * countlib(pos);
        else if (b_.owl.has_goal_stone(pos))
            balance -= OPPONENT_LIBERTY * countlib(pos);
    }
    return balance;
}

int SemeaiMoves::semeai_rate_move(Point move, int raw_value) const {
    CHECK_AT(board[move] == EMPTY, move);
    const ScopedValue silent(trace_level, 0);
    const Color color = a_.owl.color;
    if (safe_move(move, color) == FAILS) return raw_value;

    const int before = liberty_balance(NO_MOVE);
    const TriedMove tried(move, color, nullptr);
    if (!tried) return 0;
    const int gained = std::max(liberty_balance(move) - before, 0);

    const DeeperReading deeper;
    // A worm that the move captures outright is no longer on the board to be judged, and earns nothing.
    const auto settled = std::ranges::count_if(targeted_worms_, [&](Point str) {
        if (board[str] == EMPTY) return false;
        return (board[str] == color ? attack(str) : find_defense(str)) == FAILS;
    });
    return raw_value + SETTLED_WORM_BONUS * static_cast<int>(settled) +
           QUARTER_LIBERTY_BONUS * (gained / QUARTER_LIBERTY);
}

}  // namespace zorvik
