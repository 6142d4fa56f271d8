// The moves that capture or save each worm, and the moves that threaten to.
//
// Tactical reading stops at the first move that works. Move generation wants all of them, to choose the one
// that does most besides, so several kinds of likely moves are tried one by one.

#include <algorithm>

#include "engine/analysis/worms.h"
#include "engine/analysis/worms/stages.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/reading/depths.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/tactics.h"

namespace zorvik {
namespace {

constexpr const char* LABEL = "make_worms";

bool can_be_attacked(Point str) { return worm[str].attack_codes[0] != FAILS; }
bool can_be_defended(Point str) { return worm[str].defense_codes[0] != FAILS; }

void read_attack(Point str) {
    trace("considering attack of %1m\n", str);
    Point move = NO_MOVE;
    const result_code code = attack(str, &move);
    if (code == FAILS) return;
    debug_print(DEBUG_WORMS, "worm at %1m can be attacked at %1m\n", str, move);
    change_attack(str, move, code);
}

/// Plays `move` for the worm's owner, and lists it if that is a defence.
result_code try_defense(Point str, Point move) {
    const result_code code = defense_result(str, move, LABEL);
    if (code != FAILS) change_defense(str, move, code);
    return code;
}

void read_defense(Point str) {
    trace("considering defense of %1m\n", str);
    Point move = NO_MOVE;
    if (const result_code code = find_defense(str, &move); code != FAILS) {
        trace("worm at %1m can be defended at %1m\n", str, move);
        if (move != NO_MOVE) change_defense(str, move, code);
        return;
    }
    // The enemy's key point is our own, and reading may not have thought of one that lies further off.
    const Point key_point = worm[str].attack_points[0];
    if (key_point == NO_MOVE || is_liberty_of_string(key_point, str)) return;
    if (const result_code code = try_defense(str, key_point); code != FAILS)
        trace("worm at %1m can be defended at %1m with code %d\n", str, key_point, code);
}

void try_liberties(Point str) {
    for (Point liberty : findlib(str)) {
        if (known_attack_code(liberty, str) == FAILS) {
            const result_code code = attack_result(str, liberty, LABEL);
            if (code != FAILS) change_attack(str, liberty, code);
        }
        if (known_defense_code(liberty, str) == FAILS && can_be_defended(str)) try_defense(str, liberty);
    }
}

/// `move` has been played against the unsettled worm. It is an attack if the defence has become worse,
/// even the defence that is known to work now.
void note_side_attack(Point str, Point move) {
    const worm_data& record = worm[str];
    result_code defense = find_defense(str);
    if (defense >= record.defense_codes[0] || attack(str) < record.attack_codes[0]) return;
    if (const TriedMove usual(record.defense_points[0], record.color, LABEL); usual)
        defense = std::max(defense, reverse_result(attack(str)));
    if (defense >= record.defense_codes[0]) return;
    debug_print(DEBUG_WORMS, "adding point of attack of %1m at %1m with code %d\n", str, move,
                reverse_result(defense));
    change_attack(str, move, reverse_result(defense));
}

/// `move` has been played by the worm's owner. It is a defence if the attack has become worse, even the
/// attack that is known to work now.
void note_side_defense(Point str, Point move) {
    const worm_data& record = worm[str];
    result_code capture = attack(str);
    if (capture >= record.attack_codes[0]) return;
    if (const TriedMove usual(record.attack_points[0], OTHER_COLOR(record.color), LABEL); usual)
        capture = std::max(capture, board[str] == EMPTY ? WIN : reverse_result(find_defense(str)));
    if (capture >= record.attack_codes[0]) return;
    debug_print(DEBUG_WORMS, "adding point of defense of %1m at %1m with code %d\n", str, move,
                reverse_result(capture));
    change_defense(str, move, reverse_result(capture));
}

/// Tries the best attack and defence of every worm on all the others.
void try_best_points_on_all_worms() {
    const PointList origins = worm_origins();
    PointMap<int> wanted_by{};
    for (Point str : origins) {
        wanted_by[worm[str].defense_points[0]] |= board[str];
        wanted_by[worm[str].attack_points[0]] |= OTHER_COLOR(board[str]);
    }

    for (Point move : board_points()) {
        for (Color color : {WHITE, BLACK}) {
            if (!(wanted_by[move] & color)) continue;
            const TriedMove tried(move, color, LABEL);
            if (!tried) continue;
            debug_print(DEBUG_WORMS, "trying %1m\n", move);
            const DeeperReading deeper;
            for (Point str : origins) {
                if (board[str] == EMPTY || !can_be_attacked(str)) continue;
                if (board[str] == color)
                    note_side_defense(str, move);
                else if (can_be_defended(str))
                    note_side_attack(str, move);
            }
        }
    }
}

/// A worm that seems lost may be saved by capturing a weak neighbour.
void try_counterattack(Point str, Point neighbor) {
    const Point move = worm[neighbor].attack_points[0];
    if (!can_be_defended(str) && does_defend(move, str)) change_defense(str, move, WIN);
}

void try_counterattacks() {
    for (Point pos : board_points()) {
        for (int direction : {SOUTH, EAST}) {
            const Point next = pos + direction;
            if (!IS_STONE(board[pos]) || !IS_STONE(board[next]) || is_same_worm(pos, next)) continue;
            if (!can_be_attacked(pos) || !can_be_attacked(next)) continue;
            try_counterattack(pos, next);
            try_counterattack(next, pos);
        }
    }
}

void try_defense_threat(Point str, Point move) {
    const TriedMove tried(move, board[str], "threaten defense");
    if (!tried || attack(str) != WIN) return;
    if (const result_code code = find_defense(str); code != FAILS) change_defense_threat(str, move, code);
}

void find_defense_threats(Point str) {
    for (Point liberty : findlib(str)) {
        try_defense_threat(str, liberty);
        for (Point beyond : neighbors(liberty))
            if (board[beyond] == EMPTY && !is_liberty_of_string(beyond, str)) try_defense_threat(str, beyond);
    }
}

}  // namespace

result_code attack_result(Point str, Point move, const char* label) {
    const TriedMove tried(move, OTHER_COLOR(board[str]), label, str);
    if (!tried) return FAILS;
    if (board[str] == EMPTY) return WIN;
    return attack(str) == FAILS ? FAILS : reverse_result(find_defense(str));
}

result_code defense_result(Point str, Point move, const char* label) {
    const TriedMove tried(move, board[str], label, str);
    return tried ? reverse_result(attack(str)) : FAILS;
}

void read_worm_tactics() {
    const PointList origins = worm_origins();
    for (Point str : origins) read_attack(str);
    match_attack_patterns();
    for (Point str : origins)
        if (can_be_attacked(str)) read_defense(str);
    match_defense_patterns();
    for (Point str : origins)
        if (can_be_attacked(str)) try_liberties(str);
}

void find_shared_tactical_points() {
    try_best_points_on_all_worms();
    try_counterattacks();
}

void find_worm_threat_moves() {
    for (Point str : worm_origins()) {
        if (!can_be_attacked(str))
            attack_threats(str, worm[str].attack_threat_points, worm[str].attack_threat_codes);
        else if (!can_be_defended(str))
            find_defense_threats(str);
    }
}

}  // namespace zorvik
