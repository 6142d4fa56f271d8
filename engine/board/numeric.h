#pragma once

// The little arithmetic that the valuations share.

#include <iterator>
#include <span>
#include <utility>

namespace zorvik {

/// `a / b` plus a half, cut towards zero.
constexpr int round_quotient(float a, float b) { return static_cast<int>(static_cast<double>(a / b) + 0.5); }

constexpr float round_to_multiple(float a, float b) { return b * static_cast<float>(round_quotient(a, b)); }

/// A soft minimum: a little less than the smaller of the two.
constexpr float product_over_sum(float a, float b) { return a * b / (a + b); }

/// A curve given by samples that are spread evenly from `min` to `max`.
struct interpolation_table {
    float min;
    float max;
    std::span<const float> values;
};

/// The curve at `x`: linear between the samples and level beyond them.
constexpr float table_interpolate(const interpolation_table& table, float x) {
    if (x < table.min) return table.values.front();
    const std::size_t last = table.values.size() - 1;
    if (x >= table.max) return table.values[last];

    const float position = (x - table.min) * static_cast<float>(last) / (table.max - table.min);
    const auto k = static_cast<std::size_t>(position);
    if (k >= last) return table.values[last];
    const float fraction = position - static_cast<float>(k);
    return (1.0F - fraction) * table.values[k] + fraction * table.values[k + 1];
}

/// Sorts in place; `belongs_after(a, b)` tells whether `a` must follow `b`. Unlike the library's sort it
/// leaves equal elements in the same order on every platform, and so the engine plays the same moves.
template <typename Range, typename Compare>
void comb_sort(Range& range, Compare belongs_after) {
    const auto first = std::begin(range);
    const auto count = std::end(range) - first;
    auto gap = count;
    for (bool swapped = true; gap > 1 || swapped;) {
        gap = (gap * 10 + 3) / 13;
        swapped = false;
        for (auto k = gap; k < count; ++k) {
            if (!belongs_after(first[k - gap], first[k])) continue;
            std::swap(first[k - gap], first[k]);
            swapped = true;
        }
    }
}

}  // namespace zorvik
