#include "engine/analysis/influence/computation.h"

#include <algorithm>
#include <limits>

#include "engine/board/check.h"
#include "engine/board/game.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/scoped_value.h"
#include "engine/board/vertex.h"
#include "engine/reading/depths.h"

namespace zorvik {
namespace {

Point debug_influence_move = NO_MOVE;
int influence_id_counter = 0;

/// The cosmic style fades out by this move. Until then it is used for two moves out of every four.
constexpr float COSMIC_MOVES = 150.0F;

float cosmic_factor() {
    if (board_size != 19 || movenum <= 2 || (movenum / 2) % 2 != 0) return 0.0F;
    const float progress = static_cast<float>(movenum) / COSMIC_MOVES;
    return std::max(0.0F, 1.0F - progress * progress);
}

influence_style cosmic_style() {
    influence_style style{.cosmic_factor = cosmic_factor()};
    style.moyo_thresholds = style.moyo_restricted_thresholds = {style.blend(5.0F, 15.0F), 5.0F, 30.0F};
    style.territory_influence_curve = {
        style.blend(10.0F, 6.0F), style.blend(15.0F, 10.0F), style.blend(15.0F, 20.0F), 20.0F, 20.0F, 15.0F,
        style.blend(15.0F, 10.0F)};
    return style;
}

void init_influence_record(influence_data& q, Color color, const PointMarks& safe_stones,
                           const PointMap<float>* strengths) {
    current_style = cosmic_mode ? cosmic_style() : influence_style{};

    // A running group needs support close by, so influence fades twice as fast in the escape record.
    const float attenuation = q.is_territorial_influence ? current_style.attenuation(true)
                                                         : 2.0F * current_style.attenuation(false);
    for (influence_field* field : {&q.white, &q.black}) {
        field->influence.fill(0.0F);
        field->strength.fill(0.0F);
        field->attenuation.fill(attenuation);
        field->permeability.fill(1.0F);
    }
    q.color_to_move = color;
    q.captures = captured_by_white - captured_by_black;
    q.intrusions.clear();
    q.non_territory.fill(EMPTY);
    q.safe.fill(0);
    q.open.fill(0.0F);

    for (Point pos : board_points()) {
        const Color stone = board[pos];
        if (stone != EMPTY && safe_stones[pos]) {
            q.safe[pos] = safe_stones[pos];
            q.of(stone).strength[pos] = strengths ? (*strengths)[pos] : DEFAULT_STRENGTH;
            q.of(OTHER_COLOR(stone)).permeability[pos] = 0.0F;
        } else {
            q.open[pos] = 1.0F;
            if (stone != EMPTY) q.of(stone).permeability[pos] = 0.0F;
        }
    }
}

/// Of two or more blocks next to the source at `pos`, the one with least territory behind it; else NO_MOVE.
Point find_weakest_block(const influence_data& q, Point pos) {
    constexpr float ROUNDING = 0.0005F;
    const Color defender = OTHER_COLOR(q.color_to_move);
    int blocks = 0;
    Point weakest = NO_MOVE;
    float least_guarded = std::numeric_limits<float>::max();
    for (Point block : neighbors(pos)) {
        if (board[block] != EMPTY || q.of(q.color_to_move).permeability[block] != 0.0F) continue;
        blocks++;
        float guarded = territory_value_for_color(q, block, defender);
        for (Point beyond : neighbors(block))
            if (ON_BOARD1(beyond)) guarded += territory_value_for_color(q, beyond, defender);
        if (guarded + ROUNDING < least_guarded) {
            least_guarded = guarded;
            weakest = block;
        }
    }
    return blocks >= 2 ? weakest : NO_MOVE;
}

/// An intrusion that threatens to go on in two directions can be blocked in only one of them. Opens the
/// other, and returns whether there was any such intrusion.
bool remove_source_blocks(influence_data& q, const PointMarks* inhibited) {
    const Color color = q.color_to_move;
    if (color == EMPTY) return false;

    constexpr int MAX_REMOVED_BLOCKS = 20;
    FixedList<Point, MAX_REMOVED_BLOCKS> blocks;
    for (Point pos : board_points()) {
        if (board[pos] != EMPTY || q.of(color).strength[pos] <= 0.0F || (inhibited && (*inhibited)[pos]))
            continue;
        if (const Point block = find_weakest_block(q, pos); block != NO_MOVE) blocks.push_back(block);
        if (blocks.full()) break;
    }
    for (Point block : blocks) {
        debug_print(DEBUG_INFLUENCE, "Removing block for %s at %1m.\n", color_name(color), block);
        q.of(color).permeability[block] = 1.0F;
        spread_influence_from_source(q, block, color);
    }
    return !blocks.empty();
}

/// Influence is computed for every candidate move, so it is traced for one chosen move only, or for none.
bool is_traced(Point move) {
    return move == NO_MOVE ? (moyo_print_flags & PRINT_INITIAL_INFLUENCE) != 0 : move == debug_influence_move;
}

int influence_debug_flags(bool traced) { return traced ? debug_flags : debug_flags & ~DEBUG_INFLUENCE; }

}  // namespace

void set_debug_influence_move(int row, int col) { debug_influence_move = point_at(row, col); }

void compute_influence_record(Color color, const PointMarks& safe_stones, const PointMarks* inhibited,
                              const PointMap<float>* strengths, influence_data& q) {
    init_influence_record(q, color, safe_stones, strengths);

    {
        // The patterns must read equally far before and after a move on trial, or the move would be credited
        // with what lies just beyond the horizon.
        const DeeperReading level_horizon(stackp - 1);
        apply_influence_patterns(q);
    }

    for (Point pos : board_points()) {
        if (inhibited && (*inhibited)[pos]) continue;
        if (q.white.strength[pos] > 0.0F) spread_influence_from_source(q, pos, WHITE);
        if (q.black.strength[pos] > 0.0F) spread_influence_from_source(q, pos, BLACK);
    }
    compute_territory_values(q);
    if (remove_source_blocks(q, inhibited)) compute_territory_values(q);
}

void compute_influence(Color color, const PointMarks& safe_stones, const PointMap<float>* strengths,
                       influence_data& q, Point move, const char* trace_name) {
    const ScopedValue flags(debug_flags, influence_debug_flags(is_traced(move)));
    q.is_territorial_influence = true;
    q.id = ++influence_id_counter;
    compute_influence_record(color, safe_stones, nullptr, strengths, q);
    segment_influence(q);

    if (is_traced(move)) print_influence(q, trace_name);
    if (move == NO_MOVE) draw_requested_maps(q, trace_name);
}

void compute_followup_influence(const influence_data& base, influence_data& q, Point move,
                                const char* trace_name) {
    q = base;
    CHECK(IS_STONE(q.color_to_move));
    const Color mover = OTHER_COLOR(q.color_to_move);
    const bool traced = move == debug_influence_move && is_traced(move);

    PointMarks movers{};
    for (Point pos : board_points()) movers[pos] = q.safe[pos] == SAFE_MOVE_STONE;
    {
        const ScopedValue flags(debug_flags, influence_debug_flags(traced));
        apply_followup_patterns(q, mover, movers);
    }

    for (Point pos : board_points())
        if (q.of(mover).strength[pos] > base.of(mover).strength[pos])
            spread_influence_from_source(q, pos, mover);
    compute_territory_values(q);

    if (traced && move != NO_MOVE) print_influence(q, trace_name);
}

}  // namespace zorvik
