#include "engine/movegen/valuation/reports.h"

#include <algorithm>
#include <vector>

#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/movegen/examine.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/review.h"
#include "engine/movegen/valuation/territorial.h"
#include "engine/reasons/store.h"

namespace zorvik {
namespace {

/// The values that a move can have, all equally likely, depending on its random term.
struct value_range {
    Point move;
    double low;
    double width;

    double high() const { return low + width; }
};

/// The chance that the value of `own` falls between `from` and `to` and beats all the others. No range may
/// begin or end inside the interval: the chance of beating any one move is then linear there, and that of
/// beating all of them a polynomial.
double chance_to_win_between(const value_range& own, const std::vector<value_range>& ranges, double from,
                             double to) {
    // In a variable that runs from 0 to 1 over the interval, the coefficients stay between 0 and 1.
    std::vector<double> polynomial{1.0};
    for (const value_range& rival : ranges) {
        if (rival.move == own.move || rival.high() < to) continue;
        const double constant = (from - rival.low) / rival.width;
        const double slope = (to - from) / rival.width;
        polynomial.push_back(0.0);
        for (std::size_t k = polynomial.size() - 1; k > 0; --k) {
            polynomial[k] = polynomial[k] * constant + polynomial[k - 1] * slope;
        }
        polynomial[0] *= constant;
    }

    double integral = 0;
    for (std::size_t k = 0; k < polynomial.size(); ++k)
        integral += polynomial[k] / static_cast<double>(k + 1);
    return integral * (to - from) / own.width;
}

/// `floor` is the highest of the lower ends: no move wins with less.
double chance_to_win(const value_range& own, const std::vector<value_range>& ranges, double floor) {
    double chance = 0;
    for (double from = floor; from < own.high();) {
        double to = own.high();
        for (const value_range& rival : ranges) {
            if (rival.high() > from) to = std::min(to, rival.high());
        }
        chance += chance_to_win_between(own, ranges, from, to);
        from = to;
    }
    return chance;
}

}  // namespace

void print_all_move_values(std::FILE* stream) {
    for (Point pos : board_points()) {
        const float value = candidate_moves[pos].final_value;
        if (value > 0) print_to_stream(stream, "%1M %f\n", pos, value);
    }
}

PointMap<float> compute_move_probabilities() {
    std::vector<value_range> ranges;
    for (Point pos : board_points()) {
        const move_candidate& candidate = candidate_moves[pos];
        if (candidate.final_value <= 0) continue;
        const double width = candidate.random_term_range();
        ranges.push_back({pos, candidate.final_value - candidate.random_number * width, width});
    }

    PointMap<float> probabilities{};
    if (ranges.empty()) return probabilities;
    const double floor = std::ranges::max(ranges, {}, &value_range::low).low;
    for (const value_range& range : ranges) {
        probabilities[range.move] = static_cast<float>(chance_to_win(range, ranges, floor));
    }
    return probabilities;
}

bool compute_move_influence(Point pos, Color color) {
    if (!is_playable_or_ko(pos, color)) return false;
    // Reasons found for the other colour, or in another position, would fail the first check they meet. A
    // mirror move, for its part, is found without any analysis.
    if (!reasons_are_current(color)) {
        plain_genmove(color);
        examine_position(STAGE_WEAKNESS);
    }
    estimate_territorial_value(pos, color, pessimistic_score(color), true);
    return true;
}

}  // namespace zorvik
