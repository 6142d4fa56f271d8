#pragma once

// A stable sort of our own. The standard one borrows its buffer through `std::get_temporary_buffer`, which
// C++20 deprecates, and a library that still calls it makes every use of `std::stable_sort` warn.

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <ranges>
#include <utility>
#include <vector>

namespace zorvik {

/// Sorts as `std::ranges::stable_sort` does: elements whose projections compare equal keep their order.
template <std::ranges::random_access_range Range, typename Compare = std::ranges::less,
          typename Projection = std::identity>
void sort_stably(Range&& range, Compare compare = {}, Projection projection = {}) {
    std::vector elements(std::make_move_iterator(std::ranges::begin(range)),
                         std::make_move_iterator(std::ranges::end(range)));
    std::vector<std::size_t> order(elements.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        const auto& key_a = std::invoke(projection, elements[a]);
        const auto& key_b = std::invoke(projection, elements[b]);
        if (std::invoke(compare, key_a, key_b)) return true;
        return !std::invoke(compare, key_b, key_a) && a < b;
    });
    auto place = std::ranges::begin(range);
    for (const std::size_t from : order) *place++ = std::move(elements[from]);
}

}  // namespace zorvik
