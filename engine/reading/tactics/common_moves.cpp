#include "engine/reading/tactics/common_moves.h"

#include "engine/reading/superstring.h"
#include "engine/reading/tactics/rescue_moves.h"
#include "engine/reading/tactics/shapes.h"

namespace zorvik {
namespace {

constexpr int EDGE_CAPTURE_BONUS = 10;

/// A superstring with more liberties than this is not short of them.
constexpr int FEW_LIBERTIES = 5;

/// Whether a friendly stone stands on the first or second line anywhere from `pos` to the corner.
bool meets_friend_along_edge(Point pos, Point up, Point along, Color color) {
    for (; board[pos] != GRAY; pos += along) {
        if (board[pos] == color || board[pos + up] == color) return true;
    }
    return false;
}

/// The liberties that the string has only through its superstring, if they are few enough to matter.
PointList outer_liberties(Point str, int liberty_cap) {
    PointList outer;
    const auto libs = superstring_liberties(str, liberty_cap);
    if (libs.size() > FEW_LIBERTIES) return outer;
    for (Point lib : libs) {
        if (!is_liberty_of_string(lib, str)) outer.push_back(lib);
    }
    return outer;
}

}  // namespace

// O is the string and l its liberty. The hane at a, and the jump at b:
//
//     X a b
//     O l .
//     -----
void propose_edge(Point str, const PointList& libs, reading_move_list& moves, Color to_move) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    const bool defending = to_move == color;

    for (Point lib : libs) {
        for (Point up : DIRECTIONS) {
            if (board[lib - up] != GRAY) continue;
            const Point above = lib + up;
            for (Point side : side_steps(up)) {
                if (defending && board[above] == other && countlib(above) > 4) {
                    if (!meets_friend_along_edge(lib, up, side, color)) moves.withdraw(lib);
                    continue;
                }
                if (board[above] != EMPTY || board[above - side] != other || board[lib + side] != EMPTY)
                    continue;

                if (countlib(above - side) == 1) {
                    moves.add(above, EDGE_CAPTURE_BONUS, "propose_edge-A");
                    continue;
                }
                moves.add(above, "propose_edge-B");
                const bool no_time_to_jump = defending && libs.size() == 2;
                if (board[above + side] == EMPTY && !no_time_to_jump)
                    moves.add(above + side, "propose_edge-C");
            }
        }
    }
}

void superstring_attack_moves(Point str, int liberty_cap, reading_move_list& moves) {
    const Color other = OTHER_COLOR(board[str]);
    for (Point lib : outer_liberties(str, liberty_cap)) {
        const auto behind = accurate_liberties(lib, other, 2);
        if (behind.size() > 1) {
            moves.add(lib, "superstring liberty");
        } else if (behind.size() == 1 && board[behind[0]] == EMPTY && gets_at_least(3, behind[0], other)) {
            moves.add(behind[0], "superstring backfill");
        }
    }
}

void superstring_defense_moves(Point str, int liberty_cap, reading_move_list& moves) {
    const Color other = OTHER_COLOR(board[str]);
    for (Point lib : outer_liberties(str, liberty_cap)) {
        if (accuratelib(lib, other, 2) > 1) moves.add(lib, "superstring liberty");
        special_rescue(str, lib, moves);
    }
}

}  // namespace zorvik
