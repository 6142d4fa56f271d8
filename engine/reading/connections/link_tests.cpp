#include "engine/reading/connections/link_tests.h"

#include <algorithm>

#include "engine/board/hash.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/sides.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reading/tactics/search.h"

namespace zorvik {
namespace {

/// All that the outcome of a ladder depends on.
struct ladder_setting {
    hash_value hash;
    int serial = -1;
    int depth_left = 0;

    friend bool operator==(const ladder_setting&, const ladder_setting&) = default;
};

/// The last ladder that was read from a stone tried on each point. The distances from both ends of a link,
/// and then the ranking of its moves, ask about the same points.
struct remembered_ladder {
    ladder_setting setting;
    bool works = false;
    int nodes = 0;  ///< Counted again at each use, since the persistent caches weigh a result by its nodes.
};
ByColor<PointMap<remembered_ladder>> remembered_ladders;

}  // namespace

result_code quick_capture(Point str, Point* move) {
    const int liberties = countlib(str);
    if (liberties != 1 && liberties != 2) return FAILS;
    const UntracedScope untraced;
    return liberties == 1 ? attack(str, move) : simple_ladder(str, move);
}

bool point_quickly_capturable(Point pos, Color color) {
    if (board[pos] != EMPTY) return true;
    if (count_sides(sides_holding(pos, EMPTY)) >= 3) return false;

    const ladder_setting setting = {position_hash, position_serial, depth - stackp};
    remembered_ladder& last = remembered_ladders[color][pos];
    if (last.setting == setting) {
        reading_node_counter += last.nodes;
        return last.works;
    }
    if (accuratelib(pos, color, 3) >= 3) return false;

    const TriedMove tried(pos, color, "point_quickly_capturable");
    if (!tried) return true;
    const std::int64_t nodes_before = reading_node_counter;
    const bool captured = quick_capture(pos) == WIN;
    if (countlib(pos) == 2) last = {setting, captured, static_cast<int>(reading_node_counter - nodes_before)};
    return captured;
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
