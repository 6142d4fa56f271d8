// How influence travels from one source.
//
// It moves outwards only, to the eight neighbours of each point, and a step carries the more the straighter
// it leads away from the source. So it flows round a stone, but casts a shadow behind it:
//
//     . . . . . .
//     . S . X - -
//     . . . . . .
//
// This runs for every source in every position that valuation looks at. The steps that lead outwards from
// each place are therefore tabulated, and the inner loop has no branch that depends on a neighbour.

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/analysis/influence/computation.h"
#include "engine/board/position.h"

namespace zorvik {
namespace {

/// Less than this is not passed on.
constexpr float CUTOFF = 0.02F;

/// A total of no more than this only serves to show that the colour reaches the point at all.
constexpr float NEGLIGIBLE = 0.0202F;

/// A point's place as seen from the source: an index into a grid that has the source in its middle.
constexpr int MAX_OFFSET = MAX_BOARD - 1;
constexpr int GRID_SIDE = 2 * MAX_OFFSET + 1;
constexpr int SOURCE_PLACE = MAX_OFFSET * GRID_SIDE + MAX_OFFSET;

/// A point and its place in one number, so that one addition moves both.
using Spot = std::int32_t;
constexpr int PLACE_SHIFT = 16;

constexpr Spot spot_step(int down, int right) {
    return (down * GRID_SIDE + right) * (1 << PLACE_SHIFT) + down * SOUTH + right * EAST;
}
constexpr Point point_of(Spot spot) { return spot & ((1 << PLACE_SHIFT) - 1); }
constexpr int place_of(Spot spot) { return spot >> PLACE_SHIFT; }

struct outward_step {
    Spot step = 0;
    float weight = 0.0F;  ///< The squared cosine of its angle with the ray from the source.
    int vertical = 0;     ///< The two straight steps that a diagonal one passes between.
    int horizontal = 0;
};

constexpr outward_step make_step(int down, int right, float weight = 1.0F) {
    return {spot_step(down, right), weight, down * SOUTH, right * EAST};
}

/// Of two opposite steps at most one leads outwards. An unused entry has no weight.
template <int STEPS>
struct fan {
    std::array<outward_step, STEPS> straight;
    std::array<outward_step, STEPS> diagonal;
};

constexpr fan<4> SOURCE_FAN = {{make_step(1, 0), make_step(0, -1), make_step(-1, 0), make_step(0, 1)},
                               {make_step(1, -1), make_step(-1, -1), make_step(-1, 1), make_step(1, 1)}};

constexpr std::array<outward_step, 2> steps_leading_out(const std::array<outward_step, 4>& all, int row,
                                                        int col) {
    std::array<outward_step, 2> outward{};
    int count = 0;
    for (outward_step step : all) {
        const int down = step.vertical / SOUTH;
        const int right = step.horizontal / EAST;
        const int dot = down * row + right * col;
        if (dot <= 0) continue;
        step.weight = static_cast<float>(dot * dot) /
                      static_cast<float>((row * row + col * col) * (down * down + right * right));
        outward[count++] = step;
    }
    return outward;
}

alignas(64) constexpr auto FANS = [] {
    std::array<fan<2>, GRID_SIDE * GRID_SIDE> fans{};
    for (int row = -MAX_OFFSET; row <= MAX_OFFSET; row++)
        for (int col = -MAX_OFFSET; col <= MAX_OFFSET; col++)
            fans[SOURCE_PLACE + row * GRID_SIDE + col] = {steps_leading_out(SOURCE_FAN.straight, row, col),
                                                          steps_leading_out(SOURCE_FAN.diagonal, row, col)};
    return fans;
}();

}  // namespace

void spread_influence_from_source(influence_data& q, Point source, Color color) {
    static PointMap<float> received{};  // All zero between calls.

    influence_field& field = q.of(color);
    const PointMap<float>& permeability = field.permeability;
    const float per_step = 1.0F / field.attenuation[source];
    const float per_diagonal = 1.0F / current_style.diagonal_damping(q.is_territorial_influence);

    std::array<Spot, MAX_POINTS + 1> queue;
    int queued = 0;

    const auto pass_on = [&](Spot to, float amount) {
        const Point pos = point_of(to);
        amount *= q.open[pos];
        const bool arrives = amount > CUTOFF;
        queue[queued] = to;
        queued += arrives & (received[pos] == 0.0F);
        received[pos] += amount * static_cast<float>(arrives);
    };
    const auto radiate = [&](Spot from, const auto& steps) {
        const Point pos = point_of(from);
        const float leaving = received[pos] * per_step * permeability[pos];
        if (leaving <= CUTOFF) return;
        for (const outward_step& out : steps.straight) pass_on(from + out.step, leaving * out.weight);
        for (const outward_step& out : steps.diagonal) {
            const float gap = std::max(permeability[pos + out.vertical], permeability[pos + out.horizontal]);
            pass_on(from + out.step, leaving * per_diagonal * gap * out.weight);
        }
    };

    queue[queued++] = (SOURCE_PLACE << PLACE_SHIFT) + source;
    received[source] = field.strength[source];
    radiate(queue[0], SOURCE_FAN);
    for (int k = 1; k < queued; k++) radiate(queue[k], FANS[place_of(queue[k])]);

    for (int k = 0; k < queued; k++) {
        const Point pos = point_of(queue[k]);
        const bool counts = received[pos] > NEGLIGIBLE || field.influence[pos] == 0.0F;
        field.influence[pos] += received[pos] * static_cast<float>(counts);
        received[pos] = 0.0F;
    }
}

}  // namespace zorvik
