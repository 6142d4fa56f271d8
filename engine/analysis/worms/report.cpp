/*
 * Prints the record of one worm in readable form on standard error and changes nothing.
 * `worm_report_at_vertex` turns a vertex into a row and column and hands them to `worm_report`,
 * which prints the four move lists through `report_moves`.
 */
#include "engine/analysis/worms.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/vertex.h"

namespace zorvik {
namespace {

void report_moves(const char* kind, const TacticalPoints& points, const TacticalCodes& codes) {
    // The first slot tells whether the list is empty, as a list is filled from the front.
    if (codes[0] == FAILS) {
        print_to_stderr("no %s point, ", kind);
        return;
    }
    print_to_stderr("%s point(s):", kind);
    // The list ends at the first FAILS or when all slots are used. The index is tested first, so a
    // full list is not read past its end.
    for (int k = 0; k < MAX_TACTICAL_POINTS && codes[k] != FAILS; k++)
        print_to_stderr("%s %1m: %s", k > 0 ? "," : "", points[k], result_name(codes[k]));
    print_to_stderr("\n;");
}

const char* yes_or_no(bool truth) { return truth ? "YES" : "NO"; }

}  // namespace

void worm_report(int row, int col) {
    const Point pos = point_at(row, col);
    if (board[pos] == EMPTY) {
        print_to_stderr("There is no worm at %1m\n", pos);
        return;
    }
    // Any stone of the worm will do, since they hold the same record; the origin printed below may
    // therefore differ from `pos`.
    const worm_data& record = worm[pos];
    print_to_stderr("*** worm at %1m:\n", pos);
    print_to_stderr("color: %s; origin: %1m; size: %d; effective size: %f\n",
                    record.color == WHITE ? "White" : "Black", record.origin, record.size,
                    record.effective_size);
    print_to_stderr("liberties: %d order 2 liberties:%d order 3:%d order 4:%d\n", record.liberties,
                    record.liberties2, record.liberties3, record.liberties4);
    report_moves("attack", record.attack_points, record.attack_codes);
    report_moves("defense", record.defense_points, record.defense_codes);
    report_moves("attack threat", record.attack_threat_points, record.attack_threat_codes);
    report_moves("defense threat", record.defense_threat_points, record.defense_threat_codes);
    if (record.lunch != NO_MOVE) print_to_stderr("lunch at %1m\n", record.lunch);
    print_to_stderr("cutstone: %d, cutstone2: %d\n", record.cutstone, record.cutstone2);
    print_to_stderr("genus: %d, ", record.genus);
    print_to_stderr("inessential: %s, ", yes_or_no(record.inessential));
    print_to_stderr("invincible: %s, \n", yes_or_no(record.invincible));
    print_to_stderr("unconditional status %s\n", status_name(record.unconditional_status));
}

void worm_report_at_vertex(std::string_view vertex) {
    // Text that cannot be parsed as a point for the current board size prints nothing.
    if (const auto pos = parse_location(board_size, vertex)) worm_report(row_of(*pos), column_of(*pos));
}

}  // namespace zorvik
