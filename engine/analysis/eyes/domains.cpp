#include "engine/analysis/eyes/domains.h"

#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/reading/tactics.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

struct terrain {
    ByColor<PointSet> lively{};
    PointSet doomed;  ///< The other stones.
    PointSet empty;
    PointSet ground;  ///< Both of these.
    PointSet first_line;
};

terrain survey(LivelyTest is_lively) {
    terrain land;
    for (Point pos : board_points()) {
        if (board[pos] == EMPTY) {
            land.empty[pos] = true;
        } else {
            (is_lively(pos) ? land.lively[board[pos]] : land.doomed)[pos] = true;
        }
    }
    land.ground = land.empty | land.doomed;
    land.first_line = adjacent_to(~(land.ground | land.lively[BLACK] | land.lively[WHITE]));
    return land;
}

bool can_be_captured(Point str) { return (stackp == 0 ? worm[str].attack_codes[0] : attack(str)) != FAILS; }

// A point between a lost enemy stone and a safe one looks like a way into the eye, but is none if the enemy
// would be captured on connecting there.
bool is_false_margin(Point pos, Color color, const terrain& land) {
    const Color other = OTHER_COLOR(color);
    bool touches_own = false;
    bool touches_doomed = false;
    for (Point neighbor : neighbors(pos)) {
        touches_own |= board[neighbor] == color;
        touches_doomed |= board[neighbor] == other && land.doomed[neighbor];
    }
    if (!touches_own || !touches_doomed) return false;

    bool touches_safe = false;
    for (Point neighbor : neighbors(pos))
        if (land.lively[other][neighbor] && !can_be_captured(neighbor)) touches_safe = true;
    if (!touches_safe || safe_move(pos, other) != FAILS) return false;

    debug_print(DEBUG_EYES, "False margin for %C at %1m.\n", color, pos);
    return true;
}

PointSet find_false_margins(const terrain& land) {
    const PointSet suspects = land.empty & adjacent_to(land.lively[BLACK]) & adjacent_to(land.doomed);
    PointSet false_margins;
    if (suspects.none()) return false_margins;
    for (Point pos : board_points())
        if (suspects[pos] && (is_false_margin(pos, BLACK, land) || is_false_margin(pos, WHITE, land)))
            false_margins[pos] = true;
    return false_margins;
}

// A domain starts as the lively stones and the ground next to them. A further point a joins it on the
// support of an adjacent point b and a diagonal point c next to that:
//
//     c b
//       a
//
// A point of the domain gives one unit of support; one is taken off on the first line or next to a lively
// enemy stone. The pair must give more than nothing, and more than one unit if a itself touches the enemy.
PointSet grow_domain(Color color, const terrain& land, const PointSet& false_margins) {
    const PointSet& own = land.lively[color];
    const PointSet contested = adjacent_to(land.lively[OTHER_COLOR(color)]);
    const PointSet sheltered = own | (land.ground & ~contested & ~land.first_line);
    const PointSet rim = land.ground & adjacent_to(own);
    const PointSet candidates = land.ground & ~rim;

    PointSet domain = own | (rim & ~false_margins);
    while (true) {
        const PointSet positive = domain & sheltered;
        const PointSet not_negative = domain | sheltered;
        const PointSet in_row = beside(positive);
        const PointSet in_column = above_or_below(positive);

        const PointSet two_units = above_or_below(positive & in_row) | beside(positive & in_column);
        const PointSet one_unit =
            above_or_below((positive & beside(not_negative)) | (not_negative & in_row)) |
            beside((positive & above_or_below(not_negative)) | (not_negative & in_column));

        const PointSet grown = domain | (candidates & (two_units | (one_unit & ~contested)));
        if (grown == domain) return domain;
        domain = grown;
    }
}

}  // namespace

eye_domains find_eye_domains(LivelyTest is_lively) {
    const terrain land = survey(is_lively);
    const PointSet false_margins = find_false_margins(land);
    return {land.ground, grow_domain(BLACK, land, false_margins), grow_domain(WHITE, land, false_margins)};
}

}  // namespace zorvik
