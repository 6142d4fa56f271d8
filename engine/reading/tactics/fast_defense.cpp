#include "engine/reading/tactics/fast_defense.h"

#include <bitset>

#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

/// Whether the capture at `move` leaves two liberties, one of which the opponent can fill inside the space
/// he has just lost: the liberties won by the capture are then worth less than they look.
bool allows_under_the_stones_tesuji(Point move, Color color) {
    if (accuratelib(move, color, 3) != 2) return false;

    const UntracedScope untraced;
    const TriedMove tried(move, color, "allows_under_the_stones_tesuji", NO_MOVE);
    if (!tried) return false;

    const auto libs = findlib(move);
    const auto works = [color](Point outside, Point inside) {
        return !move_is_self_atari(outside, color) && accuratelib(inside, OTHER_COLOR(color), 3) <= 2;
    };
    return works(libs[0], libs[1]) || works(libs[1], libs[0]);
}

/// A careful guess at the liberties of the strings around `prey` once they have captured it at `capture`
/// and joined up through the space it leaves.
int liberties_after_capturing(Point prey, Point capture, int touching_stones) {
    std::bitset<BOARDSIZE> liberties;
    for (Point hunter : neighbor_strings(prey)) {
        for (Point lib : findlib(hunter)) liberties[lib] = true;
    }
    liberties[capture] = false;
    return static_cast<int>(liberties.count()) + countstones(prey) - 2 - (touching_stones == 1);
}

}  // namespace

Point fast_defense(Point str, const PointList& libs) {
    const Color color = board[str];
    const int goal = stackp < fourlib_depth ? 5 : 4;
    for (Point lib : libs) {
        if (accuratelib(lib, color, goal) >= goal) return lib;
    }

    const int needed = goal - libs.size();
    for (Point prey : neighbor_strings_with_libs(str, 1)) {
        const Point capture = first_liberty(prey);
        const bool fills_last_liberty = libs.size() == 1 && capture == libs[0];
        if (fills_last_liberty && countstones(prey) <= 2) continue;  // it may be a snapback
        if (move_is_ko_capture(capture, color)) continue;

        const int touching_stones = count_adjacent_stones(prey, str, needed);
        if (touching_stones >= needed && !is_liberty_of_string(capture, str)) return capture;

        CHECK_AT(touching_stones >= 1, str);
        if (liberties_after_capturing(prey, capture, touching_stones) < goal) continue;
        if (!fills_last_liberty || !allows_under_the_stones_tesuji(capture, color)) return capture;
    }
    return NO_MOVE;
}

}  // namespace zorvik
