// The choice of an aftermath move. Such moves gain nothing; they remove doubt.

#include <algorithm>

#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/life/owl.h"
#include "engine/life/semeai.h"
#include "engine/movegen/aftermath.h"
#include "engine/movegen/aftermath/control.h"
#include "engine/movegen/aftermath/eye_splitting.h"
#include "engine/movegen/blunders.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/tactics.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// ---- Closing an edge ----
//
// A descent between two opponent stones spares much reading about their linking underneath:
//
//     X O X
//     . * .
//     -----

/// Below this score the reading around the point is too cheap to be worth a move.
constexpr int MIN_EDGE_SCORE = 6;

bool is_useful_descent(Point pos, Color color) {
    const int liberties = approx_liberty_count(pos, color, 3);
    if (liberties < 3 || move_is_self_atari(pos, OTHER_COLOR(color))) return false;

    for (int k = 0; k < 4; ++k) {
        const Point above = pos + DIRECTIONS[k];
        const Point right = DIRECTIONS[(k + 1) % 4];
        if (ON_BOARD1(pos - DIRECTIONS[k]) || board[above] != color ||
            board[above + right] != OTHER_COLOR(color) || board[above - right] != OTHER_COLOR(color)) {
            continue;
        }
        const int before = countlib(above);
        const int after = approx_liberty_count(pos, color, before + 1);
        const status_code safety = dragon2_of(above).safety;
        if ((after > before || (after == before && after > 4)) &&
            (safety == INVINCIBLE || safety == STRONGLY_ALIVE)) {
            return true;
        }
    }
    return false;
}

Point close_edge(Color color, const hotspots& heat) {
    Point best = NO_MOVE;
    int best_score = MIN_EDGE_SCORE - 1;
    for (Point pos : board_points()) {
        const auto score = static_cast<int>((heat.reading[pos] + heat.owl[pos]) * HOTSPOT_WEIGHT);
        if (score > best_score && board[pos] == EMPTY && is_useful_descent(pos, color)) {
            best = pos;
            best_score = score;
        }
    }
    if (best == NO_MOVE || safe_move(best, color) != WIN) return NO_MOVE;
    debug_print(DEBUG_AFTERMATH, "Closing edge at %1m\n", best);
    return best;
}

// ---- Growing out from what is settled ----

Point capture_at_border(Color color, const control_map& control) {
    const auto is_settled = [&](Point pos) { return control.distance[pos] == 0; };
    for (Point pos : board_points()) {
        if (board[pos] != OTHER_COLOR(color) || worm[pos].unconditional_status == DEAD ||
            countlib(pos) != 1 || std::ranges::none_of(neighbors(pos), is_settled)) {
            continue;
        }
        const Point liberty = first_liberty(pos);
        if (countstones(pos) > 1 || !move_is_self_atari(liberty, color)) return liberty;
    }
    return NO_MOVE;
}

constexpr int CONNECTION_SCORE = 7;
constexpr int OWN_EYE_SCORE = -3;

/// Connecting a string settles it: the larger and the shorter of liberties, the better.
int connection_score(Point str) {
    return CONNECTION_SCORE + (countstones(str) > 2) + (countstones(str) > 4) + (countlib(str) < 4) +
           (countlib(str) < 3);
}

/// Taking a liberty is best where the opponent would gain liberties by extending.
int contact_score(Point move, Point str) {
    const int after_extending = approx_liberty_count(move, board[str], MAX_LIBERTIES);
    return 1 + (after_extending >= countlib(str)) + (after_extending > countlib(str));
}

/// The merit of a move beside the settled stones; 0 unless it touches a stone, settled or not.
int reaching_score(Point move, Color color, const control_map& control) {
    int score = move_is_suicide(move, OTHER_COLOR(color)) ? OWN_EYE_SCORE : 0;
    FixedList<Point, 4> strings;
    bool touches_stone = false;
    for (Point pos : neighbors(move)) {
        touches_stone |= IS_STONE(board[pos]);
        if (!ON_BOARD1(pos)) continue;
        if (control.distance[pos] <= 0 || (board[pos] != EMPTY && !strings.push_unique(string_origin(pos)))) {
            --score;
        } else if (board[pos] == EMPTY) {
            ++score;
        } else {
            score += board[pos] == color ? connection_score(pos) : contact_score(move, pos);
        }
    }
    return touches_stone ? score : 0;
}

/// The next step from the settled stones towards `target`, or a better contact if it is just one step away.
Point reach_towards(Point target, Color color, const control_map& control) {
    Point move = target;
    if (control.distance[target] == 2) {
        int best_score = 0;
        for (Point pos : board_points()) {
            const int score = control.distance[pos] == 1 ? reaching_score(pos, color, control) : 0;
            if (score <= best_score) continue;
            best_score = score;
            move = pos;
        }
    }
    while (control.distance[move] > 1) move = control.step_back(move);
    return move;
}

// ---- Filling the liberties of dead stones ----

bool only_inessential_neighbors(Point pos, Color color) {
    return std::ranges::all_of(neighbors(pos), [color](Point stone) {
        if (board[stone] != color) return true;
        const dragon_details& details = dragon2_of(stone);
        return details.safety == INESSENTIAL || (details.safety == ALIVE && details.owl_status == DEAD);
    });
}

/// A dead stone beside `pos`, or diagonal to it if a stone there would only add to a sacrifice.
Point dead_stone_near(Point pos, Color color, bool capture_dead) {
    for (Point stone : surrounding_points(pos)) {
        if (board[stone] == OTHER_COLOR(color) && dragon[stone].status != ALIVE &&
            (capture_dead || worm[stone].unconditional_status != DEAD) &&
            dragon2_of(stone).safety != INESSENTIAL &&
            (squared_distance(pos, stone) == 1 || only_inessential_neighbors(pos, color))) {
            return stone;
        }
    }
    return NO_MOVE;
}

Point essential_neighbor(Point pos, Color color) {
    for (Point stone : neighbors(pos)) {
        if (board[stone] == color && dragon2_of(stone).safety != INESSENTIAL) return stone;
    }
    return NO_MOVE;
}

/// Where to begin so that the stones that `pos` joins are not left in atari; NO_MOVE if that cannot be
/// helped.
Point first_approach_move(Point pos, Color color, Point target) {
    const TriedSequence approach;
    if (!trymove(pos, color, "aftermath-A", target)) return NO_MOVE;

    Point move = pos;
    while (countlib(pos) == 1) {
        move = first_liberty(pos);
        if (!trymove(move, color, "aftermath-B", target)) return NO_MOVE;
    }
    return move;
}

/// The move with which `color` safely goes about taking the liberty at `pos` from the dead stone `target`.
Point approach_dead_stone(Point pos, Color color, Point target) {
    const Point own = essential_neighbor(pos, color);
    if (own == NO_MOVE) {
        const bool legal = static_cast<bool>(TriedMove(pos, color, "aftermath-A", target));
        return legal && owl_does_attack(pos, target) == WIN ? pos : NO_MOVE;
    }

    const Point move = first_approach_move(pos, color, target);
    if (move == NO_MOVE || !is_legal(move, color) || move_is_self_atari(move, color) ||
        owl_does_attack(move, target) != WIN) {
        return NO_MOVE;
    }
    const bool loses_race =
        owl_does_defend(move, own) == FAILS &&
        owl_analyze_semeai_after_move(move, color, target, own, SEMEAI_OWL_NEW_DRAGONS).resulta != FAILS;
    return !loses_race && confirm_move_safety(move, color) ? move : NO_MOVE;
}

Point fill_opponent_liberty(Color color, const control_map& control, bool capture_dead) {
    for (Point pos : board_points()) {
        if (board[pos] != EMPTY || control.reaches(pos)) continue;
        const Point target = dead_stone_near(pos, color, capture_dead);
        if (target == NO_MOVE) continue;
        if (const Point move = approach_dead_stone(pos, color, target)) {
            debug_print(DEBUG_AFTERMATH, "Filling opponent liberty at %1m\n", move);
            return move;
        }
    }
    return NO_MOVE;
}

Point attack_dead_worm(Color color, bool capture_dead) {
    for (Point pos : board_points()) {
        if (board[pos] != OTHER_COLOR(color) || !(capture_dead || worm[pos].unconditional_status == UNKNOWN))
            continue;
        const status_code safety = dragon2_of(pos).safety;
        const Point move = worm[pos].attack_points[0];
        if ((safety == DEAD || safety == TACTICALLY_DEAD) && worm[pos].attack_codes[0] != FAILS &&
            move != NO_MOVE && !ko_retake_forbidden(move, color)) {
            debug_print(DEBUG_AFTERMATH, "Tactically attack %1m at %1m\n", pos, move);
            return move;
        }
    }
    return NO_MOVE;
}

Point aftermath_choose_move(Color color, bool capture_dead) {
    const hotspots heat = {owl_hotspots(), reading_hotspots()};
    const control_map control = compute_control(color, capture_dead);
    if (debugging(DEBUG_AFTERMATH)) print_control(control);

    if (const Point move = close_edge(color, heat)) return move;
    if (const Point move = capture_at_border(color, control)) return move;
    if (control.closest_own != NO_MOVE) return reach_towards(control.closest_own, color, control);
    if (control.closest_opponent != NO_MOVE) return reach_towards(control.closest_opponent, color, control);
    if (const Point move = split_eye_space(color, control, heat)) return move;
    if (const Point move = fill_opponent_liberty(color, control, capture_dead)) return move;
    return attack_dead_worm(color, capture_dead);
}

}  // namespace

Point aftermath_genmove(Color color, bool capture_dead, const PointMarks* allowed_moves) {
    const Point move = aftermath_choose_move(color, capture_dead);
    return allowed_moves == nullptr || (*allowed_moves)[move] != 0 ? move : PASS_MOVE;
}

}  // namespace zorvik
