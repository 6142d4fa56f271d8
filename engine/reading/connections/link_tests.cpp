#include "engine/reading/connections/link_tests.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/reading/tactics.h"

namespace zorvik {

result_code quick_capture(Point str, Point* move) {
    const int liberties = countlib(str);
    if (liberties != 1 && liberties != 2) return FAILS;
    const UntracedScope untraced;
    return liberties == 1 ? attack(str, move) : simple_ladder(str, move);
}

bool point_quickly_capturable(Point pos, Color color) {
    if (board[pos] == EMPTY && accuratelib(pos, color, 3) >= 3) return false;
    const TriedMove tried(pos, color, "point_quickly_capturable");
    return !tried || quick_capture(pos) == WIN;
}

bool move_secures_point(Color color, Point move, Point pos) {
    const TriedMove tried(move, color, "move_secures_point");
    return tried && point_quickly_capturable(pos, OTHER_COLOR(color));
}

bool caught_in_atari(Point str) {
    return countlib(str) == 1 && accuratelib(first_liberty(str), board[str], 2) <= 1 &&
           neighbor_strings_with_libs(str, 1).empty();
}

bool caught_in_ladder(Point str) {
    const int liberties = countlib(str);
    if (liberties != 1 && liberties != 2) return false;

    const UntracedScope untraced;
    if (liberties == 2) {
        const auto is_dead_end = [str](Point lib) { return approx_liberty_count(lib, board[str], 2) == 1; };
        const bool is_stuck =
            neighbor_strings_with_libs(str, 1).empty() && std::ranges::all_of(findlib(str), is_dead_end);
        if (!is_stuck || quick_capture(str) == FAILS) return false;
    }
    return find_defense(str) == FAILS;
}

bool shared_weakness(Point p, Point q, Color color) {
    if (p == NO_MOVE || q == NO_MOVE) return false;
    return p == q || std::ranges::any_of(neighbors(p), [=](Point str) {
               return board[str] == color && countlib(str) <= 3 && is_liberty_of_string(q, str);
           });
}

}  // namespace zorvik
