#include "engine/life/combinations/targets.h"

#include <algorithm>

#include "engine/analysis/influence.h"
#include "engine/analysis/worms.h"
#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl.h"
#include "engine/records/dragon_data.h"

namespace zorvik {
namespace {

/// ALIVE on the targets; UNKNOWN wherever the defender had no stone.
PointMap<status_code> aa_status;

/// The value of each target, at its origin.
PointMap<int> aa_values;

status_code status_by_analysis(Point str) {
    if (dragon[str].status == DEAD || dragon[str].status == CRITICAL) return dragon[str].status;
    if (worm[str].attack_codes[0] == FAILS) return ALIVE;
    return worm[str].defense_codes[0] != FAILS ? CRITICAL : DEAD;
}

/// A string that can be put in atari, but whose capture would not give the attacker a living group.
bool is_insubstantial(Point str, Color attacker) {
    return countlib(str) == 2 &&
           std::ranges::any_of(findlib(str), [=](Point pos) { return !move_is_self_atari(pos, attacker); }) &&
           !owl_substantial(str);
}

void print_aa_status(Color color) {
    print_to_stderr("compute_aa_status() for %C\naa_status: (ALIVE worms not listed)\n", color);
    for (Point str : worm_origins()) {
        const status_code status = aa_status[str];
        if (board[str] == color || status == ALIVE) continue;
        print_to_stderr("%1M: %s\n", str,
                        status == DEAD       ? "DEAD"
                        : status == CRITICAL ? "CRITICAL"
                                             : "INSUBSTANTIAL");
    }
}

void compute_aa_status(Color color, const PointMarks* safe_stones) {
    const UntracedScope untraced;
    const QuieterScope quieter;

    aa_status.fill(UNKNOWN);
    for (Point pos : board_points()) {
        if (board[pos] != OTHER_COLOR(color)) continue;
        if (safe_stones == nullptr) {
            aa_status[pos] = status_by_analysis(pos);
        } else {
            aa_status[pos] = (*safe_stones)[pos] != 0 ? ALIVE : DEAD;
        }
    }
    for (Point str : worm_origins()) {
        if (aa_status[str] != ALIVE || !is_insubstantial(str, color)) continue;
        for (Point stone : stones_of(str)) aa_status[stone] = INSUBSTANTIAL;
    }
    if (debugging(DEBUG_ATARI_ATARI)) print_aa_status(color);
}

/// Two points for each stone, and one for each point of its owner's moyo within two steps.
int capture_value(Point str) {
    const auto is_moyo = [owner = board[str]](Point pos) {
        return moyo_owner(initial_black_influence, pos) == owner ||
               moyo_owner(initial_white_influence, pos) == owner;
    };
    PointList moyo;
    for (Point liberty : findlib(str)) {
        if (is_moyo(liberty)) moyo.push_unique(liberty);
        for (Point pos : neighbors(liberty)) {
            if (board[pos] == EMPTY && is_moyo(pos)) moyo.push_unique(pos);
        }
    }
    return 2 * countstones(str) + moyo.size();
}

void compute_aa_values() {
    aa_values.fill(0);
    for (Point str : worm_origins()) {
        if (aa_status[str] != ALIVE) continue;
        aa_values[str] = capture_value(str);
        debug_print(DEBUG_ATARI_ATARI, "aa_value for %1m = %d\n", str, aa_values[str]);
    }
}

/// A stone played during the reading takes the status of the string that it has joined.
status_code string_aa_status(Point str) {
    if (aa_status[str] != UNKNOWN) return aa_status[str];
    for (Point stone : stones_of(str)) {
        if (aa_status[stone] != UNKNOWN) return aa_status[stone];
    }
    return UNKNOWN;
}

}  // namespace

void choose_combination_targets(Color color, const PointMarks* safe_stones) {
    compute_aa_status(color, safe_stones);
    compute_aa_values();
}

int string_aa_value(Point str) {
    int value = 0;
    for (Point stone : stones_of(str)) value += aa_values[stone];
    return value;
}

bool is_combination_target(Point str, int min_size) {
    return string_aa_status(str) == ALIVE && (min_size <= 0 || string_aa_value(str) >= min_size);
}

}  // namespace zorvik
