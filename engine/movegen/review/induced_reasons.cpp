/*
 * Extends the reasons filed for each point with reasons that follow from them. Capturing or saving
 * a worm may link or cut the strings around it and press weak dragons; a connection may reach a
 * third worm; killing a dragon relieves its neighbours. Links and cuts are confirmed by reading
 * with the move on the board, while strategic reasons rest on the recorded worm and dragon data.
 * Several results are also offered to `try_owl_upgrade`. New reasons join the list being walked,
 * so an induced connection is examined in its turn.
 */
#include "engine/movegen/review/induced_reasons.h"

#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/movegen/review/owl_upgrades.h"
#include "engine/reading/connections.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/store.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// A worm up to this size presses the groups around it only if it keeps two of them apart.
constexpr int SMALL_WORM = 3;

/// The squared length of a knight's move: one stone may protect two cutting points this far apart.
constexpr int NEARBY_CUT = 5;

// The link counts only if the opponent, moving first, can't break it once the stone is down. A
// move that can't be played gives false.
bool connected_after(Point pos, Color color, Point str1, Point str2, const char* label) {
    const TriedMove tried(pos, color, label);
    return tried && disconnect(str1, str2) == FAILS;
}

// The stone may itself capture one of the strings. Its point is then empty, which counts as a cut,
// and `string_connect` is asked only when both are still there.
bool cut_after(Point pos, Color color, Point str1, Point str2) {
    const TriedMove tried(pos, color, "induce_secondary_move_reasons");
    return tried && (board[str1] == EMPTY || board[str2] == EMPTY || string_connect(str1, str2) == FAILS);
}

// The connection reason is filed in any case, but the owl upgrade needs an index into the
// registered pairs and is left out when the two worm origins have none.
void file_connection(Point pos, Color color, Point str1, Point str2) {
    add_connection_move(pos, str1, str2);
    if (const std::optional<int> connection = find_connection(worm[str1].origin, worm[str2].origin)) {
        try_owl_upgrade(color, pos, REASON_CONNECT, *connection);
    }
}

/// What capturing or saving the worm at `ww` does to the links between the strings around it.
void induce_connections_and_cuts(Point pos, Color color, Point ww, const PointList& around) {
    // If the worm is ours the move saves it, otherwise the move captures it. Cuts are induced only
    // in the first case.
    const bool defending = board[ww] == color;
    for (int i = 0; i < around.size(); ++i) {
        // Starting at i + 1 takes each pair once: four strings give six pairs.
        for (int j = i + 1; j < around.size(); ++j) {
            const Point str1 = around[i];
            const Point str2 = around[j];
            if (board[str1] != board[str2]) continue;

            if (board[str1] == color) {
                // A link that already holds without the move earns no reason, so the opponent must
                // be able to cut now and no longer after the move.
                if (disconnect(str1, str2) != FAILS &&
                    connected_after(pos, color, str1, str2, "induce_secondary_move_reasons")) {
                    debug_print(DEBUG_MOVE_REASONS,
                                "Connection move at %1m induced for %1m/%1m due to %s of %1m\n", pos, str1,
                                str2, defending ? "defense" : "attack", ww);
                    file_connection(pos, color, str1, str2);
                }
            } else if (defending && string_connect(str1, str2) != FAILS &&
                       cut_after(pos, color, str1, str2)) {
                debug_print(DEBUG_MOVE_REASONS, "Cut move at %1m induced for %1m/%1m due to defense of %1m\n",
                            pos, str1, str2, ww);
                add_cut_move(pos, str1, str2);
            }
        }
    }
}

/// Saving the worm at `ww` keeps up the pressure on the weak dragons around it.
void induce_strategic_attacks(Point pos, Color color, Point ww, const PointList& around) {
    PointList enemies;
    int enemy_groups = 0;
    for (Point str : around) {
        const Point dr = dragon[str].origin;
        // Several strings can belong to one dragon, so the list holds origins without duplicates.
        if (board[dr] == color || dragon[dr].status == DEAD || enemies.contains(dr)) continue;
        enemies.push_back(dr);
        // Lone stones may be attacked but don't count as groups kept apart. A worm of two stones
        // between a dragon of four and a single stone finds one group and induces nothing; a worm
        // of four would go on.
        if (dragon[dr].size > 1) ++enemy_groups;
    }
    if (worm[ww].size <= SMALL_WORM && enemy_groups < 2) return;

    for (Point dr : enemies) {
        // Strong dragons get no reason, though they have counted towards the two groups above.
        if (!dragon_weak(dr)) continue;
        debug_print(DEBUG_MOVE_REASONS,
                    "Strategical attack move at %1m induced for %1m due to defense of %1m\n", pos, dr, ww);
        add_strategical_attack_move(pos, dr);
        try_owl_upgrade(color, pos, REASON_STRATEGIC_ATTACK, dr);
    }
}

void induce_from_tactics(Point pos, Color color, Point ww) {
    const bool defending = board[ww] == color;
    // A worm that can't be saved is as good as captured already, so taking it changes nothing
    // around it.
    if (worm[ww].defense_codes[0] == FAILS || dragon2_of(ww).safety == INESSENTIAL) return;
    // The flag is set by the safety examination, which the review must therefore run before this
    // pass. Captures are not held to it.
    if (defending && !candidate_moves[pos].move_safety) return;

    const PointList around = extended_neighbor_strings(ww, true);
    induce_connections_and_cuts(pos, color, ww, around);
    if (defending) induce_strategic_attacks(pos, color, ww, around);
}

/// A stone on one cutting point may protect another, and so bring in a third worm.
void induce_from_connection(Point pos, Color color, target_pair joined) {
    if (!is_cutting_point(pos, color)) return;

    const auto [w1, w2] = joined;
    for (Point cut : board_points()) {
        // A knight's move gives 1 + 4 = 5 and is near enough; two steps diagonally give 8 and are
        // not. The point `pos` itself passes with distance 0.
        if (board[cut] != EMPTY || !is_cutting_point(cut, color) || squared_distance(pos, cut) > NEARBY_CUT) {
            continue;
        }
        for (Point third : surrounding_points(cut)) {
            if (board[third] != color || is_same_worm(third, w1) || is_same_worm(third, w2)) continue;

            // The third worm is tested against each of the joined two separately, so one stone can
            // earn two more connections.
            for (Point ww : {w1, w2}) {
                if (!connected_after(pos, color, third, ww, "induce_secondary_move_reasons-B")) continue;
                file_connection(pos, color, third, ww);
                debug_print(DEBUG_MOVE_REASONS,
                            "Connection at %1m induced for %1m/%1m due to connection at %1m/%1m\n", pos,
                            third, ww, w1, w2);
            }
        }
    }
}

void induce_from_owl_attack(Point pos, Color color, Point killed) {
    for (Point dr : neighbor_dragons(killed)) {
        // Dragons whose origin worm can be captured, or which are in a semeai, get no strategic
        // defence from the kill.
        if (board[dr] != color || worm[dr].attack_codes[0] != FAILS || dragon2_of(dr).semeais != 0) continue;
        add_strategical_defense_move(pos, dr);
        try_owl_upgrade(color, pos, REASON_STRATEGIC_DEFEND, dr);
        debug_print(DEBUG_MOVE_REASONS, "Strategic defense at %1m induced for %1m due to owl attack on %1m\n",
                    pos, dr, killed);
    }
}

}  // namespace

void induce_secondary_move_reasons(Color color) {
    for (Point pos : board_points()) {
        // The list grows while it is walked, and what is induced may induce more.
        const auto& reasons = candidate_moves[pos].reasons;
        // The size is read anew on each round, so reasons appended to this point are reached as
        // well; an iterator could be invalidated by the growth.
        for (int k = 0; k < reasons.size(); ++k) {  // NOLINT(modernize-loop-convert)
            const move_reason& reason = *reasons[k];
            switch (reason.type) {
                case REASON_ATTACK:
                case REASON_DEFEND: induce_from_tactics(pos, color, reason.what); break;
                // Here `what` is an index into `connection_pairs`, whereas for the other cases it
                // is a point on the board.
                case REASON_CONNECT: induce_from_connection(pos, color, connection_pairs[reason.what]); break;
                case REASON_OWL_ATTACK: induce_from_owl_attack(pos, color, reason.what); break;
                default: break;
            }
        }
    }
}

}  // namespace zorvik
