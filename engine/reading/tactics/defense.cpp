// The searches that try to save a string, one for each number of liberties.
//
// Each tries its candidates in batches: the plain moves first, the subtle ones only when those fail, and
// fewer kinds of them the deeper the search has gone.

#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics/chain_breaking.h"
#include "engine/reading/tactics/common_moves.h"
#include "engine/reading/tactics/fast_defense.h"
#include "engine/reading/tactics/rescue_moves.h"
#include "engine/reading/tactics/search.h"
#include "engine/reading/tactics/shapes.h"

namespace zorvik {
namespace {

void add_liberties(const PointList& libs, reading_move_list& moves) {
    for (Point lib : libs) moves.add(lib, "liberty");
}

/// Captures and ataris against the surrounding stones that are likely to gain something at once.
void add_counterattacks(Point str, reading_move_list& moves) {
    break_chain(str, moves);
    break_chain2_efficient_moves(str, moves);
}

/// Moves that stand one step off the string and are still connected to it.
void add_loose_extensions(Point str, const PointList& libs, reading_move_list& moves) {
    if (stackp > depth) return;
    for (Point lib : libs) special_rescue(str, lib, moves);
    bamboo_rescue(str, libs, moves);
}

/// A stone in a ko that cannot be filled yet may be saved by a move that prepares the filling.
void try_backfills_behind_ko(ReadingNode& node, Point lib) {
    if (stackp > backfill_depth || countstones(node.str) > 1 || !move_is_ko_capture(lib, node.other)) return;

    const auto backfills = approx_liberties(lib, node.color, MAX_BACKFILLS + 1);
    if (backfills.size() > MAX_BACKFILLS) return;
    for (Point backfill : backfills) {
        if (backfills.size() != 1 && move_is_self_atari(backfill, node.other)) continue;
        if (const TriedMove tried{backfill, node.color, "defend1-C", node.str}) {
            node.best.consider(backfill, reverse_result(attack_search(node.str)));
        }
        if (node.best.wins()) return;
    }
}

/// The last hopes of a string with two liberties: attacks on ever stronger surrounding strings.
void add_last_resorts(Point str, const PointList& libs, reading_move_list& moves) {
    const bool desperate = moves.size() == 0;
    if (stackp <= superstring_depth) {
        superstring_break_chain(str, 4, moves);
        superstring_defense_moves(str, 3, moves);
    }
    break_chain2_low_priority(str, moves, desperate);
    if (stackp <= backfill_depth) special_rescue5(str, libs, moves);

    const bool dig_deeper = desperate && stackp <= backfill_depth;
    if (stackp <= break_chain_depth || dig_deeper) break_chain3(str, moves, desperate);
    if (dig_deeper) break_chain4(str, moves, true);
}

}  // namespace

reading_result defend1(Point str, Point preferred) {
    ReadingNode node("defend1", str, preferred);
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 1, str);
    if (const Point move = fast_defense(str, libs)) return node.win(move, "fast defense");

    atari_escapes(str, node.moves);
    set_up_snapback(str, libs[0], node.moves);
    if (node.try_defenses(node.color)) return node.conclude_defense();

    try_backfills_behind_ko(node, libs[0]);
    return node.best.wins() ? node.win(node.best.move, "backfilling") : node.conclude_defense();
}

reading_result defend2(Point str, Point preferred) {
    ReadingNode node("defend2", str, preferred);
    reading_move_list& moves = node.moves;
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 2, str);
    if (const Point move = fast_defense(str, libs)) return node.win(move, "fast defense");

    // Only a single stone can gain by growing into an atari: giving up two may win one back.
    for (Point lib : libs) {
        if (countstones(str) == 1 || !move_is_self_atari(lib, node.color)) moves.add(lib, "liberty");
    }
    add_counterattacks(str, moves);
    propose_edge(str, libs, moves, node.color);
    edge_clamp(str, moves);
    add_loose_extensions(str, libs, moves);
    if (stackp <= backfill_depth) special_rescue2(str, libs, moves);
    if (node.try_defenses(node.color)) return node.conclude_defense();

    // The later batches take the attacker's key points, so they are ordered by his scores.
    backfill_rescue(str, libs, moves);
    special_rescue4(str, libs, moves);
    if (node.try_defenses(node.other)) return node.conclude_defense();

    add_last_resorts(str, libs, moves);
    node.try_defenses(node.other);
    return node.conclude_defense();
}

reading_result defend3(Point str, Point preferred) {
    ReadingNode node("defend3", str, preferred);
    reading_move_list& moves = node.moves;
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 3, str);
    if (const Point move = fast_defense(str, libs)) return node.win(move, "fast defense");

    add_liberties(libs, moves);
    add_counterattacks(str, moves);
    propose_edge(str, libs, moves, node.color);
    edge_clamp(str, moves);
    if (stackp <= backfill2_depth) hane_rescue(str, libs, moves);
    if (node.try_defenses(node.color)) return node.conclude_defense();

    const bool read_superstring = level >= SUPERSTRING_LEVEL && stackp <= backfill2_depth;
    if (stackp <= backfill_depth) special_rescue3(str, libs, moves);
    add_loose_extensions(str, libs, moves);
    if (read_superstring) superstring_break_chain(str, 4, moves);
    if (stackp <= break_chain_depth) break_chain2_low_priority(str, moves, false);
    if (stackp <= backfill_depth) {
        special_rescue5(str, libs, moves);
        special_rescue6(str, libs, moves);
    }
    if (node.try_defenses(node.other)) return node.conclude_defense();

    if (read_superstring) superstring_defense_moves(str, 3, moves);
    if (stackp <= break_chain_depth) break_chain3(str, moves, false);
    node.try_defenses(node.other);
    return node.conclude_defense();
}

reading_result defend4(Point str, Point preferred) {
    ReadingNode node("defend4", str, preferred);
    reading_move_list& moves = node.moves;
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 4, str);
    if (const Point move = fast_defense(str, libs)) return node.win(move, "fast defense");

    add_liberties(libs, moves);
    add_counterattacks(str, moves);
    if (stackp <= backfill_depth) {
        break_chain2_low_priority(str, moves, false);
        break_chain3(str, moves, false);
        break_chain4(str, moves, false);
        if (stackp <= superstring_depth) superstring_defense_moves(str, 4, moves);
    }
    if (node.try_defenses(node.color)) return node.conclude_defense();

    add_loose_extensions(str, libs, moves);
    node.try_defenses(node.color);
    return node.conclude_defense();
}

}  // namespace zorvik
