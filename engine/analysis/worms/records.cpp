// Changing a worm's record, so that all its stones go on holding the same one.

#include "engine/analysis/worms.h"
#include "engine/board/check.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"

namespace zorvik {
namespace {

// Edits one of the four move lists, picked by the two member pointers. Both must name the same
// list, since `codes[k]` rates `points[k]`. The change is made in the origin's record and then
// copied outwards, so `str` may be any stone of the worm.
void set_tactical_point(Point str, Point move, result_code code, TacticalPoints worm_data::*points,
                        TacticalCodes worm_data::*codes) {
    CHECK_AT(ON_BOARD1(str), str);
    const Point origin = worm[str].origin;
    move_list_set_code(move, code, worm[origin].*points, worm[origin].*codes);
    propagate_worm_by_origin(origin);
}

}  // namespace

PointList worm_origins() {
    PointList origins;
    // Empty points are their own origins too, so the colour test is what leaves them out. It reads
    // the record and not the board, so a capture on trial does not remove a worm from the list.
    for (Point pos : board_points())
        if (IS_STONE(worm[pos].color) && is_worm_origin(pos, pos)) origins.push_back(pos);
    return origins;
}

void propagate_worm(Point pos) {
    CHECK(stackp == 0);
    CHECK_AT(IS_STONE(board[pos]), pos);
    // The whole record is overwritten, so a change has to be made at `pos` before the call; one
    // made at another stone of the string is lost.
    for (Point stone : stones_of(pos))
        if (stone != pos) worm[stone] = worm[pos];
}

void propagate_worm_by_origin(Point str) {
    CHECK_AT(ON_BOARD1(str), str);
    // The colour comes from the record because `str` may itself have been captured on trial. Its
    // worm's points that are empty as well then still receive the copy.
    CHECK_AT(IS_STONE(worm[str].color), str);
    // A stone captured by a move on trial is no longer part of the worm, though its record still says so.
    for (Point pos : board_points())
        if (pos != str && board[pos] == board[str] && is_same_worm(pos, str)) worm[pos] = worm[str];
}

void change_attack(Point str, Point move, result_code code) {
    debug_print(DEBUG_WORMS, "change_attack: %1m %1m %d\n", str, move, code);
    set_tactical_point(str, move, code, &worm_data::attack_points, &worm_data::attack_codes);
}

void change_defense(Point str, Point move, result_code code) {
    set_tactical_point(str, move, code, &worm_data::defense_points, &worm_data::defense_codes);
}

void change_attack_threat(Point str, Point move, result_code code) {
    set_tactical_point(str, move, code, &worm_data::attack_threat_points, &worm_data::attack_threat_codes);
}

void change_defense_threat(Point str, Point move, result_code code) {
    set_tactical_point(str, move, code, &worm_data::defense_threat_points, &worm_data::defense_threat_codes);
}

result_code known_attack_code(Point move, Point str) {
    // Reading at `str` instead of at the origin works because each change is copied to the worm's
    // other stones.
    return move_list_lookup(move, worm[str].attack_points, worm[str].attack_codes);
}

result_code known_defense_code(Point move, Point str) {
    return move_list_lookup(move, worm[str].defense_points, worm[str].defense_codes);
}

result_code known_attack_threat_code(Point move, Point str) {
    const worm_data& record = worm[worm[str].origin];
    return move_list_lookup(move, record.attack_threat_points, record.attack_threat_codes);
}

result_code known_defense_threat_code(Point move, Point str) {
    return move_list_lookup(move, worm[str].defense_threat_points, worm[str].defense_threat_codes);
}

}  // namespace zorvik
