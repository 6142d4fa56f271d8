/*
 * Answers questions about a move by searching the reasons in its candidate_moves entry, and
 * changes nothing. The tactical questions accept any stone of a worm and translate it to the
 * origin, whereas the owl and semeai questions pass the dragon on as given. Kinds that refer to a
 * pair table are turned back into points by move_reason_targets.
 */
#include "engine/reasons/queries.h"

#include "engine/board/check.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// Asks for the best outcome first, so the strongest reason on file counts: with both a good and a
// bad ko known, the result is KO_A. FAILS means only that no reason of the family has been filed.
result_code best_known_result(Point pos, const reason_family& family, Point target) {
    if (move_reason_known(pos, family.outright, target)) return WIN;
    if (move_reason_known(pos, family.good_ko, target)) return KO_A;
    if (move_reason_known(pos, family.bad_ko, target)) return KO_B;
    return FAILS;
}

// Each kind accepted here has the origin of a dragon as its target, because get_biggest_owl_target
// uses `what` directly as an index into dragon. The gain and loss kinds hold an index into
// either_pairs instead and would pick an unrelated dragon.
bool concerns_life_of_dragon(reason_kind kind) {
    return is_owl_reason(kind) || kind == REASON_OWL_ATTACK_THREAT || kind == REASON_OWL_DEFEND_THREAT ||
           kind == REASON_OWL_PREVENT_THREAT;
}

}  // namespace

result_code tactical_attack_code_of_move(Point pos, Point what) {
    CHECK_AT(IS_STONE(board[what]), what);
    return best_known_result(pos, TACTICAL_ATTACKS, worm[what].origin);
}

result_code tactical_defense_code_of_move(Point pos, Point what) {
    CHECK_AT(IS_STONE(board[what]), what);
    return best_known_result(pos, TACTICAL_DEFENSES, worm[what].origin);
}

bool tactical_reason_known(Point pos, Point what) {
    return tactical_attack_code_of_move(pos, what) != FAILS ||
           tactical_defense_code_of_move(pos, what) != FAILS;
}

result_code owl_attack_code_of_move(Point pos, Point dr) { return best_known_result(pos, OWL_ATTACKS, dr); }

result_code owl_defense_code_of_move(Point pos, Point dr) { return best_known_result(pos, OWL_DEFENSES, dr); }

bool owl_reason_known(Point pos, Point dr) {
    return owl_attack_code_of_move(pos, dr) != FAILS || owl_defense_code_of_move(pos, dr) != FAILS;
}

bool move_has_semeai_win(Point pos, Point dr) { return move_reason_known(pos, REASON_SEMEAI_WIN, dr); }

// Equal sizes mean that the dragon has no stones outside this worm, so a tactical reason for the
// worm speaks for the whole dragon.
bool single_worm_dragon_tactical_reason(Point pos, Point dr) {
    return dragon[dr].size == worm[dr].size && tactical_reason_known(pos, dr);
}

bool is_antisuji_move(Point pos) { return move_reason_known(pos, REASON_ANTISUJI); }

bool is_ignored_threat_target(Point move, Point target) {
    CHECK_AT(ON_BOARD1(move), move);
    CHECK_AT(ON_BOARD1(target), target);
    CHECK_AT(IS_STONE(worm[target].color), target);
    // The lookup goes by the origin, so the answer is the same for each stone of the worm.
    return candidate_moves[move].ignored_threat_targets.contains(worm[target].origin);
}

// Follows the order of the move's list and not the size of the worms, so a small `maximum` may
// leave out the biggest one.
PointList get_attack_threats(Point pos, int maximum) {
    PointList targets;
    for (const move_reason* reason : candidate_moves[pos].reasons) {
        if (reason->type == REASON_ATTACK_THREAT && targets.size() < maximum) targets.push_back(reason->what);
    }
    return targets;
}

Point get_biggest_owl_target(Point pos) {
    Point biggest = NO_MOVE;
    float biggest_size = 0;
    for (const move_reason* reason : candidate_moves[pos].reasons) {
        // The comparison is strict: with sizes 4, 7.5 and 7.5 the second dragon is kept, and a
        // dragon of size 0 is never chosen.
        if (concerns_life_of_dragon(reason->type) && dragon[reason->what].effective_size > biggest_size) {
            biggest = reason->what;
            biggest_size = dragon[biggest].effective_size;
        }
    }
    return biggest;
}

Point move_reason_target(const move_reason& reason) { return move_reason_targets(reason).what1; }

target_pair move_reason_targets(const move_reason& reason) {
    switch (reason.type) {
        case REASON_CONNECT:
        case REASON_CUT: return connection_pairs[reason.what];
        case REASON_OWL_ATTACK_GAIN:
        case REASON_OWL_DEFEND_LOSS:
        case REASON_ATTACK_EITHER: return either_pairs[reason.what];
        case REASON_DEFEND_BOTH: return all_pairs[reason.what];
        case REASON_POTENTIAL_SEMEAI_ATTACK:
        case REASON_POTENTIAL_SEMEAI_DEFENSE: return potential_semeai_pairs[reason.what];
        case REASON_COMBINATION_ATTACK:
        // Here `what` is a size: a capture of 5 stones must not be taken for the point numbered 5.
        case REASON_COMBINATION_DEFEND: return {NO_MOVE, NO_MOVE};
        default: return {reason.what, NO_MOVE};
    }
}

}  // namespace zorvik
