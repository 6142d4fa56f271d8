/*
 * Builds a record for each string on the board in stages, then turns the finished records into
 * move reasons and influence. `make_worms` runs the stages in a fixed order over the shared `worm`
 * map, because later ones read what earlier ones stored. `add_worm_move_reasons` and
 * `compute_initial_influence` take their input from that map, so they need `make_worms` to have
 * run for the current position.
 */
#include "engine/analysis/worms.h"

#include "engine/analysis/influence.h"
#include "engine/analysis/unconditional.h"
#include "engine/analysis/worms/stages.h"
#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/reasons/adders.h"
#include "engine/records/playout.h"

namespace zorvik {
namespace {

void init_worm_records() {
    worm.fill({});
    nearest_worms_black.fill({});
    nearest_worms_white.fill({});
    for (Point pos : board_points()) {
        worm_data& record = worm[pos];
        // The first stone met becomes the origin and its record is copied to the whole string, so
        // the other stones arrive here with an origin set and the string is counted once.
        if (record.origin != NO_MOVE) continue;
        record.color = board[pos];
        record.origin = pos;
        record.unconditional_status = UNKNOWN;
        if (board[pos] == EMPTY) continue;
        record.liberties = countlib(pos);
        record.size = countstones(pos);
        propagate_worm(pos);
    }
}

void set_unconditional_statuses() {
    for (Color color : {WHITE, BLACK}) {
        const PointMarks settled = unconditional_life(color);
        for (Point pos : board_points()) {
            if (!settled[pos]) continue;
            worm_data& record = worm[pos];
            if (board[pos] == color) {
                record.unconditional_status = ALIVE;
                // A stone of `color` that was captured during the siege can stand on a point
                // marked as territory. It is then ALIVE but not invincible.
                record.invincible = settled[pos] == UNCONDITIONAL_STONE;
            } else if (board[pos] == EMPTY) {
                record.unconditional_status = color == WHITE ? WHITE_TERRITORY : BLACK_TERRITORY;
            } else {
                record.unconditional_status = DEAD;
            }
        }
    }
}

}  // namespace

void make_worms() {
    CHECK(stackp == 0);
    init_worm_records();
    if (stones_on_board(WHITE | BLACK) == 0) return;

    find_nearest_worms();
    set_unconditional_statuses();
    read_worm_tactics();
    measure_worm_shapes();
    find_shared_tactical_points();
    // Lunches are chosen by attack code, cutstone and liberties, and the inessential test reads
    // genus, liberties2, cutstone and lunch, so these two stages have to follow the others in this
    // order.
    find_lunches();
    if (!aftermath_playout_active) find_worm_threat_moves();
    find_inessential_worms();
    CHECK(stackp == 0);
}

void add_worm_move_reasons(Color color) {
    for (Point str : worm_origins()) {
        const worm_data& record = worm[str];
        for (int k = 0; k < MAX_TACTICAL_POINTS; k++) {
            if (record.color != color) {
                if (record.attack_codes[k] != FAILS)
                    add_attack_move(record.attack_points[k], str, record.attack_codes[k]);
                if (record.attack_threat_codes[k] != FAILS)
                    add_attack_threat_move(record.attack_threat_points[k], str);
            } else {
                if (record.defense_codes[k] != FAILS)
                    add_defense_move(record.defense_points[k], str, record.defense_codes[k]);
                if (record.defense_threat_codes[k] != FAILS)
                    add_defense_threat_move(record.defense_threat_points[k], str);
            }
        }
    }
}

PointMarks find_safe_stones(Color color) {
    PointMarks safe_stones{};
    for (Point pos : board_points()) {
        if (board[pos] == EMPTY) continue;
        const worm_data& record = worm[pos];
        // With Black to move, a black stone that can be attacked but also defended is safe. A
        // white stone with the same codes is not, because Black can play the attack first.
        if (record.attack_codes[0] == FAILS || (record.color == color && record.defense_codes[0] != FAILS))
            safe_stones[pos] = SAFE_STONE;
    }
    return safe_stones;
}

void compute_initial_influence() {
    compute_influence(BLACK, find_safe_stones(BLACK), nullptr, initial_black_influence, NO_MOVE,
                      "initial black influence");
    compute_influence(WHITE, find_safe_stones(WHITE), nullptr, initial_white_influence, NO_MOVE,
                      "initial white influence");
}

}  // namespace zorvik
