// From the races that the dragon analysis has read to move reasons.

#include "engine/board/liberties.h"
#include "engine/board/output.h"
#include "engine/life/semeai.h"
#include "engine/life/semeai/contact.h"
#include "engine/reasons/adders.h"

namespace zorvik {
namespace {

/// If `move` wins by taking an outside liberty of the dragon `theirs`, the others may do as well, and one of
/// them may be worth more: they are left for the review to read.
PointList other_outside_liberties(Point move, Point ours, Point theirs, Color color) {
    const auto is_outside_liberty = [&](Point pos) {
        return point_touches_dragon(pos, theirs) && !point_touches_dragon(pos, ours) &&
               !move_is_self_atari(pos, color);
    };
    if (!is_outside_liberty(move)) return {};
    PointList liberties = findlib(theirs);
    liberties.erase_if([&](Point pos) { return pos == move || !is_outside_liberty(pos); });
    return liberties;
}

void add_defense_reasons(const dragon_details& d, Color color) {
    const Point move = d.semeai_defense_point;
    const bool owl_knows_better =
        d.owl_defense_point != NO_MOVE && d.owl_defense_certain > d.semeai_defense_certain;
    if (move == NO_MOVE || owl_knows_better) return;

    add_semeai_move(move, d.origin);
    debug_print(DEBUG_SEMEAI, "Adding semeai defense move for %1m at %1m\n", d.origin, move);
    for (Point liberty : other_outside_liberties(move, d.origin, d.semeai_defense_target, color))
        add_potential_semeai_defense(liberty, d.origin, d.semeai_defense_target);
}

void add_attack_reasons(const dragon_details& d, Color color) {
    const Point move = d.semeai_attack_point;
    const bool owl_knows_better = d.owl_attack_point != NO_MOVE && d.owl_defense_point != NO_MOVE &&
                                  d.owl_attack_certain > d.semeai_attack_certain;
    if (move == NO_MOVE || owl_knows_better) return;

    add_semeai_move(move, d.origin);
    debug_print(DEBUG_SEMEAI, "Adding semeai attack move for %1m at %1m\n", d.origin, move);
    for (Point liberty : other_outside_liberties(move, d.semeai_attack_target, d.origin, color))
        add_potential_semeai_attack(liberty, d.origin, d.semeai_attack_target);
}

}  // namespace

void semeai_move_reasons(Color color) {
    for (const dragon_details& d : dragon2) {
        if (d.semeais == 0 || dragon[d.origin].status != CRITICAL) continue;
        if (board[d.origin] == color)
            add_defense_reasons(d, color);
        else
            add_attack_reasons(d, color);
    }
}

}  // namespace zorvik
