/*
 * Looks for a dame and returns one move that fills it or prepares the fill. Empty points are
 * sieved by two sets of claims, a cheap map made once for the board and a stricter test per point,
 * and must be contested in both. For each survivor the choice depends on whether a stone there is
 * safe, merely legal or illegal: the point itself, a backfilling move or a back-capture. The first
 * move found ends the scan. The worm and dragon records must describe the current board, with no
 * trial stones on it.
 */
#include "engine/movegen/sources/fill_liberty.h"

#include <algorithm>

#include "engine/board/liberties.h"
#include "engine/board/sgf_trace.h"
#include "engine/life/owl.h"
#include "engine/movegen/blunders.h"
#include "engine/movegen/sources/backfilling.h"
#include "engine/reading/sequences.h"
#include "engine/reading/tactics.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// ---- Which points are neutral ----

/// The colours that have a claim to a point, as bits.
using Claims = int;
constexpr Claims CONTESTED = WHITE | BLACK;

bool is_essential_stone(Point pos) {
    return IS_STONE(board[pos]) && !worm[pos].inessential && dragon2_of(pos).safety != INESSENTIAL;
}

/// A generous first guess: a stone claims what lies within a jump of it, and a doubtful one also gives its
/// liberties to the opponent.
PointMap<Claims> claims_from_afar() {
    PointMap<Claims> claims{};
    for (Point pos : board_points()) {
        if (!is_essential_stone(pos)) continue;
        const Color color = board[pos];
        if (dragon[pos].status != ALIVE) {
            for (Point neighbor : neighbors(pos)) claims[neighbor] |= OTHER_COLOR(color);
        }
        // This must follow the loop above: a dead White stone marks its neighbours for Black and
        // claims nothing itself, while a doubtful one goes on to claim points for White too.
        if (dragon[pos].status == DEAD) continue;
        for (Point near : surrounding_points(pos)) claims[near] |= color;
        for (Point step : DIRECTIONS) {
            // The far point is claimed only across an empty one, so a stone in between blocks the
            // jump. Marks may land on stones or the border, but fill_liberty reads the map at
            // empty points only.
            if (board[pos + step] == EMPTY) claims[pos + 2 * step] |= color;
        }
    }
    return claims;
}

bool has_non_dead_neighbor(Point pos, Color color) {
    return std::ranges::any_of(neighbors(pos), [color](Point stone) {
        return board[stone] == color && dragon[stone].status != DEAD;
    });
}

/// A living stone claims its liberties, and an empty point that only one side can play counts as its stone.
Claims claims_from_neighbors(Point pos) {
    Claims claims = 0;
    for (Point neighbor : neighbors(pos)) {
        if (is_essential_stone(neighbor)) {
            const status_code status = dragon[neighbor].status;
            // Only direct contact counts here, and a stone neither alive nor unknown speaks for
            // the opponent alone: between a living Black stone and a dead White one, both claims
            // are Black's and the point is no dame.
            claims |= status == ALIVE || status == UNKNOWN ? board[neighbor] : OTHER_COLOR(board[neighbor]);
        } else if (board[neighbor] == EMPTY) {
            for (Color color : {BLACK, WHITE}) {
                // An empty neighbour next to a Black stone that is not dead counts for Black
                // unless White can play there with a full WIN; a result that depends on ko is not
                // enough. A colour already claimed skips the reading.
                if ((claims & color) == 0 && has_non_dead_neighbor(neighbor, color) &&
                    safe_move(neighbor, OTHER_COLOR(color)) != WIN) {
                    claims |= color;
                }
            }
        }
    }
    return claims;
}

// ---- Whether a fill is safe ----

/// A stone of the group that a stone at `move` would belong to; NO_MOVE if none is near.
Point group_behind(Point move, Color color) {
    for (Point pos : neighbors(move)) {
        if (board[pos] == color) return pos;
    }
    for (Point pos : neighbors(move)) {
        // With `false` the reading asks whether the opponent string can still be defended once
        // `move` is played. FAILS means that the move captures it, so a string around it stands
        // for the group.
        if (board[pos] == OTHER_COLOR(color) && play_attack_defend_n(color, false, {move}, pos) == FAILS) {
            const PointList capturers = neighbor_strings(pos);
            return capturers.empty() ? NO_MOVE : capturers.front();
        }
    }
    for (Point pos : diagonals(move)) {
        if (board[pos] == color) return pos;
    }
    for (Point step : DIRECTIONS) {
        if (ON_BOARD1(move + step) && board[move + 2 * step] == color) return move + 2 * step;
    }
    return NO_MOVE;
}

bool keeps_group_alive(Point move, Color color) {
    const Point group = group_behind(move, color);
    const QuieterScope quieter;
    // Without a group there is nothing to keep alive, and the move is refused. A defence that
    // works only by ko is accepted.
    return group != NO_MOVE && owl_does_defend(move, group) != FAILS;
}

// The life test comes first, so when it fails `defense_point` is left as the caller set it, and
// fill_directly, which starts from NO_MOVE, then has no defence to play.
bool fill_move_confirmed_safe(Point move, Color color, Point* defense_point = nullptr) {
    CHECK(stackp == 0);
    return keeps_group_alive(move, color) && confirm_move_safety(move, color, defense_point);
}

bool is_playable(Point move, Color color) { return move != NO_MOVE && is_legal(move, color); }

void trace_discarded() { debug_print(DEBUG_FILLLIB, "Filllib: Safety not confirmed, discarded.\n"); }

// ---- The three ways to fill; each returns NO_MOVE when it fails ----

Point fill_directly(Point pos, Color color) {
    debug_print(DEBUG_FILLLIB, "Filllib: Tactically safe.\n");
    Point defense = NO_MOVE;
    if (fill_move_confirmed_safe(pos, color, &defense)) {
        debug_print(DEBUG_FILLLIB, "Filllib: Safety confirmed.\n");
        return pos;
    }
    // The defence is returned as the move to play, so it must be legal now: a ko may forbid it.
    if (is_playable(defense, color)) {
        debug_print(DEBUG_FILLLIB, "Filllib: Safety not confirmed, but %1m defends.\n", defense);
        return defense;
    }
    trace_discarded();
    trace("Warning: Blunder detected in fill_liberty().\n");
    return NO_MOVE;
}

Point fill_after_backfilling(Point pos, Color color) {
    debug_print(DEBUG_FILLLIB, "Filllib: Legal but not safe, looking for backfilling move.\n");
    PointMarks forbidden_moves{};
    while (const Point move = find_backfilling_move(pos, color, forbidden_moves)) {
        // Forbidding each candidate before it is judged makes the next search give another one,
        // and so the loop ends.
        forbidden_moves[move] = 1;
        debug_print(DEBUG_FILLLIB, "Filllib: Backfilling move at %1m.\n", move);
        if (!is_legal(move, color)) {
            debug_print(DEBUG_FILLLIB, "Filllib: Was illegal, discarded.\n");
        } else if (fill_move_confirmed_safe(move, color)) {
            return move;
        } else {
            trace_discarded();
        }
    }

    if (move_captures_something(pos, color)) {
        debug_print(DEBUG_FILLLIB, "Filllib: Not tactically safe, but captures stones.\n");
        if (fill_move_confirmed_safe(pos, color)) return pos;
        trace_discarded();
    }
    return NO_MOVE;
}

Point fill_after_back_capture(Point pos, Color color) {
    FixedList<Point, 4> prey;
    for (Point str : neighbors(pos)) {
        if (board[str] == OTHER_COLOR(color) && worm[str].attack_codes[0] != FAILS) prey.push_back(str);
    }
    // Every answer is the move to play, the plain back-capture too, so none may be illegal.
    debug_print(DEBUG_FILLLIB, "Filllib: Illegal, looking for back-capture.\n");
    for (Point str : prey) {
        const Point capture = worm[str].attack_points[0];
        if (worm[str].attack_codes[0] == WIN && is_playable(capture, color)) {
            debug_print(DEBUG_FILLLIB, "Filllib: Found at %1m.\n", capture);
            return capture;
        }
    }
    debug_print(DEBUG_FILLLIB, "Filllib: Nothing found, looking for ko back-capture.\n");
    // Playable points with code WIN have already returned above, so what is found here is a
    // capture that depends on ko.
    for (Point str : prey) {
        if (is_playable(worm[str].attack_points[0], color)) return worm[str].attack_points[0];
    }
    debug_print(DEBUG_FILLLIB, "Filllib: Nothing found, looking for threat to back-capture.\n");
    for (Point str : prey) {
        if (countlib(str) < 2) continue;
        for (Point liberty : findlib(str, 2)) {
            if (is_playable(liberty, color)) return liberty;
        }
    }
    return NO_MOVE;
}

Point move_towards_filling(Point pos, Color color) {
    debug_print(DEBUG_FILLLIB, "Filllib: Considering move at %1m.\n", pos);
    if (safe_move(pos, color) == WIN) return fill_directly(pos, color);

    // The trial stone must be gone before either search starts, since fill_move_confirmed_safe
    // insists on stackp being 0; the temporary lasts only for this expression.
    const bool legal = static_cast<bool>(TriedMove(pos, color, "fill_liberty"));
    return legal ? fill_after_backfilling(pos, color) : fill_after_back_capture(pos, color);
}

}  // namespace

Point fill_liberty(Color color) {
    const PointMap<Claims> claims = claims_from_afar();
    for (Point pos : board_points()) {
        if (board[pos] != EMPTY || claims[pos] != CONTESTED || claims_from_neighbors(pos) != CONTESTED)
            continue;
        if (const Point move = move_towards_filling(pos, color)) return move;
    }
    debug_print(DEBUG_FILLLIB, "Filllib: No move found.\n");
    return NO_MOVE;
}

}  // namespace zorvik
