/*
 * Reads out moves that were proposed for other reasons, together with the vital points of eye
 * spaces, and files those that prove to kill or save a dragon or to win a capturing race. Most
 * candidates go through `upgrade`, which filters them and picks attack or defence by the dragon's
 * colour; owl moves of neighbouring dragons reach the same filing functions directly. Large-scale
 * attacks and semeai moves have their own tests and acceptance rules. Owl statuses, the best known
 * result codes and the first move reasons must be in place before any of this runs, and findings
 * are added to the same reason lists.
 */
#include "engine/movegen/review/owl_upgrades.h"

#include <algorithm>
#include <cstdlib>

#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/board/check.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl.h"
#include "engine/life/semeai.h"
#include "engine/reading/depths.h"
#include "engine/reading/move_tests.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/queries.h"
#include "engine/records/dragon_data.h"
#include "engine/records/eye_data.h"

namespace zorvik {
namespace {

// ---- One move, one dragon ----

/// Files the move as an owl attack if it is a new one and as good as the best known. Returns its result
/// then, otherwise FAILS.
result_code file_owl_attack(Point move, Point dr) {
    // `dr` may be any stone of the dragon, such as the target of a tactical reason, so the lookup
    // goes through the origin. A move already filed is not read again.
    if (owl_attack_code_of_move(move, dragon[dr].origin) != FAILS) return FAILS;
    const QuieterScope quiet;
    Point kworm = NO_MOVE;
    const result_code code = owl_does_attack(move, dr, &kworm);
    // A move that does worse than the best known one is dropped: if a clean kill is known, an
    // attack that only gets a ko is not filed.
    if (code < dragon2_of(dr).owl_attack_code) return FAILS;
    add_owl_attack_move(move, dr, kworm, code);
    return code;
}

/// The same for an owl defence.
result_code file_owl_defense(Point move, Point dr) {
    if (owl_defense_code_of_move(move, dragon[dr].origin) != FAILS) return FAILS;
    const QuieterScope quiet;
    Point kworm = NO_MOVE;
    const result_code code = owl_does_defend(move, dr, &kworm);
    if (code < dragon2_of(dr).owl_defense_code) return FAILS;
    // With LOSS the dragon lives but `kworm` is given up, so the worm has to be filed along with
    // the move. Other results are filed with their code and no worm.
    if (code == LOSS) {
        add_loss_move(move, dr, kworm);
    } else {
        add_owl_defense_move(move, dr, code);
    }
    return code;
}

/// Tries the move as an attack on a critical dragon of the opponent, or as a defence of our own.
void upgrade(Color color, Point move, Point dr) {
    const dragon_details& details = dragon2_of(dr);
    // Only a CRITICAL dragon can still go either way, so a move matters to it. For any other
    // status, or an inessential dragon, the costly reading is skipped.
    if (details.safety == INESSENTIAL || details.owl_status != CRITICAL) return;
    if (board[move] != EMPTY || send_two_return_one(move, color)) return;

    if (board[dr] == color) {
        if (const result_code code = file_owl_defense(move, dr); code != FAILS) {
            trace("Move at %1m upgraded to owl defense for %1m (%s).\n", move, dr, result_name(code));
        }
    } else if (const result_code code = file_owl_attack(move, dr); code != FAILS) {
        trace("Move at %1m upgraded to owl attack on %1m (%s).\n", move, dr, result_name(code));
    }
}

// ---- Where to look ----

void upgrade_lesser_reasons(Color color) {
    trace("\nTrying to upgrade strategical attack and defense moves.\n");
    for (Point pos : board_points()) {
        for (const move_reason* reason : candidate_moves[pos].reasons) {
            try_owl_upgrade(color, pos, reason->type, reason->what);
        }
    }
}

void upgrade_vital_points(Color color, Point eye, Color owner) {
    // An eye space is handled once, at its origin; its other points return here.
    if (eyes_of(owner)[eye].origin != eye) return;
    const eye_vital_points& vital = vital_points_of(owner)[eye];
    // In our own eye space the points that defend it are tried, in the opponent's the points that
    // attack it. `upgrade` later makes the same choice from the colour of the dragon.
    const auto& moves = owner == color ? vital.defense_points : vital.attack_points;
    if (moves.empty()) return;

    const PointList dragons = find_eye_dragons(eye, eyes_of(owner), owner);
    if (dragons.empty()) return;
    // One dragon stands for the eye space: the first in the list, which is why an empty list must
    // return above.
    for (Point move : moves) upgrade(color, move, dragons[0]);
}

bool is_owl_move_for_neighbor(Point move, Point dr) {
    // Both owl attacks and owl defences qualify, since the test looks only at the reason being an
    // owl reason and at the dragon it concerns.
    return std::ranges::any_of(candidate_moves[move].reasons, [dr](const move_reason* reason) {
        return is_owl_reason(reason->type) && are_neighbor_dragons(reason->what, dr);
    });
}

/// Killing one dragon may save the next, or kill it too.
void try_owl_moves_of_neighbors(Color color, Point dr) {
    // The caller has made sure that `dr` is CRITICAL. An attack on an opposing dragon is read here
    // as a defence of our dragon beside it, or as an attack on another opposing dragon next to the
    // first.
    for (Point move : board_points()) {
        if (board[move] != EMPTY || !is_owl_move_for_neighbor(move, dr)) continue;

        if (board[dr] == color) {
            if (const result_code code = file_owl_defense(move, dr); code != FAILS) {
                trace("Move at %1m also owl defends %1m (%s).\n", move, dr, result_name(code));
            }
        } else if (const result_code code = file_owl_attack(move, dr); code != FAILS) {
            trace("Move at %1m also owl attacks %1m (%s).\n", move, dr, result_name(code));
        }
    }
}

// ---- Capturing races ----

bool is_potential_semeai(const move_reason* reason) {
    return reason->type == REASON_POTENTIAL_SEMEAI_ATTACK || reason->type == REASON_POTENTIAL_SEMEAI_DEFENSE;
}

void check_potential_semeai_move(Point move, Color color, const move_reason& reason) {
    // For these reasons `what` is an index into the table of pairs, not a point. The first dragon
    // of the pair is the one to be attacked or defended.
    const auto [dr1, dr2] = potential_semeai_pairs[reason.what];
    CHECK_AT(IS_STONE(board[dr1]), dr1);

    const bool attacking = reason.type == REASON_POTENTIAL_SEMEAI_ATTACK;
    const dragon_details& details = dragon2_of(dr1);
    const bool known_move_is_certain =
        attacking ? details.semeai_attack_certain : details.semeai_defense_certain;
    // The opponent's dragon goes first in both calls: it is `dr1` when we attack and `dr2` when we
    // defend our own `dr1`.
    const semeai_result reply = attacking ? owl_analyze_semeai_after_move(move, color, dr1, dr2)
                                          : owl_analyze_semeai_after_move(move, color, dr2, dr1);

    // The move works if the opponent's answer achieves nothing in either result. An uncertain
    // reading is accepted only while the known semeai move is uncertain too; if that one is
    // certain, the new move must be certain as well.
    if (reply.resulta == FAILS && reply.resultb == FAILS && (reply.certain || !known_move_is_certain)) {
        add_semeai_move(move, dr1);
        debug_print(DEBUG_SEMEAI, "Potential semeai move at %1m for dragon at %1m is real\n", move, dr1);
    } else {
        debug_print(DEBUG_MOVE_REASONS, "Potential semeai move at %1m for %1m discarded\n", move, dr1);
    }
}

// ---- Attacks from a distance ----

constexpr int MAX_LARGE_SCALE_DRAGON_SIZE = 6;

/// The owl nodes that a move is given, by its distance from the dragon.
constexpr std::array LARGE_SCALE_NODES = {350, 350, 150, 150};

/// The rows or the columns that a dragon spans.
struct extent {
    // Starting values beyond both ends make the first `include` set both: after row 4 alone,
    // `first` and `last` are 4.
    int first = MAX_BOARD;
    int last = -1;

    void include(int line) {
        first = std::min(first, line);
        last = std::max(last, line);
    }
    bool within(int line, int margin) const { return line >= first - margin && line <= last + margin; }
    // Measures to the nearer end from inside as well as outside: for rows 3 to 7, row 3 gives 0,
    // while rows 5 and 9 both give 2.
    int distance_from_ends(int line) const { return std::min(std::abs(line - first), std::abs(line - last)); }
};

void try_large_scale_attack(Point move, Point dr, int distance) {
    debug_print(DEBUG_LARGE_SCALE, "Trying large scale move %1m on %1m\n", move, dr);
    if (owl_attack_code_of_move(move, dr) != FAILS) return;

    const DeeperReading deeper;
    const QuieterScope quiet;
    // Taking the minimum means the table can lower the node limit but never raise it. `distance`
    // indexes the table directly, so it must stay below its size.
    const ScopedValue fewer_nodes(owl_node_limit, std::min(owl_node_limit, LARGE_SCALE_NODES[distance]));
    const auto nodes_before = get_owl_node_counter();

    Point kworm = NO_MOVE;
    const result_code code = owl_does_attack(move, dr, &kworm);
    // Stricter than `file_owl_attack`: a result that depends on ko is not filed.
    if (code == WIN) add_owl_attack_move(move, dr, kworm, WIN);
    debug_print(DEBUG_LARGE_SCALE,
                code == WIN ? "Move at %1m owl-attacks %1m on a large scale(%s).\n"
                            : "Move at %1m isn't a clean large scale attack on %1m (%s).\n",
                move, dr, result_name(code));
    debug_print(DEBUG_LARGE_SCALE, "  owl nodes used = %d, dist = %d\n",
                get_owl_node_counter() - nodes_before, distance);
}

/// Works outwards from the corners of the dragon's bounding box.
void attack_on_a_large_scale(Point dr) {
    extent rows;
    extent columns;
    for (Point pos : board_points()) {
        if (!is_same_dragon(dr, pos)) continue;
        rows.include(row_of(pos));
        columns.include(column_of(pos));
    }

    // The larger of the row and column distances places a point in exactly one ring, so it is
    // tried at most once per dragon. For rows 5 to 6 and columns 5 to 7, the point at row 4,
    // column 8 is in ring 1, and so is row 5, column 6 inside the box. Points beyond ring 3 are
    // not tried.
    for (int distance = 0; distance < std::ssize(LARGE_SCALE_NODES); ++distance) {
        for (Point pos : board_points()) {
            const int row = row_of(pos);
            const int column = column_of(pos);
            if (board[pos] == EMPTY && !candidate_moves[pos].reasons.empty() && rows.within(row, distance) &&
                columns.within(column, distance) &&
                std::max(rows.distance_from_ends(row), columns.distance_from_ends(column)) == distance) {
                try_large_scale_attack(pos, dr, distance);
            }
        }
    }
}

}  // namespace

void find_large_scale_owl_attack_moves(Color color) {
    debug_print(DEBUG_LARGE_SCALE, "\nTrying to find large scale attack moves.\n");
    PointList targets;
    for (Point dr : dragon_origins()) {
        // Either status being CRITICAL is enough. The size limit is applied afterwards, when the
        // targets are tried.
        if (board[dr] != color && (dragon[dr].status == CRITICAL || dragon2_of(dr).owl_status == CRITICAL)) {
            debug_print(DEBUG_LARGE_SCALE, "Small critical dragon found at %1m\n", dr);
            targets.push_back(dr);
        }
    }
    for (Point dr : targets) {
        if (dragon[dr].size <= MAX_LARGE_SCALE_DRAGON_SIZE) attack_on_a_large_scale(dr);
    }
}

void find_more_owl_attack_and_defense_moves(Color color) {
    // Comes before the search through neighbours, which works from filed owl reasons and so can
    // also use those found by the two passes before it.
    upgrade_lesser_reasons(color);

    trace("\nTrying vital eye moves as owl attacks.\n");
    for (Point eye : board_points()) {
        upgrade_vital_points(color, eye, color);
        upgrade_vital_points(color, eye, OTHER_COLOR(color));
    }

    for (Point dr : dragon_origins()) {
        if (dragon2_of(dr).owl_status == CRITICAL) try_owl_moves_of_neighbors(color, dr);
    }
}

void try_owl_upgrade(Color color, Point move, reason_kind kind, int target) {
    // For these kinds `target` is a point on the board, whereas for a connection it is an index
    // into `connection_pairs`. Reasons of other kinds are ignored.
    if (is_tactical_reason(kind) || kind == REASON_STRATEGIC_ATTACK || kind == REASON_STRATEGIC_DEFEND) {
        upgrade(color, move, target);
    } else if (kind == REASON_CONNECT) {
        const auto [w1, w2] = connection_pairs[target];
        upgrade(color, move, dragon[w1].origin);
        // If both worms already belong to one dragon, the first call has covered it.
        if (!is_same_dragon(w1, w2)) upgrade(color, move, dragon[w2].origin);
    }
}

void find_more_semeai_moves(Color color) {
    const QuieterScope quiet;
    for (Point pos : board_points()) {
        const auto& reasons = candidate_moves[pos].reasons;
        // `all_of` is also true for an empty list, so points without reasons are skipped along
        // with those that have nothing but potential semeai reasons.
        if (std::ranges::all_of(reasons, is_potential_semeai)) continue;
        for (const move_reason* reason : reasons) {
            if (is_potential_semeai(reason)) check_potential_semeai_move(pos, color, *reason);
        }
    }
}

}  // namespace zorvik
