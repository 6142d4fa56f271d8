/*
 * Collects candidate moves against the enemy strings around a string, choosing the kind of move by
 * how many liberties the enemy link has. Links in atari are captured, links with two liberties are
 * ataried or approached, and links with three or four are squeezed. The generators read the
 * current board and append to the caller's move list without playing anything out, so a candidate
 * is only a suggestion for the search to try. Depth limits compared with `stackp` switch the
 * costlier kinds off as the search goes deeper.
 */
#include "engine/reading/tactics/chain_breaking.h"

#include <bitset>

#include "engine/board/check.h"
#include "engine/board/ko.h"
#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "engine/reading/superstring.h"
#include "engine/reading/tactics/shapes.h"

namespace zorvik {
namespace {

constexpr int FORCING_BONUS = 1;
constexpr int LOW_PRIORITY = -2;
constexpr int LOWEST_PRIORITY = -3;

/// Whether the search is within `limit`, which trying harder stretches to the backfilling depth.
bool within(int limit, bool try_harder) {
    return stackp <= limit || (try_harder && stackp <= backfill_depth);
}

/// Whether `helper` has `goal` liberties after extending at `lib`; taking one from `link` counts as one more.
bool extension_keeps_up(Point helper, Point lib, Point link, int goal) {
    // With a goal of 2, an extension that has one liberty still passes if `lib` touches the link,
    // since 1 + 1 reaches the goal.
    return approx_liberty_count(lib, board[helper], goal) + point_touches_string(lib, link) >= goal;
}

void add_safe_captures(Point str, reading_move_list& moves, const char* message) {
    for (Point prey : neighbor_strings_with_libs(str, 1))
        add_unless_self_atari(moves, first_liberty(prey), board[str], message);
}

/// The atari on a string with two liberties, if it gains nothing by extending at the other one.
void add_atari_without_escape(Point prey, Point atari, Point escape, reading_move_list& moves,
                              const char* message) {
    // The count is taken before the atari is played, so it still includes `atari` itself. A prey
    // that would reach two liberties by extending is therefore left with one once the atari stone
    // stands there.
    if (gets_at_most(2, escape, board[prey]))
        add_unless_self_atari(moves, atari, OTHER_COLOR(board[prey]), message);
}

/// A link cannot be captured while it has stones in atari to take. Saves those, and says if there were any.
bool defend_secondary_chain1(Point link, reading_move_list& moves, int goal) {
    // These helpers belong to the side attacking the link, and the string being defended can be
    // one of them.
    const auto helpers = neighbor_strings_with_libs(link, 1);
    for (Point helper : helpers) {
        const Point lib = first_liberty(helper);
        if (extension_keeps_up(helper, lib, link, goal)) moves.add(lib, "defend_secondary_chain1-A");
        add_safe_captures(helper, moves, "defend_secondary_chain1-B");
    }
    // True means that helpers in atari exist, even if no move was found for them. break_chain2
    // then leaves out the strings with two liberties, because the atari is more urgent.
    return !helpers.empty();
}

/// Strengthens the strings with two liberties that are in a race with a link.
void defend_secondary_chain2(Point link, reading_move_list& moves, int goal) {
    for (Point helper : neighbor_strings_with_libs(link, 2)) {
        // Without a shared liberty the two strings are not racing, and strengthening the helper
        // would not bear on the link.
        if (!has_common_liberty(helper, link)) continue;
        for (Point lib : findlib(helper)) {
            if (extension_keeps_up(helper, lib, link, goal)) moves.add(lib, "defend_secondary_chain2-A");
        }
        add_safe_captures(helper, moves, "defend_secondary_chain2-B");
        // The link borders its own helper, so when it has two liberties it is among these prey as
        // well.
        for (Point prey : neighbor_strings_with_libs(helper, 2)) {
            const auto libs = findlib(prey);
            add_atari_without_escape(prey, libs[0], libs[1], moves, "defend_secondary_chain2-C");
            add_atari_without_escape(prey, libs[1], libs[0], moves, "defend_secondary_chain2-C");
        }
    }
}

// A second-line link is ataried from the side and driven down to the edge:
//
//     ? O ?
//     O X *
//     ? . .
//     -----
void drive_toward_edge(Point link, Point a, Point b, reading_move_list& moves) {
    if (!are_diagonal(a, b)) return;
    const auto [first, second] = other_corners(a, b);
    // The link's stone and an edge point must fill the two remaining corners of the square, which
    // places the link on the second line as drawn.
    if (!(is_stone_of(first, link) && is_edge_point(second)) &&
        !(is_stone_of(second, link) && is_edge_point(first)))
        return;

    const Color color = OTHER_COLOR(board[link]);
    // The atari goes on the liberty away from the edge, leaving the link only the one on it.
    // Diagonally in from a corner both liberties are edge points, so both ataris are proposed.
    if (is_edge_point(a)) add_unless_self_atari(moves, b, color, "break_chain2_efficient-C", FORCING_BONUS);
    if (is_edge_point(b)) add_unless_self_atari(moves, a, color, "break_chain2_efficient-C", FORCING_BONUS);
}

void break_chain2_efficient(Point str, Point link, reading_move_list& moves) {
    const auto hostages = neighbor_strings_with_libs(link, 1);
    // With two or more stones in atari around it, the link can answer an atari by capturing, and
    // saving one hostage leaves another to take.
    if (hostages.size() > 1) return;
    // A string with more than two liberties has time to rescue the hostage first, by capturing or
    // extending. With two or fewer it goes straight to the atari. The test also ensures that the
    // hostage is not `str` itself.
    if (hostages.size() == 1 && countlib(str) > 2) {
        break_chain(hostages[0], moves);
        add_unless_self_atari(moves, first_liberty(hostages[0]), board[str], "break_chain2_efficient-A");
        return;
    }

    const auto libs = findlib(link);
    CHECK_AT(libs.size() == 2, link);
    add_atari_without_escape(link, libs[1], libs[0], moves, "break_chain2_efficient-B");
    add_atari_without_escape(link, libs[0], libs[1], moves, "break_chain2_efficient-B");
    drive_toward_edge(link, libs[0], libs[1], moves);
}

/// Approach moves against a link with two liberties, both of which are self-atari for the other side.
void prepare_atari(Point link, const PointList& libs, reading_move_list& moves) {
    const Color other = board[link];
    const Color color = OTHER_COLOR(other);

    bool link_can_run = false;
    for (Point lib : libs) {
        const auto after_extending = approx_liberties(lib, other, 3);
        link_can_run |= after_extending.size() > 2;
        // Exactly two liberties after extending means that the link is nearly caught there, so
        // both of those points are worth occupying beforehand. Approaches added here stay in the
        // list even if the other liberty turns out to let the link run.
        if (after_extending.size() != 2) continue;
        for (Point approach : after_extending)
            add_unless_self_atari(moves, approach, color, "break_chain2-B");
    }
    if (link_can_run) return;

    for (Point lib : libs) {
        // The limit of 1 asks for just one point behind the liberty. A stone there must have three
        // liberties of its own to be a useful support for the later atari.
        const auto behind = approx_liberties(lib, color, 1);
        if (!behind.empty() && gets_at_least(3, behind[0], color)) moves.add(behind[0], "break_chain2-C");
    }
}

/// The liberties at which a link gains by extending.
PointList ways_to_run(Point link, const PointList& libs) {
    PointList ways;
    for (Point lib : libs) {
        // A way to run must yield a net gain: a link with three liberties needs four after
        // extending.
        if (gets_at_least(libs.size() + 1, lib, board[link])) ways.push_back(lib);
        // Callers distinguish only none, one and several, so the scan can stop at the second.
        if (ways.size() > 1) break;
    }
    return ways;
}

/// Moves against links with three or four liberties. A link with one way to run is blocked there, one with
/// none may be squeezed from any side, and one with two is out of reach.
void break_chain_links(std::span<const Point> links, reading_move_list& moves, bool try_harder,
                       const char* message) {
    if (links.empty()) return;

    PointList squeezes;
    for (Point link : links) {
        const auto libs = findlib(link);
        const PointList ways = ways_to_run(link, libs);
        if (ways.size() > 1) continue;
        if (ways.size() == 1) {
            // If two links share their only way to run, the first adds the block and the second
            // finds it already listed. A second link with three liberties is left at that, while
            // one with four goes on to have all its liberties squeezed.
            const bool is_new = squeezes.push_unique(ways[0]);
            // A block that serves against two links is worth following up against the stronger one.
            if (is_new || libs.size() == 3) continue;
        }
        for (Point lib : libs) {
            squeezes.push_unique(lib);
        }
        if (within(backfill2_depth, try_harder)) defend_secondary_chain1(link, moves, libs.size());
    }

    // One colour serves for the whole batch, so the links passed in must all belong to the same
    // side.
    const Color color = OTHER_COLOR(board[links[0]]);
    const bool allow_sacrifice = within(break_chain_depth, try_harder);
    for (Point squeeze : squeezes) {
        // Beyond the sacrifice depth, a squeezing stone must have at least two liberties of its
        // own.
        if (allow_sacrifice || gets_at_least(2, squeeze, color)) moves.add(squeeze, LOW_PRIORITY, message);
    }
}

}  // namespace

void break_chain(Point str, reading_move_list& moves) {
    for (Point link : neighbor_strings_with_libs(str, 1))
        moves.add(first_liberty(link), FORCING_BONUS, "break_chain");
}

void atari_escapes(Point str, reading_move_list& moves) {
    moves.add(first_liberty(str), "liberty");
    break_chain(str, moves);
}

void break_chain2_efficient_moves(Point str, reading_move_list& moves) {
    for (Point link : neighbor_strings_with_libs(str, 2)) break_chain2_efficient(str, link, moves);
}

void break_chain2(Point str, reading_move_list& moves, bool strict, bool try_harder) {
    const Color color = board[str];
    const Color other = OTHER_COLOR(color);
    for (Point link : neighbor_strings_with_libs(str, 2)) {
        // Deep in the search, a link that can capture something in reply is skipped to save
        // reading.
        if (stackp > backfill_depth && !neighbor_strings_with_libs(link, 1).empty()) continue;

        const auto libs = findlib(link);
        bool has_safe_atari = false;
        for (Point lib : libs) {
            const bool safe = !move_is_self_atari(lib, color);
            has_safe_atari |= safe;
            // An atari that is itself self-atari is still allowed as a ko capture. Outside strict
            // mode it may also be a sacrifice, provided the link gets no more than four liberties
            // by taking that point.
            if (safe || move_is_ko_capture(lib, color) || (!strict && gets_at_most(4, lib, other))) {
                moves.add(lib, "break_chain2-A");
            }
        }

        if (within(break_chain_depth, try_harder) && gets_at_most(3, libs[0], other) &&
            gets_at_most(3, libs[1], other)) {
            if (!defend_secondary_chain1(link, moves, 2)) defend_secondary_chain2(link, moves, 2);
        }
        // A ko capture or sacrifice does not count as a safe atari, so preparatory moves may be
        // added beside them. At greater depth this is kept to links that share a liberty with the
        // string.
        if (!has_safe_atari && (stackp <= backfill2_depth || has_common_liberty(str, link)))
            prepare_atari(link, libs, moves);
    }
}

void break_chain2_low_priority(Point str, reading_move_list& moves, bool try_harder) {
    const int first_new = moves.size();
    break_chain2(str, moves, stackp > backfill_depth, try_harder);
    // Starting at the old list size leaves the scores of earlier candidates alone. The new ones
    // have their scores replaced, not adjusted, so any bonus they were given is lost.
    for (reading_candidate& candidate : moves.from(first_new)) candidate.score = LOW_PRIORITY;
}

void break_chain3(Point str, reading_move_list& moves, bool try_harder) {
    break_chain_links(neighbor_strings_with_libs(str, 3), moves, try_harder, "break_chain3");
}

void break_chain4(Point str, reading_move_list& moves, bool try_harder) {
    break_chain_links(neighbor_strings_with_libs(str, 4), moves, try_harder, "break_chain4");
}

void superstring_break_chain(Point str, int liberty_cap, reading_move_list& moves) {
    // Gathered into one batch so that break_chain_links can notice when several of them run
    // through the same point.
    PointList three_liberty_links;
    for (Point link : superstring_proper_neighbors(str, liberty_cap)) {
        switch (countlib(link)) {
            case 1: moves.add(first_liberty(link), "superstring_break_chain"); break;
            case 2: break_chain2_efficient(str, link, moves); break;
            case 3: three_liberty_links.push_back(link); break;
            default: break;
        }
    }
    break_chain_links(three_liberty_links, moves, false, "superstring_break_chain-3");
}

void double_atari_chain2(Point str, reading_move_list& moves, bool try_harder) {
    std::bitset<BOARDSIZE> gives_atari;
    std::bitset<BOARDSIZE> proposed;
    const auto propose_if_atari = [&](Point lib, int bonus, const char* message) {
        if (!gives_atari[lib] || proposed[lib]) return;
        proposed[lib] = true;
        add_unless_self_atari(moves, lib, board[str], message, bonus);
    };

    for (Point link : neighbor_strings_with_libs(str, 2)) {
        for (Point lib : findlib(link)) {
            // The proposal must come before the marking, or each liberty would count as a double
            // atari on its own link. If one link has liberties p and q and the next q and r, only
            // q is proposed, when the second link is visited.
            propose_if_atari(lib, FORCING_BONUS, "double_atari_chain2-A");
            gives_atari[lib] = true;
        }
    }
    if (!try_harder || gives_atari.none()) return;
    for (Point link : neighbor_strings_with_libs(str, 3)) {
        // Liberties of these links are not marked, so a point still has to give atari to a link
        // with two liberties. Points proposed in the first pass are not repeated.
        for (Point lib : findlib(link)) propose_if_atari(lib, LOWEST_PRIORITY, "double_atari_chain2-B");
    }
}

}  // namespace zorvik
