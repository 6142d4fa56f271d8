/*
 * Analyses the position in stages and remembers which are done. examine_position() runs what the
 * wanted stage still lacks; a stage is repeated once the position or komi changes or
 * engine_reset() empties the cache. The score functions read the bounds left by STAGE_DRAGONS, and
 * collect_move_reasons() likewise works on stored results, so the examination has to come first.
 */
#include "engine/movegen/examine.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/analysis/dragons.h"
#include "engine/analysis/dragons/health.h"
#include "engine/analysis/dragons/reports.h"
#include "engine/analysis/dragons/safe_stones.h"
#include "engine/analysis/influence.h"
#include "engine/analysis/worms.h"
#include "engine/board/game.h"
#include "engine/board/hash.h"
#include "engine/board/random.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/break_in.h"
#include "engine/life/dragon_influence.h"
#include "engine/life/owl.h"
#include "engine/life/semeai.h"
#include "engine/reading/depths.h"
#include "engine/reading/persistent_cache.h"
#include "engine/reading/timers.h"
#include "engine/reading/transposition_table.h"
#include "engine/reasons/store.h"
#include "port/streams.h"

namespace zorvik {
namespace {

constexpr int WORM_TIMER = 2;

/// What the result of a stage depends on. Komi is part of the score bounds.
struct analysis_stamp {
    int position_serial;
    float komi;

    bool operator==(const analysis_stamp&) const = default;
};

/// For each stage, the position for which it ran last.
std::array<std::optional<analysis_stamp>, STAGE_WEAKNESS + 1> examine_stage_cache;

/// Notes that `stage` is done for this position, and tells whether it was still to do.
bool claim_stage(examine_stage stage) {
    const analysis_stamp now = {position_serial, komi};
    // Marks the stage before the work is done, so a caller that gets true has to do it at once. A
    // second call for the same position returns false; after komi goes from 5.5 to 6.5 it returns
    // true again.
    return std::exchange(examine_stage_cache[stage], now) != now;
}

/// The score when the critical dragons of `favored` live and those of its opponent die.
float score_favoring(Color favored) {
    const influence_sources sources = dragon_safe_stones_and_strength(favored);
    // Overwrites move_influence, so after both bounds are made it holds the one that favors Black.
    compute_influence(EMPTY, sources.safe, &sources.strength, move_influence, NO_MOVE,
                      "White territory estimate");
    return influence_score(move_influence);
}

std::string lead_text(float score) { return engine_text("%s %f", score > 0 ? "W " : "B ", std::abs(score)); }

void estimate_score_bounds() {
    score_upper_bound = score_favoring(WHITE);
    score_lower_bound = score_favoring(BLACK);

    if (trace_level == 0 && !show_score) return;
    if (score_lower_bound == score_upper_bound) {
        print_to_stderr("Score estimate: %s\n", lead_text(score_lower_bound));
    } else {
        print_to_stderr("Score estimate: %s to %s\n", lead_text(score_lower_bound),
                        lead_text(score_upper_bound));
    }
    std::fflush(stderr);
}

/// The stages up to STAGE_DRAGONS. They do most of the reading, which an ordinary trace does not want to see.
void examine_worms_and_dragons(examine_stage stage) {
    // Level 1 becomes 0 and 2 becomes 1; 0 and 3 upwards stay. The score estimate is printed under
    // this lowered level, so at level 1 it needs show_score.
    const ScopedValue quieter(trace_level,
                              trace_level == 1 || trace_level == 2 ? trace_level - 1 : trace_level);

    if (claim_stage(STAGE_WORMS)) {
        start_timer(WORM_TIMER);
        make_worms();
        report_elapsed_time(WORM_TIMER, "  make worms");
    }
    // The test of `stage` comes first: claiming a stage that is not wanted would mark it done
    // without running it.
    if (stage >= STAGE_INITIAL_INFLUENCE && claim_stage(STAGE_INITIAL_INFLUENCE)) compute_initial_influence();
    if (stage == STAGE_DRAGONS_NO_OWL && claim_stage(STAGE_DRAGONS_NO_OWL)) {
        make_dragons(/*stop_before_owl=*/true);
    }
    if (stage >= STAGE_DRAGONS && claim_stage(STAGE_DRAGONS)) {
        make_dragons(/*stop_before_owl=*/false);
        estimate_score_bounds();
        // The full dragons include the version without owl. Unclaimed, a later request for that
        // one would build it over them.
        claim_stage(STAGE_DRAGONS_NO_OWL);
    }
}

}  // namespace

void engine_reset() {
    reseed_with_stored_seed();
    tt_clear();
    position_hash = hash_recalc(board, ko_point);
    examine_stage_cache.fill(std::nullopt);
    reset_move_reasons();
    clear_break_in_list();
    set_depths_for_level(level);
}

void examine_position(examine_stage stage) {
    purge_all_persistent_caches();
    examine_worms_and_dragons(stage);
    if (stage >= STAGE_DRAGON_INFLUENCE && claim_stage(STAGE_DRAGON_INFLUENCE)) compute_dragon_influence();
    if (stage >= STAGE_WEAKNESS && claim_stage(STAGE_WEAKNESS)) compute_dragon_weaknesses();
    // STAGE_FULL is not claimed, so the dragons are shown again at each such call.
    if (stage == STAGE_FULL && print_worms) show_dragons();
    CHECK(test_gray_border() < 0);
}

// Stages run here count as done, so a later examine_position() does not repeat them with traces.
void silent_examine_position(examine_stage stage) {
    const ScopedValue no_traces(trace_level, 0);
    const ScopedValue no_debugging(debug_flags, 0);
    const ScopedValue no_maps(moyo_print_flags, 0);
    const UntracedScope untraced;
    examine_position(stage);
}

void collect_move_reasons(Color color) {
    const QuieterScope quieter;
    add_worm_move_reasons(color);
    semeai_move_reasons(color);
    owl_move_reasons(color);
    break_in_move_reasons(color);
}

// The bounds count for White. With 2 and 10, White's pessimistic score is 2 and Black's -10; the
// optimistic ones are 10 and -2, the means 6 and -6.
float pessimistic_score(Color color) { return color == WHITE ? score_lower_bound : -score_upper_bound; }

float optimistic_score(Color color) { return color == WHITE ? score_upper_bound : -score_lower_bound; }

float mean_score(Color color) { return (pessimistic_score(color) + optimistic_score(color)) / 2; }

void print_score_estimate(std::FILE* stream) {
    silent_examine_position(STAGE_DRAGONS);
    print_result(stream, mean_score(WHITE));
}

void print_result(std::FILE* stream, float score) {
    if (score == 0) {
        stream_fputs("Result: jigo   ", stream);
    } else {
        // A score of -3.5 gives B+3.5.
        stream_fprintf(stream, "Result: %c+%.1f   ", score > 0 ? 'W' : 'B', std::abs(score));
    }
}

}  // namespace zorvik
