/*
 * Surrounds an eye shape with a white group on the global board, tries the subsets of black stones
 * inside it, and puts each position to the owl in two ways. `test_eyeshape` builds the group once,
 * saves that position and restores it before each filling. `OwlAudit` first asks for a verdict on
 * the whole group, then tests single moves against it and counts the contradictions.
 */
#include "engine/interface/eye_shape_audit.h"

#include <algorithm>
#include <bit>

#include "engine/analysis/colored_board.h"
#include "engine/board/game.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/life/owl.h"
#include "engine/movegen/examine.h"

namespace zorvik {
namespace {

// A filling is a bit mask in an `unsigned`, so the bound keeps `1U << eye.size()` in range: 30
// points give 1,073,741,824 fillings.
constexpr std::size_t MAX_EYE_POINTS = 30;

/// The points outside `inner` that touch it, if only diagonally.
PointList ring_around(const PointList& inner) {
    PointList ring;
    for (Point pos : board_points()) {
        const auto is_inner = [&](Point near) { return inner.contains(near); };
        if (!is_inner(pos) && std::ranges::any_of(surrounding_points(pos), is_inner)) ring.push_back(pos);
    }
    return ring;
}

/// A white wall around the eye space, and a black one beyond its liberties.
void build_group(const PointList& eye, const PointList& wall) {
    for (Point pos : wall) commit_move(pos, WHITE);
    // One wall stone stands for the whole group here. The ring leaves out the liberties it
    // surrounds, so these stay open, and the test below keeps Black out of the eye.
    for (Point pos : ring_around(findlib(wall.back())))
        if (!eye.contains(pos) && is_legal(pos, BLACK)) commit_move(pos, BLACK);
}

/// Plays Black on the points whose bit is set, and tells whether all these moves were legal.
bool fill_eye(const PointList& eye, unsigned filling) {
    // Bit k stands for `eye[k]`: filling 5, binary 101, plays `eye[0]` and `eye[2]`. After a
    // refusal the stones already played remain, so the caller must restore the board.
    for (int k = 0; k < eye.size(); ++k) {
        if ((filling >> k & 1U) == 0) continue;
        if (!is_legal(eye[k], BLACK)) return false;
        commit_move(eye[k], BLACK);
    }
    return true;
}

class OwlAudit {
public:
    OwlAudit(const PointList& eye, Point group) : eye_(eye), group_(group) {}

    void examine_filling(bool almost_filled) {
        examine_position(STAGE_DRAGONS_NO_OWL);
        Point attack_point = NO_MOVE;
        Point defense_point = NO_MOVE;
        if (owl_attack(group_, &attack_point) == FAILS) {
            doubt_life(almost_filled);
        } else if (owl_defend(group_, &defense_point) != FAILS) {
            doubt_vital_points(attack_point, defense_point);
        } else {
            doubt_death();
        }
    }

    int findings() const { return findings_; }

private:
    static bool can_play(Point pos, Color color) { return board[pos] == EMPTY && is_legal(pos, color); }

    void report(const std::string& finding, const char* ending = "") {
        ++findings_;
        print_to_stderr("%s:\n", finding);
        show_colored_board();
        print_to_stderr(ending);
    }

    void doubt_life(bool almost_filled) {
        for (Point pos : eye_)
            if (can_play(pos, BLACK) && owl_does_attack(pos, group_) != FAILS)
                report(engine_text("%1m alive, but %1m attacks", group_, pos), "\n");
        // With one point left open, White's move there is expected to keep a group that was just
        // found alive.
        if (!almost_filled) return;
        for (Point pos : eye_)
            if (board[pos] == EMPTY && owl_does_defend(pos, group_) == FAILS)
                report(engine_text("%1m alive, but almost filled with nakade", group_));
    }

    void doubt_vital_points(Point attack_point, Point defense_point) {
        // The two points are judged apart, so one filling can add two findings. A point that
        // cannot be played is not put to the owl.
        if (!can_play(attack_point, BLACK)) {
            report(engine_text("Bad attack point %1m", attack_point));
        } else if (owl_does_attack(attack_point, group_) == FAILS) {
            report(engine_text("Attack point %1m failed", attack_point));
        }
        if (!can_play(defense_point, WHITE)) {
            report(engine_text("Bad defense point %1m", defense_point));
        } else if (owl_does_defend(defense_point, group_) == FAILS) {
            report(engine_text("Defense point %1m failed", defense_point));
        }
    }

    void doubt_death() {
        for (Point pos : eye_)
            if (can_play(pos, WHITE) && owl_does_defend(pos, group_) != FAILS)
                report(engine_text("%1m dead, but %1m defends", group_, pos), "\n");
    }

    const PointList& eye_;
    Point group_;
    int findings_ = 0;
};

}  // namespace

std::optional<int> test_eyeshape(std::span<const Point> eye_points) {
    // Duplicates still count here. An empty list passes, but has no ring and is refused below;
    // both refusals come before the board is cleared.
    if (eye_points.size() > MAX_EYE_POINTS) return std::nullopt;
    PointList eye;
    for (Point pos : eye_points) {
        CHECK_AT(ON_BOARD1(pos), pos);
        eye.push_unique(pos);
    }
    const PointList wall = ring_around(eye);
    if (wall.empty()) return std::nullopt;

    clear_board();
    engine_reset();
    build_group(eye, wall);
    if (trace_level != 0) show_colored_board();

    // The loop runs with tracing off; the caller's level is kept in `silent`, and above 1 it shows
    // the fillings.
    const ScopedValue silent(trace_level, 0);
    const board_state unfilled = save_board_state();
    OwlAudit audit(eye, wall.back());
    for (unsigned filling = 0; filling < 1U << eye.size(); ++filling) {
        restore_board_state(unfilled);
        if (!fill_eye(eye, filling) || board[wall.back()] != WHITE) continue;
        if (silent.saved() > 1) show_colored_board();
        // In a shape of four points, mask 0111 has three bits set and counts as almost filled.
        audit.examine_filling(std::popcount(filling) == eye.size() - 1);
    }
    return audit.findings();
}

}  // namespace zorvik
