/*
 * Looks up and files moves in the parallel lists, sorting again after each filing so that the
 * first FAILS still marks the end.
 */
#include "engine/records/tactical_points.h"

#include <algorithm>
#include <utility>

namespace zorvik {
namespace {

/// Sorts by falling code; moves with equal codes keep their order.
void move_list_sort(std::span<Point> points, std::span<result_code> codes) {
    for (std::size_t next = 1; next < codes.size(); next++) {
        for (std::size_t k = next; k > 0 && codes[k] > codes[k - 1]; k--) {
            std::swap(points[k], points[k - 1]);
            std::swap(codes[k], codes[k - 1]);
        }
    }
}

}  // namespace

result_code move_list_lookup(Point move, std::span<const Point> points, std::span<const result_code> codes) {
    for (std::size_t k = 0; k < codes.size() && codes[k] != FAILS; k++) {
        if (points[k] == move) return codes[k];
    }
    return FAILS;
}

void move_list_set_code(Point move, result_code code, std::span<Point> points, std::span<result_code> codes) {
    std::size_t k = 0;
    while (k < codes.size() && (codes[k] == FAILS || points[k] != move)) k++;

    if (k < codes.size()) {
        // Filing FAILS for a listed move thus delists it: the sort sinks the entry to the tail.
        codes[k] = std::min(codes[k], code);
    } else if (code > codes.back()) {
        // The list is sorted, so no entry is worse than the one given up here.
        points.back() = move;
        codes.back() = code;
    }
    move_list_sort(points, codes);
}

}  // namespace zorvik
