// The searches that try to capture a string, one for each number of liberties.
//
// Each tries its candidates in passes: the liberties and the repairs to the surrounding wall first, nets and
// approach moves only when those fail.

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics/attack_moves.h"
#include "engine/reading/tactics/chain_breaking.h"
#include "engine/reading/tactics/common_moves.h"
#include "engine/reading/tactics/search.h"
#include "engine/reading/tactics/shapes.h"

namespace zorvik {
namespace {

/// Against four liberties the attack is slow, so the wall must be sound before it begins.
constexpr int SOUND_WALL_BONUS = 5;

/// What taking a single stone at once is worth: it may be a ko, or a snapback.
result_code capture_single_stone(Point str, Point lib) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    const TriedMove capture(lib, other, "attack1-A", str);
    if (!capture) return komaster != color ? KO_B : FAILS;
    if (countlib(lib) > 1) return WIN;
    if (countstones(lib) == 1) return komaster == other ? WIN : KO_A;

    const TriedMove recapture(str, color, "attack1-B", str);
    return recapture && countlib(str) < 2 ? WIN : FAILS;
}

/// The attacker's result with the defender to move, who may also pass.
result_code outcome_of_attack(Point str) {
    const result_code outcome = reverse_result(find_defense_search(str));
    return outcome != FAILS && attack_search(str) != FAILS ? outcome : FAILS;
}

/// Takes the liberties that the stone would get by connecting, so that it has no ko or snapback left.
void try_backfills(ReadingNode& node, Point lib) {
    const auto backfills = approx_liberties(lib, node.color, MAX_BACKFILLS + 1);
    if (backfills.size() > MAX_BACKFILLS) return;
    for (Point backfill : backfills) {
        if (move_is_self_atari(backfill, node.other)) continue;
        if (const TriedMove tried{backfill, node.other, "attack1-C", node.str}) {
            node.best.consider(backfill, outcome_of_attack(node.str));
        }
        if (node.best.wins()) return;
    }
}

/// Saves the attacker's one string in atari by capturing another of its neighbours.
void try_other_captures(ReadingNode& node) {
    const auto endangered = neighbor_strings_with_libs(node.str, 1);
    if (endangered.size() != 1) return;
    for (Point prey : neighbor_strings_with_libs(endangered[0], 1)) {
        if (prey == node.str) continue;
        const Point capture = first_liberty(prey);
        if (const KomasterMove tried{capture, node.other, "attack1-D", node.str, node.may_retake_ko()}) {
            node.best.consider(capture, outcome_of_attack(node.str), tried.is_conditional_ko());
        }
        if (node.best.wins()) return;
    }
}

/// Deep in the search, a wall with two or more stones in atari is given up as broken.
bool wall_is_broken(Point str) {
    return stackp > depth && std::ranges::any_of(neighbor_strings_with_libs(str, 1), [str](Point link) {
               return countstones(link) > 1 && !has_common_liberty(link, str);
           });
}

void save_links_in_atari(Point str, reading_move_list& moves, bool by_capturing) {
    for (Point link : neighbor_strings_with_libs(str, 1)) {
        if (by_capturing) break_chain(link, moves);
        moves.add(first_liberty(link), "save_boundary");
    }
}

/// Strengthens the surrounding strings with two liberties that cannot simply run.
void save_weak_links(Point str, reading_move_list& moves) {
    for (Point link : neighbor_strings_with_libs(str, 2)) {
        const auto libs = findlib(link);
        if (gets_at_least(4, libs[0], board[link]) && gets_at_least(4, libs[1], board[link])) continue;
        break_chain(link, moves);
        break_chain2(link, moves, true, false);
        for (Point lib : libs) moves.add(lib, "save_boundary-2");
    }
}

void repair_wall(Point str, reading_move_list& moves) {
    save_links_in_atari(str, moves, true);
    double_atari_chain2(str, moves, stackp <= superstring_depth);
}

/// Whether a self-atari at `lib` is worth reading: any near the root, and further down only a throw-in.
bool worth_a_sacrifice(Point lib, Color other, bool throw_in_allowed) {
    return stackp <= backfill_depth || (throw_in_allowed && !has_neighbor_of_color(lib, other));
}

/// The ataris on a string with two liberties and what prepares them. Returns whether one of them is safe.
bool add_ataris(Point str, const PointList& libs, reading_move_list& moves) {
    const Color other = OTHER_COLOR(board[str]);
    const bool throw_in_allowed = stackp <= depth || are_side_by_side(libs[0], libs[1]);
    bool has_safe_atari = false;
    for (Point lib : libs) {
        const bool safe = !move_is_self_atari(lib, other);
        has_safe_atari |= safe;
        if (safe || worth_a_sacrifice(lib, other, throw_in_allowed)) moves.add(lib, "liberty");
        if (stackp <= backfill_depth) backfill_attack(str, lib, moves);
    }
    if (!has_safe_atari) {
        for (Point lib : libs) edge_block(str, lib, moves);
    }
    return has_safe_atari;
}

/// The liberties of a string with three or four, and the edge moves that go with them.
void add_squeezes(Point str, const PointList& libs, reading_move_list& moves) {
    const Color other = OTHER_COLOR(board[str]);
    for (Point lib : libs) {
        if (worth_a_sacrifice(lib, other, stackp <= depth) || !move_is_self_atari(lib, other))
            moves.add(lib, "liberty");
        edge_closing_backfill(str, lib, moves);
        edge_block(str, lib, moves);
    }
    propose_edge(str, libs, moves, other);
}

}  // namespace

reading_result attack1(Point str) {
    ReadingNode node("attack1", str);
    const Point lib = first_liberty(str);
    node.best.consider(lib, countstones(str) > 1 ? WIN : capture_single_stone(str, lib));
    if (node.best.wins()) return node.win(lib, "last liberty");

    try_backfills(node, lib);
    if (node.best.wins()) return node.win(node.best.move, "backfilling");

    try_other_captures(node);
    return node.conclude_attack();
}

reading_result attack2(Point str, Point preferred) {
    ReadingNode node("attack2", str, preferred);
    reading_move_list& moves = node.moves;
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 2, str);
    if (wall_is_broken(str)) return node.fail();

    save_links_in_atari(str, moves, stackp <= depth);
    const bool has_safe_atari = add_ataris(str, libs, moves);
    // What looks like a seki is none if the attacker's string can capture its way to more liberties.
    for (Point link : neighbor_strings_with_libs(str, 2)) {
        if (is_liberty_of_string(libs[0], link) && is_liberty_of_string(libs[1], link))
            break_chain(link, moves);
    }
    propose_edge(str, libs, moves, node.other);
    if (node.try_attacks()) return node.conclude_attack();

    if (stackp <= backfill_depth) {
        special_attack2(str, libs, moves);
        special_attack3(str, libs, moves);
        special_attack4(str, libs, moves);
        if (node.try_attacks()) return node.conclude_attack();
    }

    find_cap(libs, moves);
    if (node.try_attacks()) return node.conclude_attack();

    if (level >= SUPERSTRING_LEVEL && stackp <= backfill_depth &&
        (stackp <= superstring_depth || !has_safe_atari)) {
        superstring_attack_moves(str, stackp <= backfill2_depth ? 3 : 2, moves);
        node.try_attacks();
    }
    return node.conclude_attack();
}

reading_result attack3(Point str, Point preferred) {
    ReadingNode node("attack3", str, preferred);
    reading_move_list& moves = node.moves;
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 3, str);
    CHECK_AT(stackp <= depth, str);

    repair_wall(str, moves);
    add_squeezes(str, libs, moves);
    if (node.try_attacks()) return node.conclude_attack();

    if (stackp <= backfill_depth) find_cap(libs, moves);
    if (stackp <= fourlib_depth) draw_back(str, moves);
    if (node.try_attacks() || stackp > backfill2_depth) return node.conclude_attack();

    save_weak_links(str, moves);
    if (node.try_attacks() || level < SUPERSTRING_LEVEL) return node.conclude_attack();

    superstring_attack_moves(str, 3, moves);
    node.try_attacks();
    return node.conclude_attack();
}

reading_result attack4(Point str, Point preferred) {
    ReadingNode node("attack4", str, preferred);
    if (stackp > depth) return node.fail("stackp > depth");
    reading_move_list& moves = node.moves;
    const auto libs = findlib(str);
    CHECK_AT(libs.size() == 4, str);

    repair_wall(str, moves);
    for (reading_candidate& repair : moves.untried()) repair.score += SOUND_WALL_BONUS;
    add_squeezes(str, libs, moves);
    if (node.try_attacks() || stackp > backfill_depth) return node.conclude_attack();

    find_cap(libs, moves);
    node.try_attacks();
    return node.conclude_attack();
}

}  // namespace zorvik
