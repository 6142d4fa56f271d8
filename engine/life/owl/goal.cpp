/*
 * Marks the stones that a life and death reading is about in `owl.goal`, with separate values for
 * those it began with and those linked on later. A query fills the marks from dragons or a single
 * worm and computes the boundary. After that, defending moves add stones and cutting moves take
 * whole pieces away. The marks are not cleared when stones are captured, so code that looks for
 * living goal stones has to test the board as well.
 */
#include "engine/life/owl/goal.h"

#include <algorithm>
#include <array>

#include "engine/analysis/colored_board.h"
#include "engine/board/check.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/sgf_trace.h"
#include "engine/board/strings.h"
#include "engine/life/owl/surroundings.h"
#include "engine/reading/connections.h"
#include "engine/reading/connections/distances.h"
#include "engine/reading/superstring.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// The goal becomes the stones of the colour at `pos` that pass the test.
template <typename Test>
void mark_goal(Point pos, owl_data& owl, Test belongs) {
    // The colour has to be set before the loop, which compares every point with it. It is read
    // from the current board, so a stone must stand at `pos`.
    owl.color = board[pos];
    owl.goal.fill(0);
    for (Point stone : board_points())
        if (board[stone] == owl.color && belongs(stone)) owl.goal[stone] = ORIGINAL_STONE;
}

// The stones are looked up on the board as it stands, so the move must already have been played.
// LINK_STRING takes precedence over the kind of call and keeps to the solid string.
PointList linked_stones(const owl_move& move, bool semeai_call) {
    const UntracedScope untraced;
    if (move.same_dragon == LINK_STRING) return list_string_stones(move.pos);
    return semeai_call ? superstring_stones(move.pos) : superstring_stones_with_captures(move.pos);
}

// ---- Splitting the goal ----

/// The cut strings, grouped by which of them still hang together.
using Components = FixedList<CutList, MAX_CUTS>;

// Negative, because 0 is the index of the first component.
constexpr int NO_COMPONENT = -1;

/// A string farther than this from every cut string belongs to no piece.
constexpr int COMPONENT_REACH = in_moves(3.01);

// Tests each pair of strings once and merges groups as links turn up. Connection thereby becomes
// transitive: two strings that can be cut from each other still share a component if a third holds
// on to both.
Components cut_string_components(const CutList& cuts) {
    std::array<int, MAX_CUTS> leader{};  // For each string, the first one that it is connected to.
    for (int k = 0; k < cuts.size(); ++k) {
        leader[k] = k;
        for (int j = 0; j < k; ++j) {
            // Only a successful cut keeps a pair apart; any other result counts as a connection.
            if (quick_disconnect(cuts[k], cuts[j]) == WIN) continue;
            const int kept = std::min(leader[j], leader[k]);
            const int merged = std::max(leader[j], leader[k]);
            // The whole group changes its leader, not just string k. Say 0 and 1 are cut from each
            // other, but 2 connects to both. Leaders 0, 1, 2 become 0, 1, 0 after the first link
            // and 0, 0, 0 after the second, which leaves one component.
            std::replace(leader.begin(), leader.begin() + k + 1, merged, kept);
        }
    }

    Components components;
    for (int first = 0; first < cuts.size(); ++first) {
        // The smaller index always wins a merge, so a group's leader is its first member. Each
        // group is thus opened once, and its members are found from there on.
        if (leader[first] != first) continue;
        CutList members;
        for (int k = first; k < cuts.size(); ++k)
            if (leader[k] == first) members.push_back(cuts[k]);
        components.push_back(members);
    }
    return components;
}

/// For each stone of the goal, the component that its string connects to most easily.
PointMarks nearest_components(const owl_data& owl, const Components& components) {
    PointMarks component_of;
    component_of.fill(NO_COMPONENT);
    PointMap<int> nearest;
    nearest.fill(UNREACHED);

    // Each component spreads its own distances over the board, and a string goes over to a later
    // component only if that one is strictly nearer. On a tie the earlier component keeps it.
    for (int k = 0; k < components.size(); ++k) {
        PointMarks area{};
        for (Point str : components[k]) mark_string_stones(str, area, 1);
        connection_data conn;
        start_distances_from_area(owl.color, area, NO_MOVE, COMPONENT_REACH, conn, true);
        compute_connection_distances(owl.color, conn);

        for (Point pos : board_points()) {
            // One look at the origin decides for the whole string, so a string is never divided
            // between components.
            if (!owl.has_goal_stone(pos) || string_origin(pos) != pos) continue;
            if (conn.distances[pos] >= nearest[pos]) continue;
            nearest[pos] = conn.distances[pos];
            mark_string_stones(pos, component_of, static_cast<signed char>(k));
        }
    }
    return component_of;
}

void print_component_marks(const PointMarks& component_of) {
    for (Point pos : board_points())
        if (component_of[pos] != NO_COMPONENT) print_to_stderr("%o%1m (%d)  ", pos, component_of[pos]);
    print_to_stderr("\n");
}

}  // namespace

// The goal must be marked before `move` can extend it, since the extension looks for goal stones
// among those linked. The escape values come last, when the goal has its full extent.
owl_data& owl_setup_goal(Point apos, Point bpos, Point move) {
    owl_data& owl = owl_stack_slot(true);
    owl_search_node_counter = 0;
    owl_goal_from_dragons(apos, bpos, owl);
    if (move != NO_MOVE) owl_extend_goal({.pos = move}, owl);
    owl_escape_value_map(owl);
    return owl;
}

void owl_goal_from_dragons(Point apos, Point bpos, owl_data& owl, const PointMap<Point>* dragon_map) {
    CHECK_AT(bpos == NO_MOVE || board[bpos] == board[apos], bpos);
    const auto together = [&](Point a, Point b) {
        return dragon_map ? (*dragon_map)[a] == (*dragon_map)[b] : dragon[a].origin == dragon[b].origin;
    };
    // Without a second dragon `bpos` is NO_MOVE, which must not be used as a board index; hence
    // the test in front of the second comparison.
    mark_goal(apos, owl, [&](Point stone) {
        return together(stone, apos) || (bpos != NO_MOVE && together(stone, bpos));
    });
    owl_compute_boundary(owl);
}

void owl_goal_from_worm(Point pos, owl_data& owl) {
    mark_goal(pos, owl, [&](Point stone) { return is_same_worm(stone, pos); });
    owl_compute_boundary(owl);
}

void owl_extend_goal(const owl_move& move, owl_data& owl, bool semeai_call) {
    const auto in_goal = [&](Point pos) { return owl.goal[pos] != 0; };
    const PointList stones = linked_stones(move, semeai_call);
    // Unless the link is unconditional, one linked stone must already be in the goal; otherwise
    // the move has nothing to do with it and the goal stays as it is.
    if (move.same_dragon != LINK_ALWAYS && std::ranges::none_of(stones, in_goal)) return;

    // Stones already in the goal keep their mark, so an ORIGINAL_STONE is not turned into an
    // ADDED_STONE. `owl_goal_origin` relies on that difference.
    for (Point stone : stones)
        if (!in_goal(stone)) owl.goal[stone] = ADDED_STONE;

    // A lunch that is as good as captured no longer divides the strings around it.
    if (!semeai_call && move.lunch != NO_MOVE && board[move.lunch] == OTHER_COLOR(owl.color))
        for (Point str : neighbor_strings(move.lunch))
            if (!in_goal(str)) mark_string_stones(str, owl.goal, ADDED_STONE);

    if (trace_level) print_area(owl.goal);
}

void owl_split_goal_at_cuts(owl_data& owl, const CutList& cuts) {
    const UntracedScope untraced;
    if (debugging(DEBUG_SPLIT_OWL)) {
        print_to_stderr("Called for this goal: ");
        print_area(owl.goal);
        print_to_stderr("At this position:\n");
        show_colored_board();
    }

    CutList standing;
    for (Point str : cuts) {
        // A string captured in the meantime has no stones left to connect, and would fail the
        // colour check.
        if (board[str] == EMPTY) continue;
        CHECK_AT(board[str] == owl.color, str);
        standing.push_back(str);
    }
    const Components components = cut_string_components(standing);
    // With no string standing, or all of them still linked, the goal is left untouched.
    if (components.size() < 2) return;

    const PointMarks component_of = nearest_components(owl, components);
    std::array<int, MAX_CUTS> stones{};
    for (Point pos : board_points())
        if (component_of[pos] != NO_COMPONENT) ++stones[component_of[pos]];
    // Size is counted in goal stones, not strings. On a tie the first component wins: counts of 4,
    // 7 and 7 give 1.
    const int biggest = static_cast<int>(std::ranges::max_element(stones) - stones.begin());

    // This also drops goal stones that no component reached, as their NO_COMPONENT differs from
    // `biggest`.
    for (Point pos : board_points())
        if (component_of[pos] != biggest) owl.goal[pos] = 0;

    if (debugging(DEBUG_SPLIT_OWL)) {
        print_to_stderr("Split dragon. Biggest component is %d (of %d).\n", biggest, components.size());
        show_colored_board();
        print_component_marks(component_of);
    }
}

Point owl_goal_origin(Point str, const owl_data& owl) {
    if (board[str] == owl.color) return str;
    // Added stones do not qualify, even if they are all that is left of the goal.
    for (Point pos : board_points())
        if (board[pos] == owl.color && owl.goal[pos] == ORIGINAL_STONE) return string_origin(pos);
    return NO_MOVE;
}

}  // namespace zorvik
