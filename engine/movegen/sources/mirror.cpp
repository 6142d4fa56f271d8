/*
 * Finds the move that restores the mirror symmetry of the board and, for Black, proposes the
 * centre once a mirrored position has lasted long enough; both rest on find_mirror_move, the first
 * loosely and the second strictly.
 */
#include "engine/movegen/sources/mirror.h"

#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/reading/board_scans.h"
#include "engine/reasons/adders.h"

namespace zorvik {
namespace {

/// A symmetry of so few stones may be chance.
constexpr int TOLERATED_MIRROR_STONES = 10;
// The trace text in break_mirror_go spells this number out, so the two change together.
constexpr float MIRROR_BREAKER_VALUE = 30.0F;

}  // namespace

Point mirror_go_move(Color color) {
    const auto restores_symmetry = [color](Point pos) {
        return find_mirror_move(pos, color, /*strict=*/false);
    };

    // After an ordinary move only its own mirror image is considered; the whole board is searched
    // only after a pass.
    if (const Point last = last_move_point(); last != PASS_MOVE) {
        const Point image = mirror_point(last);
        return restores_symmetry(image) ? image : NO_MOVE;
    }
    for (Point pos : board_points()) {
        if (restores_symmetry(pos)) return pos;
    }
    return NO_MOVE;
}

void break_mirror_go(Color color) {
    const int middle = (board_size - 1) / 2;
    const Point center = point_at(middle, middle);
    if (board[center] == EMPTY && color == BLACK &&
        stones_on_board(WHITE | BLACK) > TOLERATED_MIRROR_STONES &&
        find_mirror_move(center, BLACK, /*strict=*/true)) {
        set_minimum_move_value(center, MIRROR_BREAKER_VALUE);
        trace("Play %1m to break mirror go, value 30.\n", center);
    }
}

}  // namespace zorvik
