// Moves that do not capture a string yet, but threaten to.

#include <algorithm>

#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/strings.h"
#include "engine/reading/tactics.h"
#include "engine/records/tactical_points.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// With more liberties than this, one move cannot bring a string within reach of attack().
constexpr int MAX_THREATENED_LIBERTIES = 5;

/// The moves that save a surrounding string. The worms know several, but only for the game position.
PointList rescues_of(Point link, int at_most) {
    PointList rescues;
    const attack_and_defense status = attack_defend_codes(link);
    if (!status.unsettled()) return rescues;
    if (stackp > 0) {
        rescues.push_back(status.dpos);
        return rescues;
    }
    for (int k = 0; k < std::min(at_most, MAX_TACTICAL_POINTS) && worm[link].defense_codes[k] != FAILS; k++) {
        rescues.push_back(worm[link].defense_points[k]);
    }
    return rescues;
}

}  // namespace

int attack_threats(Point str, std::span<Point> moves, std::span<result_code> codes) {
    CHECK_AT(IS_STONE(board[str]), str);
    if (attack(str) != FAILS) return 0;

    const Color other = OTHER_COLOR(board[str]);
    const auto list_if_threat = [&](Point move, const char* message) {
        const TriedMove tried(move, other, message, str);
        if (!tried) return;
        const result_code follow_up = board[str] == EMPTY ? WIN : attack(str);
        if (follow_up != FAILS) move_list_set_code(move, follow_up, moves, codes);
    };

    if (countlib(str) >= 2 && countlib(str) <= MAX_THREATENED_LIBERTIES) {
        for (Point lib : findlib(str)) {
            list_if_threat(lib, "attack_threats-A");
            for (Point beyond : neighbors(lib)) {
                if (board[beyond] == EMPTY && !is_liberty_of_string(beyond, str))
                    list_if_threat(beyond, "attack_threats-B");
            }
        }
    }
    for (Point link : neighbor_strings(str)) {
        for (Point rescue : rescues_of(link, static_cast<int>(codes.size())))
            list_if_threat(rescue, "attack_threats-C");
    }
    return static_cast<int>(std::ranges::find(codes, FAILS) - codes.begin());
}

}  // namespace zorvik
