/*
 * Turns a request for matches into one scan for each pairing of match colour and anchor colour,
 * and hands it to the state machine or the plain matcher. Extents are fitted to the board first,
 * since the plain matcher tests them.
 */
#include "engine/matchpat/match.h"

#include "engine/matchpat/scan.h"

namespace zorvik {
namespace {

void run_scan(const pattern_scan& scan) {
    const Color color = scan.color;
    CHECK(color != 0);
    if (scan.database.dfa != nullptr) {
        scan_dfa(scan);
    } else {
        scan_plain(scan);
    }
}

// The extents depend on the board size, so they are worked out again only if it has changed since
// the database was last used. The initial -1 equals no board size, which makes the first call fit
// them.
void fit_to_board(pattern_database& database) {
    if (database.fitted_size == board_size) return;
    fix_pattern_extents(database.patterns);
    database.fitted_size = board_size;
}

}  // namespace

void match_patterns(PatternCallback callback, Color color, pattern_database& database,
                    const PointMarks* goal) {
    match_patterns_goal_anchor(callback, color, database, goal, false);
}

void match_patterns(PatternCallback callback, match_mode mode, pattern_database& database,
                    const PointMarks* goal) {
    fit_to_board(database);
    // The mode ties the anchor's colour to the match colour, so two scans cover both colours.
    for (const Color color : {WHITE, BLACK}) {
        run_scan(
            {callback, database, goal, false, color, mode == MATCH_AS_ANCHOR ? color : OTHER_COLOR(color)});
    }
}

void match_patterns_goal_anchor(PatternCallback callback, Color color, pattern_database& database,
                                const PointMarks* goal, bool anchor_in_goal) {
    fit_to_board(database);
    for (const Color anchor_color : {WHITE, BLACK}) {
        run_scan({callback, database, goal, anchor_in_goal, color, anchor_color});
    }
}

void pattern_profiling_init() {
    print_to_stderr("Warning, no support for pattern profiling in this binary.\n");
}

}  // namespace zorvik
