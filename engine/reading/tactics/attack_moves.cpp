#include "engine/reading/tactics/attack_moves.h"

#include <algorithm>

#include "engine/board/move_stack.h"
#include "engine/reading/tactics/shapes.h"

namespace zorvik {
namespace {

constexpr int NET_BONUS = 10;
constexpr int EDGE_BLOCK_BONUS = 10;
constexpr int URGENT_EDGE_BLOCK_BONUS = 30;

/// Whether `victim` still cannot run once the attacker has taken its liberty `move`. Unless the two are
/// `in_race`, the attacking stone must also keep as many liberties as the victim can get.
bool pins_down(Point victim, Point move, bool in_race) {
    const Color color = board[victim];
    return std::ranges::all_of(findlib(victim), [=](Point escape) {
        if (escape == move) return true;
        const int gained = approx_liberty_count(escape, color, 4);
        return gained <= 3 && (in_race || approx_liberty_count(move, OTHER_COLOR(color), 3) >= gained);
    });
}

/// Moves against the weak strings, other than `str`, that hem in the attacker's string `blocked`.
void relieve(Point blocked, Point str, reading_move_list& moves) {
    for (Point victim : neighbor_strings_with_max_libs(blocked, 3)) {
        if (is_same_string(victim, str) || countlib(victim) < 2) continue;
        const bool in_race = has_common_liberty(victim, blocked);
        if (countlib(victim) == 3 && !in_race) continue;
        for (Point lib : findlib(victim)) {
            if (!move_is_self_atari(lib, board[blocked]) && pins_down(victim, lib, in_race))
                moves.add(lib, "special_attack4");
        }
    }
}

/// Whether the first stone on the two lowest lines, from `pos` on, belongs to `color`.
bool edge_leads_to(Color color, Point pos, Point up, Point along) {
    while (board[pos] == EMPTY && board[pos + up] == EMPTY) pos += along;
    return board[pos] == color || board[pos + up] == color;
}

}  // namespace

//     X . *
//     X O .
//     ? X X
void find_cap(const PointList& libs, reading_move_list& moves) {
    for (int i = 0; i < libs.size(); i++) {
        for (int j = i + 1; j < libs.size(); j++) {
            if (!are_diagonal(libs[i], libs[j])) continue;
            const auto [first, second] = other_corners(libs[i], libs[j]);
            const Point cap = board[first] == EMPTY ? first : second;
            if (board[cap] == EMPTY) moves.add(cap, NET_BONUS, "find_cap");
        }
    }
}

void backfill_attack(Point str, Point lib, reading_move_list& moves) {
    const Color other = OTHER_COLOR(board[str]);
    const auto behind = approx_liberties(lib, other, 2);
    if (behind.size() != 1) return;

    moves.add(behind[0], "backfill");
    for (Point support : neighbors(behind[0])) {
        if (board[support] != other) continue;
        const auto prey = neighbor_strings_with_libs(support, 1);
        if (!prey.empty()) moves.add(first_liberty(prey[0]), "back-capture");
    }
}

void special_attack2(Point str, const PointList& libs, reading_move_list& moves) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    for (Point eye : libs) {
        if (!move_is_suicide(eye, other)) continue;
        const auto after_filling = approx_liberties(eye, color, 3);
        if (after_filling.size() != 2) continue;
        const Point outside = libs.contains(after_filling[0]) ? after_filling[1] : after_filling[0];
        add_unless_self_atari(moves, outside, other, "special_attack2");
    }
}

//     O O
//     . .
//     * *
void special_attack3(Point str, const PointList& libs, reading_move_list& moves) {
    if (!are_side_by_side(libs[0], libs[1])) return;
    const auto [first, second] = steps_across(libs[0], libs[1]);
    for (Point lib : libs) {
        const Point approach = board[lib + first] == EMPTY ? lib + first : lib + second;
        if (board[approach] == EMPTY)
            add_unless_self_atari(moves, approach, OTHER_COLOR(board[str]), "special_attack3");
    }
}

void special_attack4(Point str, const PointList& libs, reading_move_list& moves) {
    const Color other = OTHER_COLOR(board[str]);
    if (!move_is_self_atari(libs[0], other) || !move_is_self_atari(libs[1], other)) return;

    const auto links = neighbor_strings_with_libs(str, 2);
    for (Point lib : libs) {
        const auto blocked =
            std::ranges::find_if(links, [lib](Point link) { return is_liberty_of_string(lib, link); });
        if (blocked != links.end()) relieve(*blocked, str, moves);
    }
}

void draw_back(Point str, reading_move_list& moves) {
    for (Point link : neighbor_strings_with_libs(str, 2)) {
        for (Point lib : findlib(link)) {
            if (!is_liberty_of_string(lib, str) && is_second_order_liberty(lib, str))
                moves.add(lib, "draw_back");
        }
    }
}

// The liberty l is closed at c by the corner or a defender's stone, and the attacker does not have the
// majority on the two points marked ?:
//
//       O X ?
//     c l * ?
//     -------
void edge_closing_backfill(Point str, Point lib, reading_move_list& moves) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    const auto inward =
        std::ranges::find_if(DIRECTIONS, [lib](Point step) { return board[lib - step] == GRAY; });
    if (inward == DIRECTIONS.end() || board[lib + *inward] != color) return;
    const Point up = *inward;

    for (Point side : side_steps(up)) {
        const Point descent = lib + side;
        const bool closed_behind = board[lib - side] == GRAY || board[lib - side] == color;
        if (board[descent] != EMPTY || !closed_behind || board[descent + up] != other) continue;
        if (board[descent + up + side] == GRAY) continue;

        const auto stones_beyond = [&](Color owner) {
            return (board[descent + side] == owner) + (board[descent + up + side] == owner);
        };
        if (stones_beyond(other) <= stones_beyond(color)) moves.add(descent, "edge_closing_backfill");
    }
}

// With X in atari, extend at a; otherwise block at b, if the defender has a friend to run to:
//
//     O X a
//     l O b
//     -----
void edge_block(Point str, Point lib, reading_move_list& moves) {
    const Color color = board[str];
    for (Point up : DIRECTIONS) {
        if (board[lib - up] != GRAY) continue;
        if (!is_stone_of(lib + up, str)) return;

        for (Point side : side_steps(up)) {
            const Point hane = lib + side;
            const Point block = hane + side;
            if (board[hane] != color || board[hane + up] != OTHER_COLOR(color)) continue;
            if (board[block] != EMPTY || board[block + up] != EMPTY) continue;

            if (countlib(hane + up) == 1) {
                if (board[block + side] != color)
                    moves.add(block + up, URGENT_EDGE_BLOCK_BONUS, "edge_block-A");
            } else if (edge_leads_to(color, block, up, side)) {
                moves.add(block, EDGE_BLOCK_BONUS, "edge_block-B");
            }
        }
    }
}

}  // namespace zorvik
