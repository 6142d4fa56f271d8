/*
 * Settles the value each move ends up with and keeps the ranking built from it.
 * `redistribute_points` writes the final values that `find_top_moves` reads, so it has to run
 * first. The two arrays of the list are parallel: whatever shifts in one shifts in the other, and
 * the places stay sorted by falling value.
 */
#include "engine/movegen/valuation/top_moves.h"

#include <algorithm>

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/reasons/store.h"

namespace zorvik {

void redistribute_points() {
    for (Point pos : board_points()) candidate_moves[pos].final_value = candidate_moves[pos].value;

    // Values are compared, not added: if moves worth 5 and 8 both hand on to one worth 6, it ends
    // with 8 and they with 0.
    for (Point from : board_points()) {
        const Point to = replacement_map[from];
        if (to == NO_MOVE) continue;

        trace("Redistributing points from %1m to %1m.\n", from, to);
        float& value = candidate_moves[from].final_value;
        if (candidate_moves[to].final_value < value) {
            trace("%1m is now valued %f.\n", to, value);
            candidate_moves[to].final_value = value;
        }
        trace("%1m is now valued 0.\n", from);
        value = 0;
    }
}

void record_top_move(Point pos, float value) {
    // With 9, 7, 5 listed, a new 7 pushes the 5 down and stops at the old 7, so it comes third.
    // From a full list the last entry drops out.
    for (int k = MAX_TOP_MOVES - 1; k >= 0 && value > best_move_values[k]; --k) {
        if (k + 1 < MAX_TOP_MOVES) {
            best_moves[k + 1] = best_moves[k];
            best_move_values[k + 1] = best_move_values[k];
        }
        best_moves[k] = pos;
        best_move_values[k] = value;
    }
    // Set even when the value is too low for the list.
    candidate_moves[pos].final_value = value;
}

void remove_top_move(Point pos) {
    int kept = 0;
    // `kept` never overtakes `k`, so no entry is overwritten before it has been read.
    for (int k = 0; k < MAX_TOP_MOVES; ++k) {
        if (best_moves[k] == pos) continue;
        best_moves[kept] = best_moves[k];
        best_move_values[kept] = best_move_values[k];
        ++kept;
    }
    std::fill(best_moves.begin() + kept, best_moves.end(), NO_MOVE);
    std::fill(best_move_values.begin() + kept, best_move_values.end(), 0.0F);
}

void clear_top_moves() {
    best_moves.fill(NO_MOVE);
    best_move_values.fill(0);
}

void find_top_moves() {
    clear_top_moves();
    for (Point pos : board_points()) {
        // The value 0 marks an unused place, so only positive values may enter.
        if (candidate_moves[pos].final_value > 0) record_top_move(pos, candidate_moves[pos].final_value);
    }

    if (trace_level > 0 || debugging(DEBUG_TOP_MOVES)) {
        print_to_stderr("\nTop moves:\n");
        for (int k = 0; k < MAX_TOP_MOVES && best_move_values[k] > 0; ++k) {
            print_to_stderr("%d. %1M %f\n", k + 1, best_moves[k], best_move_values[k]);
        }
    }
}

}  // namespace zorvik
