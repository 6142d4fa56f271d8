/*
 * Looks for local shapes around a string in trouble and proposes moves that may save it. The
 * routines take a stone of the string, most of them with its liberties, and add what they find to
 * the caller's shared candidate list, leaving it to the search to try the moves. Points found by
 * several patterns are listed once, so the patterns may overlap freely. The list is bounded,
 * however, so the order of calls decides which points get in when it is nearly full.
 */
#include "engine/reading/tactics/rescue_moves.h"

#include <algorithm>

#include "engine/board/ko.h"
#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics/chain_breaking.h"
#include "engine/reading/tactics/common_moves.h"
#include "engine/reading/tactics/shapes.h"

namespace zorvik {
namespace {

constexpr int EDGE_CLAMP_BONUS = 10;

/// The empty neighbours of `pos` where a stone of `other` would have two liberties at most.
int cramped_neighbors(Point pos, Color other) {
    int count = 0;
    for (Point neighbor : neighbors(pos))
        count += board[neighbor] == EMPTY && gets_at_most(2, neighbor, other);
    return count;
}

/// A race against `rival`: fill his outside liberties and, with no fewer than he, keep him from gaining any.
void race_against(Point str, Point rival, reading_move_list& moves) {
    const Color color = board[str];
    // Four are enough: special_rescue5() admits a rival with at most one liberty more than the
    // string, which makes 3 + 1 for a string of three.
    for (Point lib : findlib(rival, 4)) {
        // Filling a shared liberty would cost the string one as well, so only the outside ones are
        // proposed.
        if (!is_liberty_of_string(lib, str)) add_unless_self_atari(moves, lib, color, "special_rescue5-A");
    }
    // With two liberties against three, for instance, only the filling moves above are worth
    // proposing.
    if (countlib(str) < countlib(rival)) return;

    // Friends of the string in atari next to the rival would give him liberties if captured. They
    // are helped by capturing their attackers or by extending.
    for (Point weak_friend : neighbor_strings_with_libs(rival, 1)) {
        break_chain(weak_friend, moves);
        add_unless_self_atari(moves, first_liberty(weak_friend), color, "special_rescue5-B");
    }
    double_atari_chain2(rival, moves, false);
}

// With a friend at f, both * and +; without, * alone if X is weak and t is not held by a strong enemy:
//
//     t * f
//     O X +
//     . . .
//     -----
void play_on_top_of_blocker(Point lib, Point up, Point side, Color color, reading_move_list& moves) {
    const Color other = OTHER_COLOR(color);
    const Point blocker = lib + up + side;
    const Point on_top = blocker + up;
    // The blocker must leave both the point below it and the point on top of it open, or there is
    // no way round him.
    if (board[blocker] != other || board[lib + side] != EMPTY || board[on_top] != EMPTY) return;

    // The friend at f supports both points, so they are listed without a test for self-atari.
    if (board[lib + 2 * side] == EMPTY && board[blocker + side] == EMPTY && board[on_top + side] == color) {
        moves.add(on_top, "special_rescue6-A");
        moves.add(blocker + side, "special_rescue6-B");
        return;
    }
    const Point top = lib + 2 * up;
    // Weak means three liberties at most for the blocker, and an enemy at t may have no more than
    // four. A point t that is off the board or held by a friend yields nothing.
    if (countlib(blocker) <= 3 && (board[top] == EMPTY || (board[top] == other && countlib(top) <= 4))) {
        add_unless_self_atari(moves, on_top, color, "special_rescue6-C");
    }
}

// The three liberties of X are e, * and u, and it gains nothing by running to u:
//
//     ? X u
//     O X *
//     ? e ?
//     -----
void clamp_from_edge_liberty(Point str, Point link, Point edge_lib, reading_move_list& moves) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    for (Point up : DIRECTIONS) {
        // Picks the direction that leads away from the border. A corner point has two of them, and
        // both are tried.
        if (board[edge_lib - up] != GRAY || board[edge_lib + up] != other) continue;
        for (Point side : side_steps(up)) {
            const Point clamp = edge_lib + up + side;
            const Point escape = clamp + up;
            // The clamping stone must get three liberties of its own, while the enemy running to u
            // may get no more than three. Both points have to be liberties of the enemy string
            // itself.
            if (is_stone_of(edge_lib + up - side, str) && board[clamp] == EMPTY &&
                is_liberty_of_string(clamp, link) && board[escape] == EMPTY &&
                is_liberty_of_string(escape, link) && gets_at_least(3, clamp, color) &&
                gets_at_most(3, escape, other)) {
                // The bonus is kept when the batch is sorted, and it is added even if another
                // pattern has listed the point before.
                moves.add(clamp, EDGE_CLAMP_BONUS, "edge_clamp");
            }
        }
    }
}

}  // namespace

void special_rescue(Point str, Point lib, reading_move_list& moves) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    const int intruder_liberties = approx_liberty_count(lib, other, 3);
    // An attacker who gets three liberties on this point fills it at ease, so nothing behind it
    // would stop him.
    if (intruder_liberties > 2) return;

    for (Point beyond : neighbors(lib)) {
        if (board[beyond] != EMPTY) continue;
        // Against an intruder with two liberties a self-atari is too slow. With one or none he is
        // weak enough that such a move stays on the list.
        if (intruder_liberties == 2 && move_is_self_atari(beyond, color)) continue;
        // A string with four liberties or more has other resources, so the bar is higher. The
        // liberty itself is an empty neighbour of the point beyond and may be one of the two.
        if (countlib(str) > 3 && cramped_neighbors(beyond, other) < 2) continue;
        moves.add(beyond, "special_rescue");
    }
}

//     O O
//     . .
//     * O
void bamboo_rescue(Point str, const PointList& libs, reading_move_list& moves) {
    const Color color = board[str];
    for (Point lib : libs) {
        // Every pair comes up in both orders, so the missing stone is found below either of the
        // two liberties.
        for (Point partner : libs) {
            if (!are_side_by_side(lib, partner)) continue;
            for (Point across : steps_across(lib, partner)) {
                if (board[lib + across] == EMPTY && board[partner + across] == color) {
                    add_unless_self_atari(moves, lib + across, color, "bamboo_rescue");
                }
            }
        }
    }
}

void special_rescue2(Point str, const PointList& libs, reading_move_list& moves) {
    const Color color = board[str];
    for (Point eye : libs) {
        // A point where the attacker's move would be suicide serves as the eye. It lasts only as
        // long as the stones around it do.
        if (!move_is_suicide(eye, OTHER_COLOR(color))) continue;
        for (Point wall : neighbors(eye)) {
            // Stones of the string itself are left out, since their liberties are the ones already
            // under study.
            if (board[wall] != color || is_same_string(wall, str)) continue;
            for (Point lib : findlib(wall, 4)) add_unless_self_atari(moves, lib, color, "special_rescue2");
            break_chain(wall, moves);
            break_chain2_efficient_moves(wall, moves);
            edge_clamp(wall, moves);
        }
    }
}

//     O X O
//     . * .
//     -----
void special_rescue3(Point str, const PointList& libs, reading_move_list& moves) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    for (Point lib : libs) {
        for (Point down : DIRECTIONS) {
            const Point stone = lib - down;
            if (board[lib + down] != GRAY || !is_stone_of(stone, str)) continue;
            for (Point side : side_steps(down)) {
                // The far stone needs only the right colour; whether it belongs to another string
                // is not checked. The edge must be open below the enemy stone and below the far
                // one.
                if (board[stone + side] == other && board[stone + 2 * side] == color &&
                    board[lib + side] == EMPTY && board[lib + 2 * side] == EMPTY &&
                    gets_at_most(3, lib, other)) {
                    moves.add(lib + side, "special_rescue3");
                }
            }
        }
    }
}

void special_rescue4(Point str, const PointList& libs, reading_move_list& moves) {
    // Relies on at least two liberties in the list, as the first two are read without a check.
    if (!are_side_by_side(libs[0], libs[1])) return;
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    const auto [first, second] = steps_across(libs[0], libs[1]);

    for (Point lib : libs) {
        // Only one side is examined for each liberty; if enemies stand on both, the first side is
        // taken.
        const Point border = board[lib + first] == other ? lib + first : lib + second;
        if (board[border] != other || countlib(border) != 2) continue;
        for (Point atari : findlib(border)) {
            // With two liberties, the border string falls into atari when one is filled. The
            // string's own liberties are skipped so that it does not shorten itself.
            if (!libs.contains(atari)) add_unless_self_atari(moves, atari, color, "special_rescue4");
        }
    }
}

void special_rescue5(Point str, const PointList& libs, reading_move_list& moves) {
    const Color other = OTHER_COLOR(board[str]);
    for (Point lib : libs) {
        for (Point rival : neighbors(lib)) {
            // Being one liberty behind is acceptable because the string moves first: two against
            // three is raced, two against four is not.
            if (board[rival] == other && countlib(rival) <= libs.size() + 1 &&
                count_common_liberties(str, rival) >= 2) {
                race_against(str, rival, moves);
            }
        }
    }
}

void special_rescue6(Point str, const PointList& libs, reading_move_list& moves) {
    for (Point lib : libs) {
        for (Point up : DIRECTIONS) {
            // The liberty has to lie on the edge directly below a stone of the string, which puts
            // the blocker beside that stone on the second line.
            if (board[lib - up] != GRAY || !is_stone_of(lib + up, str)) continue;
            for (Point side : side_steps(up)) play_on_top_of_blocker(lib, up, side, board[str], moves);
        }
    }
}

//     O X
//     . *
void hane_rescue(Point str, const PointList& libs, reading_move_list& moves) {
    const Color color = board[str];
    for (Point lib : libs) {
        for (Point up : DIRECTIONS) {
            if (!is_stone_of(lib + up, str)) continue;
            for (Point side : side_steps(up)) {
                const Point hane = lib + side;
                if (board[hane] != EMPTY || board[hane + up] != OTHER_COLOR(color)) continue;
                const int rival_liberties = countlib(hane + up);
                // The bending stone must be able to hold its own: against a neighbour with two
                // liberties it needs two, and counting further would tell nothing new.
                if (rival_liberties <= libs.size() &&
                    accuratelib(hane, color, rival_liberties) >= rival_liberties) {
                    moves.add(hane, "hane_rescue");
                }
            }
        }
    }
}

void backfill_rescue(Point str, const PointList& libs, reading_move_list& moves) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    for (Point lib : libs) {
        // The attacker cannot approach here without being captured, so he has to prepare first.
        // The points behind are where he would do it, and only those next to a friendly stone are
        // taken.
        if (move_is_self_atari(lib, other)) {
            for (Point behind : approx_liberties(lib, color, MAX_BACKFILLS + 1)) {
                if (has_neighbor_of_color(behind, color))
                    add_unless_self_atari(moves, behind, color, "backfill-A");
            }
        }
        // Asking for three is enough to tell two from more. An intruder with three liberties
        // cannot be stopped by filling just one of them.
        const auto intruder_libs = approx_liberties(lib, other, 3);
        if (intruder_libs.size() > 2) continue;
        for (Point behind : intruder_libs) add_unless_self_atari(moves, behind, color, "backfill-B");
    }
}

void set_up_snapback(Point str, Point lib, reading_move_list& moves) {
    // The trick needs a single stone: capturing it opens one point, from which the capturer is
    // retaken. Capturing a larger string would open several.
    if (stackp > backfill_depth || countstones(str) > 1) return;
    const Color color = board[str];
    const auto capturer_libs = approx_liberties(lib, OTHER_COLOR(color), 2);
    if (capturer_libs.size() != 1) return;

    const Point move = capturer_libs[0];
    // A stone that would be in atari at once is useless here, unless it captures in a ko, where
    // the opponent may not retake immediately.
    if (!move_is_self_atari(move, color) || move_is_ko_capture(move, color))
        moves.add(move, "set_up_snapback");
}

void edge_clamp(Point str, reading_move_list& moves) {
    for (Point link : neighbor_strings_with_libs(str, 3)) {
        const auto libs = findlib(link);
        // The first edge liberty found stands for the string, so a neighbour with two of them is
        // examined from one side only.
        const auto edge_lib = std::ranges::find_if(libs, is_edge_point);
        if (edge_lib != libs.end()) clamp_from_edge_liberty(str, link, *edge_lib, moves);
    }
}

}  // namespace zorvik
