// Who owns a point, as territory, moyo or area, and the connected regions of points with one owner.

#include <cmath>

#include "engine/analysis/influence/computation.h"
#include "engine/board/check.h"
#include "engine/board/position.h"
#include "engine/records/dragon_data.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

// Territory values are signed: below zero they favour Black, above zero White.
constexpr float territory_threshold = 0.95F;
constexpr dominance area_thresholds = {3.0F, 1.0F, 40.0F};

Color dominant_color(const influence_data& q, Point pos, const dominance& needed) {
    const auto dominates = [&](float own, float other) {
        // All comparisons are strict. With a ratio of 3, influence of 10 against 3 passes that
        // test, since 10 > 9, but 10 against 4 does not.
        return own > needed.ratio * other && own > needed.minimum && other < needed.opponent_maximum;
    };
    const float black = q.black.influence[pos];
    const float white = q.white.influence[pos];
    return dominates(black, white) ? BLACK : dominates(white, black) ? WHITE : EMPTY;
}

/// The moyo that a dragon can count on for its life: without unsettled strings and cutting points.
Color restricted_moyo_owner(const influence_data& q, Point pos) {
    if (worm[pos].attack_codes[0] != FAILS && worm[pos].defense_codes[0] != FAILS) return EMPTY;
    Color owner = territory_owner(q, pos);
    if (owner == EMPTY) owner = dominant_color(q, pos, current_style.moyo_restricted_thresholds);
    // An EMPTY owner stays EMPTY whichever way this test goes.
    return is_cutting_point(pos, owner) ? EMPTY : owner;
}

// Flood fill over orthogonally connected points of one owner. Numbering carries on from
// q.region_count, so the regions of successive calls form consecutive blocks in q.regions.
template <typename OwnerTest>
void segment_region(influence_data& q, OwnerTest owner_of, region_kind kind, PointMap<int>& segmentation) {
    // Holds each point's owner until a region takes the point, so it also serves as the visited
    // mark and owner_of runs once per point.
    PointMap<Color> unclaimed{};
    for (Point pos : board_points()) unclaimed[pos] = owner_of(q, pos);
    segmentation.fill(0);

    for (Point start : board_points()) {
        const Color owner = unclaimed[start];
        if (owner == EMPTY) continue;
        // Incrementing first makes numbers start at 1, which leaves 0 in the segmentation for
        // points without a region.
        influence_region& region = q.regions[++q.region_count];
        region = {kind, owner, 0, 0.0F};

        PointList queue;
        queue.push_back(start);
        unclaimed[start] = EMPTY;
        for (int k = 0; k < queue.size(); k++) {
            const Point pos = queue[k];
            segmentation[pos] = q.region_count;
            // The owner's own safe stones connect a region and get its number but add nothing to
            // its size. Five points with two such stones give size 3.
            if (!q.safe[pos] || board[pos] != owner) {
                region.size++;
                region.territorial_value += std::abs(q.territory_value[pos]);
            }
            for (Point neighbor : neighbors(pos)) {
                if (unclaimed[neighbor] != owner) continue;
                // Cleared on queueing, not on visiting; otherwise a point with two queued
                // neighbours would be counted twice.
                unclaimed[neighbor] = EMPTY;
                queue.push_back(neighbor);
            }
        }
    }
}

// Renumbers the regions of one kind from 1. This relies on segment_influence filling the kinds in
// ascending order of region_kind: after 3 regions of lower kinds, region 5 becomes 2.
region_summary summarize(const influence_data& q, region_kind kind, const PointMap<int>& segmentation) {
    region_summary summary{};
    int skipped = 0;
    for (int number = 1; number <= q.region_count; number++) {
        const influence_region& region = q.regions[number];
        if (region.kind < kind) skipped++;
        if (region.kind != kind) continue;
        summary.count++;
        summary.size[summary.count] = region.size;
        summary.owner[summary.count] = region.owner;
        summary.territorial_value[summary.count] = region.territorial_value;
    }
    // Points with 0 are left out, as the subtraction would make them negative.
    for (Point pos : board_points())
        if (segmentation[pos] != 0) summary.region[pos] = segmentation[pos] - skipped;
    return summary;
}

}  // namespace

// Any opposing influence at all, however small, rules territory out, even if the value passes the
// threshold.
Color territory_owner(const influence_data& q, Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    const float black = q.black.influence[pos];
    const float white = q.white.influence[pos];
    if (black > 0.0F && white == 0.0F && q.territory_value[pos] < -territory_threshold) return BLACK;
    if (white > 0.0F && black == 0.0F && q.territory_value[pos] > territory_threshold) return WHITE;
    return EMPTY;
}

// Territory is asked first, so each territory point is also moyo of the same owner, and likewise
// area.
Color moyo_owner(const influence_data& q, Point pos) {
    const Color owner = territory_owner(q, pos);
    return owner != EMPTY ? owner : dominant_color(q, pos, current_style.moyo_thresholds);
}

Color area_owner(const influence_data& q, Point pos) {
    const Color owner = moyo_owner(q, pos);
    return owner != EMPTY ? owner : dominant_color(q, pos, area_thresholds);
}

bool influence_safe_stone(const influence_data& q, Point pos) {
    const Color color = board[pos];
    CHECK_AT(IS_STONE(color), pos);
    return q.safe[pos] && q.of(color).strength[pos] > 0.0F;
}

// Needs current territory values, so compute_territory_values has to run first. Resetting the
// count discards the earlier regions of all three kinds.
void segment_influence(influence_data& q) {
    q.region_count = 0;
    segment_region(q, territory_owner, TERRITORY_REGION, q.territory_segmentation);
    segment_region(q, restricted_moyo_owner, MOYO_REGION, q.moyo_segmentation);
    segment_region(q, area_owner, AREA_REGION, q.area_segmentation);
}

void segment_initial_influence() {
    segment_influence(initial_black_influence);
    segment_influence(initial_white_influence);
}

region_summary get_territory_regions(const influence_data& q) {
    return summarize(q, TERRITORY_REGION, q.territory_segmentation);
}

region_summary get_moyo_regions(const influence_data& q) {
    return summarize(q, MOYO_REGION, q.moyo_segmentation);
}

// Owners follow the restricted moyo, while values are filled in even where the owner is EMPTY.
moyo_maps moyo_and_territory_maps(const influence_data& q) {
    moyo_maps maps{};
    for (Point pos : board_points()) {
        maps.owner[pos] = restricted_moyo_owner(q, pos);
        maps.value[pos] = std::abs(q.territory_value[pos]);
    }
    return maps;
}

}  // namespace zorvik
