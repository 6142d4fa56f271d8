// The cached readings show where the engine has had to think hardest. Their weight is spread over the empty
// points beside the stones that they were about.

#include "engine/board/liberties.h"
#include "engine/reading/cache/cache_table.h"
#include "engine/records/dragon_data.h"

namespace zorvik {
namespace {

/// Less work than this says nothing about where the trouble lies.
constexpr int NEGLIGIBLE_WORK = 100;

// A step found below this index is straight, and one from 4 to 7 is diagonal, so `delta` must list
// its straight steps first.
constexpr int STRAIGHT_STEPS = 4;

/// The first of the eight steps from `pos` that leads to a wanted stone.
std::optional<int> first_step_to(Point pos, auto is_wanted) {
    // Taking the steps in order means that a wanted stone straight beside the point wins over a
    // diagonal one.
    for (int k = 0; k < std::ssize(delta); ++k) {
        if (IS_STONE(board[pos + delta[k]]) && is_wanted(pos + delta[k])) return k;
    }
    return std::nullopt;
}

/// Whether a diagonal step passes an empty point or a string that could be captured.
bool diagonal_is_open(Point pos, int step) {
    // Both ends of the step are on the board, so the two points between are as well. The empty
    // case comes first so that `countlib` is asked only about stones.
    const auto gives_way = [](Point between) { return board[between] == EMPTY || countlib(between) <= 2; };
    return gives_way(pos + row_delta[step] * SOUTH) || gives_way(pos + col_delta[step] * EAST);
}

void spread_string_hotspot(PointMap<float>& heat, Point str, float share) {
    if (board[str] == EMPTY) {
        // No string stands here now, so the point itself and the empty points around it take the
        // weight instead.
        heat[str] += share;
        for (Point pos : surrounding_points(str)) {
            if (board[pos] == EMPTY) heat[pos] += share;
        }
        return;
    }
    for (Point pos : board_points()) {
        if (board[pos] != EMPTY) continue;
        const auto step = first_step_to(pos, [str](Point stone) { return is_same_string(stone, str); });
        if (step && (*step < STRAIGHT_STEPS || diagonal_is_open(pos, *step))) heat[pos] += share;
    }
}

void spread_dragon_hotspot(PointMap<float>& heat, Point target, float share, const ActiveArea& area) {
    if (!IS_STONE(board[target])) return;
    for (Point pos : board_points()) {
        if (board[pos] != EMPTY) continue;
        // A stone counts if it belongs to the target or to a neighbouring dragon of the same
        // colour, and even then only if its string has at most four liberties or the empty point
        // is on the edge.
        const auto step = first_step_to(pos, [&](Point stone) {
            return (is_same_dragon(stone, target) ||
                    (board[stone] == board[target] && are_neighbor_dragons(stone, target))) &&
                   (countlib(stone) <= 4 || is_edge_point(pos));
        });

        // With a share of 0.4, a point straight beside the target gains 0.4, one straight beside a
        // neighbouring dragon or on an open diagonal gains 0.2, and one in the area with no such
        // stone loses 0.2, so heat can be negative. A closed diagonal changes nothing.
        if (!step) {
            // A move here would only spoil the cached result.
            if (area.expects_empty(pos)) heat[pos] -= share / 2;
        } else if (*step < STRAIGHT_STEPS) {
            heat[pos] += is_same_dragon(pos + delta[*step], target) ? share : share / 2;
        } else if (diagonal_is_open(pos, *step)) {
            heat[pos] += share / 2;
        }
    }
}

void spread_reading(PointMap<float>& heat, const persistent_cache_entry& entry, float share) {
    const cache_question& question = entry.question;
    CHECK_AT(question.routine == ATTACK || question.routine == FIND_DEFENSE, question.apos);
    spread_string_hotspot(heat, question.apos, share);
}

void spread_owl_reading(PointMap<float>& heat, const persistent_cache_entry& entry, float share) {
    const cache_question& question = entry.question;
    debug_print(DEBUG_OWL_PERSISTENT_CACHE, "Owl hotspots: %d %1m %f\n", question.routine, question.apos,
                share);
    switch (question.routine) {
        case OWL_ATTACK:
        case OWL_DEFEND:
        case OWL_THREATEN_ATTACK:
        case OWL_THREATEN_DEFENSE:
            spread_dragon_hotspot(heat, question.apos, share, entry.active_area);
            break;
        case OWL_DOES_DEFEND:
        case OWL_DOES_ATTACK:
        case OWL_CONFIRM_SAFETY: spread_dragon_hotspot(heat, question.bpos, share, entry.active_area); break;
        case OWL_CONNECTION_DEFENDS:
            spread_dragon_hotspot(heat, question.bpos, share, entry.active_area);
            spread_dragon_hotspot(heat, question.cpos, share, entry.active_area);
            break;
        case OWL_SUBSTANTIAL:
            if (!IS_STONE(board[question.apos])) break;
            for (Point lib : findlib(question.apos)) heat[lib] += share;
            break;
        default: CHECK_AT(0, question.apos);
    }
}

PointMap<float> hotspots(const PersistentCache& cache, std::int64_t persistent_cache_entry::*work,
                         auto spread) {
    std::int64_t total = 0;
    for (const persistent_cache_entry& entry : cache.entries()) total += entry.*work;

    PointMap<float> heat{};
    // The early return also keeps a total of zero from reaching the division below. Past it,
    // entries of 300 and 100 make a total of 400 and get shares of 0.75 and 0.25.
    if (total <= NEGLIGIBLE_WORK) return heat;
    for (const persistent_cache_entry& entry : cache.entries()) {
        spread(heat, entry, static_cast<float>(entry.*work) / static_cast<float>(total));
    }
    return heat;
}

}  // namespace

PointMap<float> reading_hotspots() {
    return hotspots(reading_cache, &persistent_cache_entry::cost, spread_reading);
}

// Weighs by score, so reuse counts: an entry of cost 200 that was hit once weighs 400 before
// ageing, while `reading_hotspots` would still count 200.
PointMap<float> owl_hotspots() {
    return hotspots(owl_cache, &persistent_cache_entry::score, spread_owl_reading);
}

}  // namespace zorvik
