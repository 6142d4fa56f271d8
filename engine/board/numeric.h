#pragma once

// The little arithmetic that the valuations share.

#include <cstdint>
#include <iterator>
#include <limits>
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

/// The remainders by a divisor that is fixed for a while. A divider takes longer than a lookup that hits the
/// cache, so the remainder is found by two multiplications with a fixed-point reciprocal; it is exact for
/// every word and every divisor.
class FixedRemainder {
public:
    constexpr explicit FixedRemainder(std::uint32_t divisor = 1)
        : divisor_(divisor), reciprocal_(std::numeric_limits<std::uint64_t>::max() / divisor + 1) {}

    constexpr std::uint32_t divisor() const { return divisor_; }

    /// `word % divisor()`.
    constexpr std::uint32_t of(std::uint32_t word) const {
        const std::uint64_t fraction = reciprocal_ * word;
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(fraction) * divisor_) >> 64);
    }

private:
    std::uint32_t divisor_;
    std::uint64_t reciprocal_;  ///< 2^64 / divisor, rounded up, modulo 2^64.
};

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
