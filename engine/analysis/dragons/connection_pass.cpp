/*
 * Goes through the conn patterns twice: once to mark where dragons can be cut, and once to join
 * dragons through the patterns that connect them. In both passes a pattern must meet its
 * constraint and satisfy its helper before its action is performed. The cuts are left in
 * cut_point_marks, while joins go through join_dragons, which works for the game position and for
 * one on trial alike.
 */
#include "engine/analysis/dragons/connection_pass.h"

#include <algorithm>

#include "engine/analysis/dragons.h"
#include "engine/board/output.h"
#include "engine/matchpat/match.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

PointList points_of_kind(const pattern_match& match, element_kind kind) {
    PointList points;
    for (const pattern_element& element : match.pattern->patn)
        if (element.att == kind) points.push_back(match.point(element));
    return points;
}

// A cut that leans on stones which can be captured is no cut, unless it saves them as well.
bool cutting_stones_survive(const pattern_match& match) {
    // An attack that falls short of WIN does not spoil the cut, and a pattern without opposing
    // stones passes.
    return std::ranges::all_of(points_of_kind(match, ELEMENT_OPPONENT), [&](Point stone) {
        return attack(stone) != WIN || does_defend(match.move(), stone) != FAILS;
    });
}

void consider_cut(const pattern_match& match) {
    const pattern& shape = *match.pattern;
    // The cut is played by the opponent of match.color, so the move must be safe for that side.
    if (!shape.has_class(CLASS_CUT) || safe_move(match.move(), OTHER_COLOR(match.color)) == FAILS) return;
    if (!match.constraint_holds() || !match.helper_accepts()) return;
    if (!shape.has_class(CLASS_UNCHECKED) && !cutting_stones_survive(match)) return;

    debug_print(DEBUG_DRAGONS, "Cutting pattern %s+%d found at %1m\n", shape.name, match.transformation,
                match.anchor);
    debug_print(DEBUG_DRAGONS, "cutting point %1m\n", match.move());
    match.perform_action();
    // The mark carries the colour that is cut, not the one that cuts. Or-ing it in preserves a
    // mark already made for the other colour.
    cut_point_marks[match.move()] |= match.color;
    for (Point pos : points_of_kind(match, ELEMENT_MARK)) {
        cut_point_marks[pos] |= match.color;
        debug_print(DEBUG_DRAGONS, "inhibiting connection at %1m\n", pos);
    }
}

// An empty list counts as one dragon; stones[0] is read only when there is a stone to test.
bool are_one_dragon(const PointList& stones) {
    return std::ranges::all_of(
        stones, [&](Point stone) { return joined_dragon_origin(stone) == joined_dragon_origin(stones[0]); });
}

void join_stones(const pattern_match& match, const PointList& stones) {
    Point current = NO_MOVE;
    for (Point stone : stones) {
        // A stone that can be attacked is passed over and links nothing, unless the pattern is of
        // CLASS_UNCHECKED.
        if (!match.pattern->has_class(CLASS_UNCHECKED) && attack(stone) != FAILS) continue;
        const Point origin = joined_dragon_origin(stone);
        if (current != NO_MOVE && origin != current) {
            if (trace_level != 0 || debugging(DEBUG_DRAGONS))
                print_to_stderr("Pattern %s joins %C dragons %1m, %1m\n", match.pattern->name, match.color,
                                current, origin);
            join_dragons(origin, current);
        }
        // Asked again because the join may have kept either origin. With an outdated value, a
        // later stone of the joined dragon would look like a stranger.
        current = joined_dragon_origin(stone);
    }
}

void consider_connection(const pattern_match& match) {
    const pattern& shape = *match.pattern;
    if (shape.has_class(CLASS_CUT)) return;
    const bool connects = shape.has_class(CLASS_CONNECT);
    const PointList stones = points_of_kind(match, ELEMENT_OWN);
    // Returning here also skips the pattern's action, not just the join.
    if (connects && are_one_dragon(stones)) return;
    if (!match.constraint_holds() || !match.helper_accepts()) return;

    if (connects)
        debug_print(DEBUG_DRAGONS, "Connecting pattern %s+%d found at %1m\n", shape.name,
                    match.transformation, match.anchor);
    // Patterns that neither cut nor connect reach this point too, and have only their action
    // performed.
    match.perform_action();
    if (connects) join_stones(match, stones);
}

}  // namespace

void find_cutting_points() { match_patterns(consider_cut, MATCH_AS_ANCHOR, conn); }

void find_pattern_connections() { match_patterns(consider_connection, MATCH_AS_ANCHOR, conn); }

}  // namespace zorvik
