/*
 * Supplies the moves for the combination search: threats by one side, answers by the other, and
 * the area in which to go on looking. Threats begin as fits of `aa_attackpat`; each is then tried
 * on the board and read before it enters the table, which is sorted at the end. Answers are found
 * by reading every threatened string that is still on the board and pooling the moves that help.
 * The goal area grows outwards from a move and marks opposing strings near it. All of this judges
 * the present board, so the moves of the line under study must already be played.
 */
#include "engine/life/combinations/moves.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/board/numeric.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/combinations/targets.h"
#include "engine/matchpat/match.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

// ---- Threats ----

/// Turns the fits of `aa_attackpat` into a table of threats.
class ThreatCollector {
public:
    ThreatCollector(ThreatTable& table, int min_size) : table_(table), min_size_(min_size) {}

    // A fit may touch several opposing strings, and each is judged on its own, so one move can
    // gather several targets from one pattern.
    void consider(const pattern_match& match) {
        if (!match.constraint_holds() || !match.helper_accepts()) return;
        for (const pattern_element& element : match.pattern->patn) {
            if (element.att == ELEMENT_OPPONENT) consider_target(match, string_origin(match.point(element)));
        }
    }

private:
    void consider_target(const pattern_match& match, Point target) {
        const Point move = match.move();
        // Pairs that are already in the table are dropped here, before the costly reading below.
        const aa_threat* listed = find(move);
        if (!is_combination_target(target, min_size_) ||
            (listed != nullptr && listed->targets.contains(target)))
            return;
        if (!match.pattern->has_class(CLASS_SACRIFICE) && is_pointless_self_atari(move, match.color, target))
            return;

        const result_code code = threat_after(move, match.color, target);
        if (code == FAILS) return;

        // Once the move is listed for some target it is a real threat anyway, so a conditional
        // pattern then counts like an ordinary one.
        const bool conditional = match.pattern->has_class(CLASS_CONDITIONAL_THREAT) && listed == nullptr;
        debug_print(DEBUG_ATARI_ATARI, "aa_attack pattern %s+%d%s found threat on %1m at %1m with code %d\n",
                    match.pattern->name, match.transformation, conditional ? " (conditional)" : "", target,
                    move, code);

        // A conditional threat on A alone only leaves A waiting here. If a conditional fit of the
        // same move then threatens B, both A and B are listed; if A merely turns up again, nothing
        // changes.
        Point& first_target = aa_conditional_threats_[move];
        if (!conditional) {
            add(move, target);
        } else if (first_target == NO_MOVE) {
            first_target = target;
        } else if (first_target != target) {
            add(move, first_target);
            add(move, target);
        }
    }

    /// A self-atari is a threat only as the throw-in of a snapback.
    static bool is_pointless_self_atari(Point move, Color color, Point target) {
        // The exception needs both a target with at most two liberties and a move that `safe_move`
        // does not reject.
        return move_is_self_atari(move, color) && (countlib(target) > 2 || safe_move(move, color) == FAILS);
    }

    static result_code threat_after(Point move, Color color, Point target) {
        const TriedMove tried(move, color, "attack_callback", target);
        if (!tried) return FAILS;
        // The move may have captured the target itself, which leaves no string to read and counts
        // as a full success.
        return board[target] == EMPTY ? WIN : attack(target);
    }

    aa_threat* find(Point move) {
        aa_threat* entry = std::ranges::find(table_, move, &aa_threat::move);
        return entry != table_.end() ? entry : nullptr;
    }

    void add(Point move, Point target) {
        // An entry is created together with its first target, so no entry is ever without one;
        // sorting relies on that. When the target list of a move is full, further targets are
        // dropped.
        if (aa_threat* entry = find(move); entry == nullptr) {
            table_.push_back({move, {target}});
        } else if (!entry->targets.full()) {
            entry->targets.push_unique(target);
        }
    }

    ThreatTable& table_;
    int min_size_;
    PointMap<Point> aa_conditional_threats_{};  ///< For each move, a target that waits for a second one.
};

void sort_aa_move_table(ThreatTable& table) {
    const auto is_larger = [](Point a, Point b) { return string_aa_value(a) > string_aa_value(b); };
    // Each move's own targets must be sorted first, because the moves are then compared by their
    // leading target. A move with targets worth 4 and 9 has to show the 9 to rank ahead of one
    // worth 6.
    for (aa_threat& threat : table) comb_sort(threat.targets, is_larger);
    comb_sort(table,
              [&](const aa_threat& a, const aa_threat& b) { return is_larger(a.targets[0], b.targets[0]); });
}

void print_threats(const ThreatTable& table) {
    print_to_stderr("Attack moves:");
    for (const auto& [move, targets] : table) {
        print_to_stderr("%o %1m(", move);
        for (Point target : targets) print_to_stderr("%o%s%1m", target == targets.front() ? "" : ",", target);
        print_to_stderr("%o)");
    }
    print_to_stderr("%o\n");
}

// ---- Answers ----

constexpr int MAX_EXTENSIONS = 4;
/// A counter-attack on a neighbour with more liberties is too slow.
constexpr int MAX_COUNTER_ATTACK_LIBERTIES = 3;

// Adds the moves that keep `str` on the board. Duplicates across several threatened strings are
// merged, since all calls share one list.
void add_defenses_of(Point str, PointList& defenses) {
    const Color color = board[str];
    const auto add_if_saving = [&](Point move, const char* label) {
        // A move that is already listed needs no second reading.
        if (defenses.contains(move)) return;
        const TriedMove tried(move, color, label, str);
        // Only a complete defence counts; a result that still leaves the attacker a ko is not
        // enough.
        if (tried && attack(str) == FAILS) defenses.push_back(move);
    };

    Point defense = NO_MOVE;
    // A string that cannot be saved contributes no moves at all, not even its liberties.
    if (find_defense(str, &defense) == FAILS) return;
    defenses.push_unique(defense);

    for (Point liberty : findlib(str, MAX_EXTENSIONS)) add_if_saving(liberty, "aa_defend-A");

    for (Point neighbor : neighbor_strings(str)) {
        // Capturing a neighbour outright is considered however many liberties it has; the limit
        // below applies only to moves that merely press it.
        if (Point capture = NO_MOVE; attack(neighbor, &capture) == WIN) defenses.push_unique(capture);
        if (countlib(neighbor) > MAX_COUNTER_ATTACK_LIBERTIES) continue;
        for (Point liberty : findlib(neighbor)) {
            if (!move_is_self_atari(liberty, color)) add_if_saving(liberty, "aa_defend-B");
        }
    }

    if (debugging(DEBUG_ATARI_ATARI)) {
        print_to_stderr("Defense moves for %1m:", str);
        for (Point move : defenses) print_to_stderr("%o %1m", move);
        print_to_stderr("%o\n");
    }
}

// ---- The goal ----

/// The move itself is at distance 1, an empty point one step further on.
constexpr int MAX_GOAL_DISTANCE = 5;
/// A string lies one step further off for each liberty that it has beyond these.
constexpr int WEAK_STRING_LIBERTIES = 3;

}  // namespace

ThreatTable collect_aa_attack_moves(Color color, int min_size, const PointMarks& forbidden,
                                    const PointMarks* goal) {
    const UntracedScope untraced;
    ThreatTable table;
    ThreatCollector collector(table, min_size);
    const auto aa_attack_callback = [&](const pattern_match& match) {
        // Forbidden moves are turned away before any constraint or reading is spent on them.
        if (forbidden[match.move()] == 0) collector.consider(match);
    };
    match_patterns(aa_attack_callback, color, aa_attackpat, goal);

    sort_aa_move_table(table);
    if (debugging(DEBUG_ATARI_ATARI)) print_threats(table);
    return table;
}

PointList aa_defend(const ThreatenedStrings& targets) {
    const UntracedScope untraced;
    PointList defenses;
    for (Point str : targets) {
        // A string that the threat has already captured is past defending.
        if (board[str] != EMPTY) add_defenses_of(str, defenses);
    }
    return defenses;
}

// Returns a copy of `goal`, or an empty map when there is none, to which opposing strings near
// `move` are added; marks that were there before stay.
PointMarks aa_goal_near_move(const PointMarks* goal, Point move, Color color) {
    const Color other = OTHER_COLOR(color);
    PointMarks new_goal = goal != nullptr ? *goal : PointMarks{};

    PointMap<int> distances{};
    PointList queue;
    const auto reach = [&](Point pos, int distance) {
        if (distance > MAX_GOAL_DISTANCE) return;
        // Distance 0 stands for a point not yet reached, which is why the move starts at 1. Each
        // point therefore enters the queue only once, and the loop must end.
        if (distances[pos] == 0) queue.push_back(pos);
        distances[pos] = std::max(distances[pos], distance);
    };

    reach(move, 1);
    while (!queue.empty()) {
        const Point* nearest = std::ranges::min_element(queue, {}, [&](Point pos) { return distances[pos]; });
        const Point pos = *nearest;
        const int distance = distances[pos];
        queue.erase_at(static_cast<int>(nearest - queue.begin()));

        if (board[pos] == other) new_goal[pos] = 1;
        for (Point next : neighbors(pos)) {
            // Stones of `color` are never entered, so they wall off the spread; only `move` itself
            // may be one, and it still has to reach its surroundings.
            if (board[next] == EMPTY && (board[pos] != color || pos == move)) {
                reach(next, distance + 1);
            } else if (board[next] == other && board[pos] != other) {
                // From a point at distance 2, a string with three liberties is also at 2 and one
                // with five at 4, while one with seven would be at 6 and is left out. All its
                // stones are reached together, so the spread can go on from its far side.
                const int remoteness = std::max(countlib(next) - WEAK_STRING_LIBERTIES, 0);
                for (Point stone : stones_of(next)) reach(stone, distance + remoteness);
            }
        }
    }
    return new_goal;
}

}  // namespace zorvik
