// From influence to points: the territory value of each intersection, and the sums of such values.

#include <algorithm>
#include <cmath>

#include "engine/analysis/influence/computation.h"
#include "engine/board/check.h"
#include "engine/board/game.h"
#include "engine/board/numeric.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/records/playout.h"

namespace zorvik {
namespace {

/// The range of `centrality` over which the territory influence curve is drawn.
constexpr int MAX_CENTRALITY = 24;

/// How much of a point is secured by a given share of the influence that it needs.
constexpr float SECURED_SHARES[] = {0.0F, 0.25F, 0.45F, 0.65F, 0.85F, 1.0F};
constexpr interpolation_table territory_ratio_curve = {0.0F, 1.0F, SECURED_SHARES};

/// Corner, side, centre: 0 in the corner, 4 on the first line, 12 on the star point and 21 on tengen.
int centrality(Point pos) {
    constexpr int FAR_FROM_EDGE = 4;
    const auto edge_distance = [](int coordinate) {
        return std::min(coordinate, board_size - 1 - coordinate);
    };
    const int nearer = std::min(edge_distance(row_of(pos)), edge_distance(column_of(pos)));
    const int farther =
        std::min(std::max(edge_distance(row_of(pos)), edge_distance(column_of(pos))), FAR_FROM_EDGE);
    return 2 * std::min(nearer, farther) + nearer + farther;
}

/// The influence that makes full territory, by centrality.
std::array<float, MAX_CENTRALITY + 1> needed_influence() {
    const interpolation_table curve = {0.0F, MAX_CENTRALITY, current_style.territory_influence_curve};
    std::array<float, MAX_CENTRALITY + 1> needed;
    for (int x = 0; x <= MAX_CENTRALITY; x++) needed[x] = table_interpolate(curve, static_cast<float>(x));
    return needed;
}

/// What an unsafe stone is worth to its captor: once as territory and once as a prisoner.
float prisoner_value(Point pos) { return board[pos] == BLACK ? 1.0F : -1.0F; }

/// A point is territory as far as one colour has it to itself, and has enough influence there.
float first_guess(float white, float black, float needed) {
    if (white + black <= 0.0F) return 0.0F;
    const float balance = (white - black) / (white + black);
    const bool uncontested = scoring_active && (white == 0.0F || black == 0.0F);
    const float ratio = uncontested ? 1.0F : std::max(white, black) / needed;
    return table_interpolate(territory_ratio_curve, ratio) * (balance * balance * balance);
}

/// A point is no safer than a neighbour from which the opponent can walk in.
float smoothed(const influence_data& q, const PointMap<float>& guess, Point pos) {
    const float sign = guess[pos] > 0.0F ? 1.0F : -1.0F;
    const PointMap<float>& permeability = guess[pos] > 0.0F ? q.black.permeability : q.white.permeability;
    float worth = sign * guess[pos];
    for (Point neighbor : neighbors(pos)) {
        const float exposure = permeability[neighbor] * q.open[neighbor];
        worth = std::min(worth, sign * (exposure * guess[neighbor] + (1.0F - exposure) * guess[pos]));
    }
    return worth > 0.0F ? sign * worth : 0.0F;
}

}  // namespace

void compute_territory_values(influence_data& q) {
    const auto needed = needed_influence();
    PointMap<float> guess{};
    for (Point pos : board_points()) {
        if (board[pos] == EMPTY)
            guess[pos] = first_guess(q.white.influence[pos], q.black.influence[pos], needed[centrality(pos)]);
        else if (!q.safe[pos])
            guess[pos] = prisoner_value(pos);
    }

    q.territory_value.fill(0.0F);
    for (Point pos : board_points()) {
        if (q.safe[pos]) continue;
        float value = smoothed(q, guess, pos);
        if (q.non_territory[pos] & (value > 0.0F ? WHITE : BLACK)) value = 0.0F;
        if (board[pos] != EMPTY) value += prisoner_value(pos);
        q.territory_value[pos] = value;
    }
}

bool counts_as_prisoner(Point pos) { return !current_influence_record->safe[pos]; }

void mark_non_territory(Point pos, Color colors) {
    debug_print(DEBUG_INFLUENCE, "  non-territory for %C at %1m\n", colors, pos);
    current_influence_record->non_territory[pos] |= colors;
}

void clear_territory_around(influence_data& q, Point pos, Color color) {
    CHECK_AT(IS_STONE(color), pos);
    current_influence_record = &q;
    const auto clear = [&](Point point) {
        q.territory_value[point] = 0.0F;
        mark_non_territory(point, color);
    };
    clear(pos);
    for (Point neighbor : neighbors(pos))
        if (ON_BOARD1(neighbor)) clear(neighbor);
}

float influence_delta_territory(const influence_data& before, const influence_data& after, Color color,
                                Point move) {
    constexpr float WORTH_TRACING = 0.02F;
    CHECK_AT(ON_BOARD1(move), move);
    CHECK_AT(IS_STONE(color), move);

    float gain = 0.0F;
    for (Point pos : board_points()) {
        const float old_value = territory_value_for_color(before, pos, color);
        const float new_value = territory_value_for_color(after, pos, color);
        const float change = new_value - old_value;
        if (std::abs(change) > WORTH_TRACING)
            debug_print(DEBUG_TERRITORY, "  %1m:   - %1m territory change %f (%f -> %f)\n", move, pos, change,
                        old_value, new_value);
        gain += change;
    }

    const auto prisoners = static_cast<float>((after.captures - before.captures) * (color == WHITE ? 1 : -1));
    if (prisoners != 0.0F) debug_print(DEBUG_TERRITORY, "  %1m:   - captured stones %f\n", move, prisoners);
    return gain + prisoners;
}

float influence_score(const influence_data& q) {
    float score = 0.0F;
    for (Point pos : board_points()) score += q.territory_value[pos];
    return score + static_cast<float>(captured_by_white - captured_by_black) + komi;
}

float influence_decided_fraction(Color color) {
    constexpr int SETTLED = 10;
    constexpr int IN_MOYO = 3;
    constexpr int IN_AREA = 1;
    const influence_data& own = initial_influence(color);
    const influence_data& other = initial_influence(OTHER_COLOR(color));

    int decided = 0;
    for (Point pos : board_points()) {
        if (own.safe[pos] || (territory_owner(own, pos) != EMPTY && territory_owner(other, pos) != EMPTY))
            decided += SETTLED;
        else if (moyo_owner(other, pos) != EMPTY)
            decided += IN_MOYO;
        else if (area_owner(other, pos) != EMPTY)
            decided += IN_AREA;
    }
    return static_cast<float>(decided) / static_cast<float>(SETTLED * board_size * board_size);
}

}  // namespace zorvik
