/*
 * Alternates between the two sides: do_atari_atari lists the threats at a node, read_threat plays
 * one of them and tries the defender's answers, and after an answer that can be played the search
 * calls do_atari_atari again. A line succeeds when aa_attack_next_to_move finds a target beside
 * the last threat open to direct attack. The size limit, forbidden moves and record of played
 * moves are members, shared by the whole recursion. Targets and their values come from
 * choose_combination_targets, which has to run before a search.
 */
#include "engine/life/combinations/search.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/combinations/targets.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

/// The size of a line in which a "threat" captured its target outright, which the analysis had called safe.
constexpr int CONTRADICTION = -1;

void print_marked(const PointMarks& marks) {
    for (Point pos : board_points()) {
        if (marks[pos] != 0) print_to_stderr("%o%1m ", pos);
    }
}

/// Whether `str` touches the stone at `move`, or the point where it was captured.
bool is_next_to(Point str, Point move) {
    // An empty point means that the threatening stone has itself been captured, so strings that
    // now have a liberty there count as its neighbours.
    if (board[move] == EMPTY) return is_liberty_of_string(move, str);
    return board[move] != board[str] && strings_are_neighbors(move, str);
}

combination traced(combination found) {
    debug_print(DEBUG_ATARI_ATARI, "%oreturn value:%d (%1m)\n", found.size, found.target);
    return found;
}

}  // namespace

// The root has no last threat, so the test for a direct attack is skipped there, and no goal
// restricts the patterns. Marks already in `played` are not cleared.
combination CombinationSearch::find(int min_size, PointMarks* played) {
    min_size_ = min_size;
    played_ = played;
    return do_atari_atari(NO_MOVE, nullptr);
}

combination CombinationSearch::do_atari_atari(Point last_threat, const PointMarks* goal) {
    if (debugging(DEBUG_ATARI_ATARI)) print_node(goal);

    if (last_threat != NO_MOVE) {
        if (const combination capture = aa_attack_next_to_move(last_threat)) {
            sgf_trace_comment("attack found");
            return capture;
        }
    }
    // Tested only after the direct attack, so a line that has reached the depth limit can still
    // end in a capture.
    if (stackp > aa_depth) return {};

    for (const aa_threat& threat : collect_aa_attack_moves(attacker_, min_size_, forbidden_, goal)) {
        const auto [size, answerable] = read_threat(threat, goal);
        // Ends the whole node with no combination. Let through, the negative size would count as a
        // success, since `combination` tests true for anything but 0.
        if (size == CONTRADICTION) break;
        if (size == 0) continue;

        if (!answerable) {
            trace_capture(threat.targets.front(), threat.move);
            sgf_trace_comment("attack found");
        }
        // The first threat that works is returned, without comparing it to later ones.
        return traced({size, threat.move, threat.targets.front()});
    }
    return {};
}

/// The end of a combination: the last exchange has left a target open to a direct attack.
combination CombinationSearch::aa_attack_next_to_move(Point last_threat) const {
    const UntracedScope untraced;
    const Color defender = OTHER_COLOR(attacker_);
    for (Point str : board_points()) {
        // Comparing with the origin lets each string be considered once, not once for each stone.
        if (board[str] != defender || string_origin(str) != str || !is_next_to(str, last_threat) ||
            !is_combination_target(str, min_size_)) {
            continue;
        }
        debug_print(DEBUG_ATARI_ATARI, "Considering attack of %1m. depth = %d.\n", str, depth);
        Point move = NO_MOVE;
        // A capture that depends on ko is accepted too, as only FAILS is turned down.
        if (attack(str, &move) == FAILS || forbidden_[move] != 0) continue;

        trace_capture(str, move);
        return traced({string_aa_value(str), move, str});
    }
    return {};
}

/// The defender may also give the threatened string up, so the size is at most its value.
CombinationSearch::threat_outcome CombinationSearch::read_threat(const aa_threat& threat,
                                                                 const PointMarks* goal) {
    const Point target = threat.targets.front();
    const TriedMove tried(threat.move, attacker_, "do_atari_atari-A", target);
    if (!tried) return {};

    mark_played(threat.move);
    if (countlib(threat.move) <= 2) {
        for (Point liberty : findlib(threat.move)) mark_played(liberty);
    }
    if (board[target] == EMPTY) {
        if (verbose_ || debugging(DEBUG_ATARI_ATARI))
            print_to_stderr("%oError condition found by atari_atari\n");
        return {CONTRADICTION};
    }

    // Starts at the target's full value and sinks to the worst follow-up. With a value of 8, an
    // answer that leaves a follow-up of 5 gives 5, one that leaves 12 changes nothing, and one
    // that leaves none gives 0.
    int size = string_aa_value(target);
    const PointList answers = aa_defend(threat.targets);
    for (Point answer : answers) {
        if (size == 0) break;
        // Marked before it is played, so an answer that turns out to be unplayable is recorded as
        // well. Such an answer does not lower the size.
        mark_played(answer);
        const TriedMove answered(answer, OTHER_COLOR(attacker_), "do_atari_atari-B", target);
        if (!answered) continue;

        const DeeperReading deeper(2);
        const PointMarks wider_goal = aa_goal_near_move(goal, threat.move, attacker_);
        size = std::min(size, do_atari_atari(threat.move, &wider_goal).size);
    }
    return {size, !answers.empty()};
}

void CombinationSearch::mark_played(Point pos) {
    if (played_ != nullptr) (*played_)[pos] = 1;
}

void CombinationSearch::print_node(const PointMarks* goal) const {
    print_to_stderr("%odo_atari_atari: ");
    dump_stack();
    print_to_stderr("%oforbidden moves: ");
    print_marked(forbidden_);
    print_to_stderr("\n");
    print_to_stderr("%ogoal: ");
    if (goal != nullptr) {
        print_marked(*goal);
    } else {
        print_to_stderr("none");
    }
    print_to_stderr("\n");
}

void CombinationSearch::trace_capture(Point target, Point move) const {
    if (!verbose_ && !debugging(DEBUG_ATARI_ATARI)) return;
    print_to_stderr("%oThe worm %1m can be attacked at %1m after ", target, move);
    dump_stack();
}

}  // namespace zorvik
