/*
 * Turns the filed reasons of moves into lines of text, walking the board column by column and each
 * move's reasons in the order of its list. A reason is resolved to its targets through
 * move_reason_targets and then matched by kind against two tables of formats; one kind, whose
 * wording depends on the colour of the dragon, is handled apart from them. The reason store and
 * the worm and dragon records are only read.
 */
#include "engine/reasons/listing.h"

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/reasons/queries.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// A line about a move and its targets, if it has any.
struct reason_wording {
    // A kind should stand in one row of one table only, since print_reason goes through both
    // tables without stopping and prints a line for each match.
    reason_kind kind;
    const char* format;
};

/// These lines end with a remark on whether the worm could be saved.
constexpr reason_wording ATTACK_WORDINGS[] = {
    {REASON_ATTACK, "Move at %1m attacks %1m%s\n"},
    {REASON_ATTACK_GOOD_KO, "Move at %1m attacks %1m%s with good ko\n"},
    {REASON_ATTACK_BAD_KO, "Move at %1m attacks %1m%s with bad ko\n"},
};

// Each format takes the move first and then up to two targets. Kinds without a target name only
// the move, and the arguments left over go unused.
constexpr reason_wording WORDINGS[] = {
    {REASON_ATTACK_THREAT, "Move at %1m threatens to attack %1m\n"},
    {REASON_DEFEND, "Move at %1m defends %1m\n"},
    {REASON_DEFEND_GOOD_KO, "Move at %1m defends %1m with good ko\n"},
    {REASON_DEFEND_BAD_KO, "Move at %1m defends %1m with bad ko\n"},
    {REASON_DEFEND_THREAT, "Move at %1m threatens to defend %1m\n"},
    {REASON_CONNECT, "Move at %1m connects %1m and %1m\n"},
    {REASON_CUT, "Move at %1m cuts %1m and %1m\n"},
    {REASON_SEMEAI_WIN, "Move at %1m wins semeai for %1m\n"},
    {REASON_SEMEAI_THREAT, "Move at %1m threatens to win semeai for %1m\n"},
    {REASON_EXPAND_TERRITORY, "Move at %1m expands territory\n"},
    {REASON_EXPAND_MOYO, "Move at %1m expands moyo\n"},
    {REASON_INVASION, "Move at %1m is an invasion\n"},
    {REASON_OWL_ATTACK, "Move at %1m owl-attacks %1m\n"},
    {REASON_OWL_ATTACK_THREAT, "Move at %1m owl-threatens to attack %1m\n"},
    {REASON_OWL_ATTACK_GOOD_KO, "Move at %1m owl-attacks %1m with good ko\n"},
    {REASON_OWL_ATTACK_BAD_KO, "Move at %1m owl-attacks %1m with bad ko\n"},
    {REASON_OWL_DEFEND, "Move at %1m owl-defends %1m\n"},
    {REASON_OWL_DEFEND_THREAT, "Move at %1m owl-threatens to defend %1m\n"},
    {REASON_OWL_DEFEND_GOOD_KO, "Move at %1m owl-defends %1m with good ko\n"},
    {REASON_OWL_DEFEND_BAD_KO, "Move at %1m owl-defends %1m with bad ko\n"},
    {REASON_OWL_PREVENT_THREAT, "Move at %1m owl-prevents a threat to attack or defend %1m\n"},
    {REASON_STRATEGIC_ATTACK, "Move at %1m strategically attacks %1m\n"},
    {REASON_STRATEGIC_DEFEND, "Move at %1m strategically defends %1m\n"},
    {REASON_COMBINATION_ATTACK, "Move at %1m captures something\n"},
    {REASON_COMBINATION_DEFEND, "Move at %1m defends against combination attack\n"},
    {REASON_OWL_ATTACK_GAIN, "Move at %1m owl-attacks %1m (captures %1m)\n"},
    {REASON_OWL_DEFEND_LOSS, "Move at %1m owl-defends %1m (loses %1m)\n"},
    {REASON_ANTISUJI, "Move at %1m is an antisuji\n"},
    {REASON_ATTACK_EITHER, "Move at %1m either attacks %1m or attacks %1m\n"},
    {REASON_DEFEND_BOTH, "Move at %1m both defends %1m and defends %1m\n"},
};

/// A potential semeai move is only a question to the review, and has no line.
void print_reason(std::FILE* stream, Point pos, const move_reason& reason) {
    // For a pair kind `what` is an index and not a point, so it has to be resolved before it is
    // printed or used to look up a worm or a dragon.
    const auto [target1, target2] = move_reason_targets(reason);
    for (const auto& [kind, format] : ATTACK_WORDINGS) {
        if (kind != reason.type) continue;
        // The remark appears only if the first defense code is FAILS. A worm that a ko could save
        // has another code there, and the format gets an empty string.
        const char* remark = worm[target1].defense_codes[0] == FAILS ? " (defenseless)" : "";
        print_to_stream(stream, format, pos, target1, remark);
    }
    for (const auto& [kind, format] : WORDINGS) {
        if (kind == reason.type) print_to_stream(stream, format, pos, target1, target2);
    }
    // The wording turns on whose dragon it is: one of the side in move_reasons_color is defended
    // again, one of the other side attacked again. Here the dragon is named before the move, the
    // reverse of the tables, so the arguments are swapped too.
    if (reason.type == REASON_OWL_UNCERTAIN) {
        print_to_stream(stream,
                        dragon[target1].color == move_reasons_color
                            ? "%1m found alive but not certainly, %1m defends it again\n"
                            : "%1m found dead but not certainly, %1m attacks it again\n",
                        target1, pos);
    }
}

}  // namespace

// The count takes in whole lists, including potential semeai reasons, for which nothing is
// printed, so it can exceed the number of reason lines.
int list_move_reasons(std::FILE* stream, Point only) {
    // The heading goes to stderr whatever `stream` is, and appears even if no move has a reason.
    print_to_stderr("\nMove reasons:\n");
    int count = 0;
    for (Point pos : points_by_column()) {
        const move_candidate& candidate = candidate_moves[pos];
        if (candidate.reasons.empty() || (only != NO_MOVE && pos != only)) continue;

        for (const move_reason* reason : candidate.reasons) print_reason(stream, pos, *reason);
        count += candidate.reasons.size();
        // This line follows the reasons of the move and is not counted. An unsafe move without
        // reasons has been skipped above and gets no line.
        if (!candidate.move_safety) {
            print_to_stream(stream, "Move at %1m strategically or tactically unsafe\n", pos);
        }
    }
    return count;
}

// Row 0 is at the top of the board, so each column is walked from the last row upwards. On a 9 by
// 9 board the first entry is row 8 of column 0, which is A1, and the tenth is row 8 of column 1,
// which is B1.
PointList points_by_column() {
    PointList points;
    for (int column = 0; column < board_size; ++column) {
        for (int row = board_size - 1; row >= 0; --row) points.push_back(point_at(row, column));
    }
    return points;
}

}  // namespace zorvik
