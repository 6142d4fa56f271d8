#include "engine/movegen/review.h"

#include "engine/board/ko.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/sgf_trace.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/review/induced_reasons.h"
#include "engine/movegen/review/more_tactics.h"
#include "engine/movegen/review/move_safety.h"
#include "engine/movegen/review/owl_upgrades.h"
#include "engine/movegen/valuation/ko_threats.h"
#include "engine/movegen/valuation/single_move.h"
#include "engine/movegen/valuation/top_moves.h"
#include "engine/reading/depths.h"
#include "engine/reading/timers.h"
#include "engine/reasons/listing.h"
#include "engine/reasons/store.h"

namespace zorvik {
namespace {

constexpr int REVIEW_TIMER = 2;

/// The lowest level at which the review does owl reading of its own.
constexpr int OWL_REVIEW_LEVEL = 6;

/// The position for which `move_reasons_color` was reviewed.
auto reviewed_serial = position_serial;

void end_phase(const char* label) { report_elapsed_time(REVIEW_TIMER, label, NO_MOVE, 1.0); }

void find_further_reasons(Color color) {
    find_more_attack_and_defense_moves(color);
    end_phase("  find_more_attack_and_defense_moves");

    if (level >= OWL_REVIEW_LEVEL) {
        if (large_scale_flag) {
            find_large_scale_owl_attack_moves(color);
            end_phase("  find_large_scale_owl_attack_moves");
        }
        find_more_owl_attack_and_defense_moves(color);
        end_phase("  find_more_owl_attack_and_defense_moves");
    }

    find_more_semeai_moves(color);
    end_phase("  find_more_semeai_moves");

    {
        // The safety of every proposed move takes more reading than an ordinary trace wants to see.
        const QuieterScope quieter;
        examine_move_safety(color);
        end_phase("  examine_move_safety");
    }

    induce_secondary_move_reasons(color);
    end_phase("  induce_secondary_move_reasons");
}

void value_moves(Color color, float pure_threat_value, float our_score, bool use_thrashing_dragon) {
    trace("\nMove valuation:\n");
    for (Point pos : points_by_column()) {
        move_candidate& candidate = candidate_moves[pos];
        candidate.value = value_single_move(pos, color, pure_threat_value, our_score, use_thrashing_dragon);
        if (candidate.value == 0) continue;

        if (is_playable_or_ko(pos, color)) {
            candidate.value += candidate.random_number * candidate.random_term_range();
        } else {
            candidate.value = 0;
            trace("Move at %1m wasn't legal.\n", pos);
        }
    }
}

void strike_out(Point pos) {
    remove_top_move(pos);
    candidate_moves[pos].value = 0;
    candidate_moves[pos].final_value = 0;
}

/// The allowed move of the highest final value. Suicides met on the way are struck out.
std::optional<valued_move> highest_valued_move(Color color, const PointMarks* allowed_moves) {
    valued_move best{NO_MOVE, 0};
    for (Point pos : board_points()) {
        const float value = candidate_moves[pos].final_value;
        if (value <= best.value || (allowed_moves && !(*allowed_moves)[pos])) continue;

        if (is_playable_or_ko(pos, color)) {
            best = {pos, value};
        } else {
            trace("Move at %1m would be suicide.\n", pos);
            strike_out(pos);
        }
    }
    return best.move == NO_MOVE ? std::nullopt : std::optional(best);
}

void replace_ko_capture_by_threats(valued_move capture, Color color) {
    trace("Move at %1m would be an illegal ko capture.\n", capture.move);
    reevaluate_ko_threats(capture.move, color, capture.value);
    redistribute_points();
    end_phase("  reevaluate_ko_threats");
    strike_out(capture.move);
    find_top_moves();
}

/// Takes what the move loses off its value. Returns whether there was anything. Reading never plays a
/// suicide, so one that the rules allow is taken as it is.
bool subtract_blunder(Point pos, Color color) {
    if (move_is_suicide(pos, color)) return false;
    const float loss = move_blunder_size(pos, color);
    if (loss <= 0) return false;

    trace("Move at %1m is a blunder, subtracting %f.\n", pos, loss);
    move_candidate& candidate = candidate_moves[pos];
    remove_top_move(pos);
    candidate.value -= loss;
    candidate.final_value -= loss;
    trace("Move at %1m is now valued %f.\n", pos, candidate.final_value);
    record_top_move(pos, candidate.final_value);
    return true;
}

}  // namespace

std::optional<valued_move> review_move_reasons(Color color, float pure_threat_value, float our_score,
                                               const PointMarks* allowed_moves, bool use_thrashing_dragon) {
    move_reasons_color = color;
    reviewed_serial = position_serial;
    start_timer(REVIEW_TIMER);

    find_further_reasons(color);
    if (print_worms || trace_level) list_move_reasons(stderr);

    value_moves(color, pure_threat_value, our_score, use_thrashing_dragon);
    end_phase("  value_moves");

    redistribute_points();
    find_top_moves();
    return select_best_move(color, allowed_moves);
}

// Reading out a blunder is too slow to do for every move, so it is done only for one that is about to win.
std::optional<valued_move> select_best_move(Color color, const PointMarks* allowed_moves) {
    PointMap<bool> known_blunder{};
    while (const std::optional<valued_move> best = highest_valued_move(color, allowed_moves)) {
        if (ko_retake_forbidden(best->move, color)) {
            replace_ko_capture_by_threats(*best, color);
        } else if (!known_blunder[best->move] && subtract_blunder(best->move, color)) {
            known_blunder[best->move] = true;
        } else {
            return best;
        }
    }
    return std::nullopt;
}

bool is_playable_or_ko(Point pos, Color color) {
    return board[pos] == EMPTY && (is_legal(pos, color) || ko_retake_forbidden(pos, color));
}

bool reasons_are_current(Color color) {
    return move_reasons_color == color && reviewed_serial == position_serial;
}

}  // namespace zorvik
