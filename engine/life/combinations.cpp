#include "engine/life/combinations.h"

#include <utility>

#include "engine/board/sgf_trace.h"
#include "engine/life/combinations/search.h"
#include "engine/life/combinations/targets.h"
#include "engine/reading/depths.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"
#include "engine/reasons/saved_stones.h"

namespace zorvik {
namespace {

/// The shortest combination is a threat and its answer, and then the capture.
constexpr int MIN_AA_DEPTH = 2;

constexpr int MAX_THREATS_OF_A_MOVE = 10;

// ---- Double threats ----

/// With `move` on the board, whether one of the two strings that it threatens must fall.
bool wins_either(Point move, Point a, Point b) {
    if (board[a] == EMPTY || board[b] == EMPTY) return attack(move) == FAILS;
    return defend_both(a, b) == FAILS;
}

void find_double_threats(Color color) {
    for (Point move : board_points()) {
        const PointList targets = get_attack_threats(move, MAX_THREATS_OF_A_MOVE);
        if (targets.size() < 2) continue;
        const TriedMove tried(move, color, "find_double_threats-A");
        if (!tried) continue;

        for (int first = 0; first < targets.size(); ++first) {
            for (int second = first + 1; second < targets.size(); ++second) {
                const Point a = targets[first];
                const Point b = targets[second];
                if (!wins_either(move, a, b)) continue;
                trace("Double threat at %1m, either %1m or %1m attacked.\n", move, a, b);
                add_either_move(move, a, b);
                remove_attack_threat_move(move, a);
                remove_attack_threat_move(move, b);
            }
        }
    }
}

// ---- Defences ----

/// Why `move` does not prevent every combination of this size; null if it does.
const char* flaw_of_defense(CombinationSearch& search, Point move, Color defender, int size) {
    const TriedMove tried(move, defender, "atari_atari");
    if (!tried) return "illegal";
    if (attack(move) != FAILS) return "unsafe";
    return search.find(size) ? "didn't work" : nullptr;
}

void keep_working_defenses(CombinationSearch& search, PointMarks& moves, Color defender, int size,
                           bool verbose) {
    for (Point pos : board_points()) {
        const char* flaw = moves[pos] != 0 ? flaw_of_defense(search, pos, defender, size) : nullptr;
        if (flaw == nullptr) continue;
        moves[pos] = 0;
        if (verbose) print_to_stderr("%1m deleted defense point, %s\n", pos, flaw);
    }
}

/// Whether the defender could reinforce the first target, or take the attacker's first point himself.
bool looks_preventable(const combination& found, Color defender) {
    const UntracedScope untraced;
    Point defense = NO_MOVE;
    return (find_defense(found.target, &defense) != FAILS && defense != NO_MOVE) ||
           safe_move(found.attack_point, defender) != FAILS;
}

// ---- The risk of a move ----

/// The size of the opponent's first combination after `move`. All the moves of those that are as large are
/// marked in `played`, and their first moves but the last stay forbidden.
int size_after_move(CombinationSearch& search, Point move, Color color, PointMarks& played) {
    const TriedMove tried = TriedMove::ko(move, color, nullptr);
    CHECK_AT(static_cast<bool>(tried), move);
    const DeeperReading deeper;

    combination found = search.find(0, &played);
    const int size = found.size;
    Point last_forbidden = NO_MOVE;
    while (found && found.size >= size && looks_preventable(found, color)) {
        last_forbidden = found.attack_point;
        search.forbid(last_forbidden);
        found = search.find(found.size, &played);
    }
    search.allow(last_forbidden);
    return last_forbidden != NO_MOVE ? size : 0;
}

/// Whether `move` would allow no combination of this size if `repair` were played first.
bool repairs(CombinationSearch& search, Point repair, Point move, Color color, int size) {
    const TriedMove prepared(repair, color, "atari_atari");
    const DeeperReading deeper;
    if (!prepared || attack(repair) != FAILS) return false;

    const TriedMove tried = TriedMove::ko(move, color, nullptr);
    const DeeperReading deeper_still;
    return tried && search.find(size).size < size;
}

}  // namespace

void combination_attack_search(Color color) {
    find_double_threats(color);

    const bool verbose = trace_level != 0;
    trace("\nlooking for combination attacks ...\n");
    const QuieterScope quieter;
    const auto report = [verbose](Color attacker, int size, Point move) {
        if (verbose)
            print_to_stderr("Combination attack for %C with size %d found at %1m\n", attacker, size, move);
    };

    Point move = NO_MOVE;
    if (const int size = atari_atari(color, &move, nullptr, verbose); size > 0) {
        report(color, size, move);
        add_combination_attack_move(move, size);
    }

    PointMarks defenses;
    if (const int size = atari_atari(OTHER_COLOR(color), &move, &defenses, verbose); size > 0) {
        report(OTHER_COLOR(color), size, move);
        for (Point pos : board_points()) {
            if (defenses[pos] == 0) continue;
            add_combination_defense_move(pos, size);
            if (verbose) print_to_stderr("- defense at %1m\n", pos);
        }
    }
}

int atari_atari(Color color, Point* attack_move, PointMarks* defense_moves, bool verbose) {
    set_if_wanted(attack_move, NO_MOVE);
    set_if_wanted(defense_moves, {});
    if (aa_depth < MIN_AA_DEPTH) return 0;

    choose_combination_targets(color);
    CombinationSearch search(color, verbose);

    // Each round must begin elsewhere and gain at least as much, so the last one to succeed is the largest.
    combination largest;
    PointMarks played{};
    while (const combination found = search.find(largest.size, &played)) {
        largest = found;
        set_if_wanted(defense_moves, std::exchange(played, {}));
        search.forbid(found.attack_point);
    }
    search.allow(largest.attack_point);

    set_if_wanted(attack_move, largest.attack_point);
    if (defense_moves != nullptr) {
        keep_working_defenses(search, *defense_moves, OTHER_COLOR(color), largest.size, verbose);
    }
    return largest.size;
}

int combination_risk_of_move(Color color, Point move, Point* defense_point, const PointMarks* safe_stones) {
    set_if_wanted(defense_point, NO_MOVE);
    if (aa_depth < MIN_AA_DEPTH) return 0;

    const Color other = OTHER_COLOR(color);
    CombinationSearch search(other, /*verbose=*/false);
    PointMarks played{};
    choose_combination_targets(other, safe_stones);
    const int after = size_after_move(search, move, color, played);
    if (after == 0) return 0;

    choose_combination_targets(other);
    const int before = search.find(0).size;
    if (before >= after) return 0;

    if (defense_point != nullptr) {
        choose_combination_targets(other, safe_stones);
        for (Point pos : board_points()) {
            if (played[pos] == 0 || pos == move || !repairs(search, pos, move, color, after)) continue;
            *defense_point = pos;
            break;
        }
    }
    return after - before;
}

bool aa_confirm_safety(Color color, Point move, Point* defense_point, int min_size,
                       const PointMarks& saved_dragons, const PointMarks& saved_worms) {
    const PointMarks safe_stones = mark_safe_stones(color, move, saved_dragons, saved_worms);
    const int risk = combination_risk_of_move(color, move, defense_point, &safe_stones);
    return risk == 0 || risk < min_size;
}

}  // namespace zorvik
