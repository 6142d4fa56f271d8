#include "engine/movegen/handicap.h"

#include <algorithm>
#include <array>

#include "engine/board/game.h"
#include "engine/board/scoped_value.h"
#include "engine/matchpat/match.h"
#include "engine/movegen/aftermath.h"
#include "engine/movegen/genmove.h"
#include "engine/movegen/weighted_draw.h"

namespace zorvik {
namespace {

// ---- Fixed handicap ----

/// The three lines, counted from the top or from the left, whose crossings are the star points.
enum star_line { NEAR_LINE, MIDDLE_LINE, FAR_LINE };

struct star_point {
    star_line row;
    star_line column;
};

constexpr star_point CENTER = {MIDDLE_LINE, MIDDLE_LINE};

/// In the traditional order: the corners, the sides, the centre.
constexpr std::array<star_point, 9> fixed_handicap_points = {{
    {NEAR_LINE, FAR_LINE},
    {FAR_LINE, NEAR_LINE},
    {NEAR_LINE, NEAR_LINE},
    {FAR_LINE, FAR_LINE},
    {MIDDLE_LINE, NEAR_LINE},
    {MIDDLE_LINE, FAR_LINE},
    {NEAR_LINE, MIDDLE_LINE},
    {FAR_LINE, MIDDLE_LINE},
    CENTER,
}};

Point point_of(star_point star) {
    const int margin = board_size > 11 ? 3 : 2;
    const std::array lines = {margin, board_size / 2, board_size - 1 - margin};
    return point_at(lines[star.row], lines[star.column]);
}

/// An even board has no middle line, and on a small one the star points would crowd each other.
int max_fixed_handicap() {
    if (board_size >= 9 && board_size % 2 == 1) return 9;
    return board_size >= 7 ? 4 : 0;
}

// ---- Free handicap ----

constexpr int NOT_PLACING = -1;
int remaining_handicap_stones = NOT_PLACING;
int total_handicap_stones = NOT_PLACING;

constexpr int MAX_HANDICAP_CANDIDATES = 40;
/// Each point of value doubles a pattern's chance; one that is further than this below the best has none.
constexpr int VALUE_RANGE = 10;

int value_of(const pattern_match& match) { return static_cast<int>(match.pattern->value); }

PointList stones_placed_by(const pattern_match& match) {
    PointList stones = {match.move()};
    for (const pattern_element& element : match.pattern->patn) {
        if (element.att == ELEMENT_MARK) stones.push_back(match.point(element));
    }
    return stones;
}

void place_handicap_stone(Point pos) {
    place_setup_stone(pos, BLACK);
    --remaining_handicap_stones;
}

/// Places the stones of one of the best patterns, and tells whether any fitted.
bool free_handicap_by_patterns() {
    FixedList<pattern_match, MAX_HANDICAP_CANDIDATES> handicap_candidates;
    const auto free_handicap_callback = [&](const pattern_match& match) {
        if (stones_placed_by(match).size() > remaining_handicap_stones || !match.constraint_holds()) return;
        if (handicap_candidates.full()) {
            *std::ranges::min_element(handicap_candidates, {}, value_of) = match;
        } else {
            handicap_candidates.push_back(match);
        }
    };
    match_patterns(free_handicap_callback, BLACK, handicappat);
    if (handicap_candidates.empty()) return false;

    const int lowest_value = value_of(std::ranges::max(handicap_candidates, {}, value_of)) - VALUE_RANGE;
    const auto weight = [lowest_value](const pattern_match& match) {
        return value_of(match) >= lowest_value ? 1 << (value_of(match) - lowest_value) : 0;
    };
    for (Point pos : stones_placed_by(weighted_draw(handicap_candidates, weight))) place_handicap_stone(pos);
    return true;
}

void place_by_patterns() {
    // A pattern needs a stone to be anchored on, so the empty board gets one on each corner point meanwhile.
    PointList anchors;
    for (int row : {0, board_size - 1}) {
        for (int column : {0, board_size - 1}) anchors.push_unique(point_at(row, column));
    }

    for (Point pos : anchors) place_setup_stone(pos, BLACK);
    while (remaining_handicap_stones > 0 && free_handicap_by_patterns()) {
    }
    for (Point pos : anchors) remove_setup_stone(pos);
}

/// With the big points gone, the best use of a stone is to make the others unconditionally alive.
void place_by_aftermath() {
    const ScopedValue no_shortcut(play_mirror_go, false);
    while (remaining_handicap_stones > 0) {
        plain_genmove(BLACK);  // For the sake of its analysis.
        const Point move = aftermath_genmove(BLACK, /*capture_dead=*/false);
        if (move == PASS_MOVE) return;
        place_handicap_stone(move);
    }
}

}  // namespace

int fixed_handicap(int stones) {
    if (stones < 2) return 0;
    stones = std::min(stones, max_fixed_handicap());

    // The side points come in pairs, so an odd stone goes in the centre.
    const bool odd_stone = stones == 5 || stones == 7;
    if (odd_stone) place_setup_stone(point_of(CENTER), BLACK);
    for (int k = 0; k < (odd_stone ? stones - 1 : stones); ++k) {
        place_setup_stone(point_of(fixed_handicap_points[k]), BLACK);
    }
    return stones;
}

int place_free_handicap(int stones) {
    CHECK(stones == 0 || stones >= 2);
    if (stones == 0) return 0;

    const ScopedValue remaining(remaining_handicap_stones, stones);
    const ScopedValue total(total_handicap_stones, stones);
    place_by_patterns();
    place_by_aftermath();
    return stones - remaining_handicap_stones;
}

int free_handicap_remaining() {
    CHECK(remaining_handicap_stones >= 0);
    return remaining_handicap_stones;
}

int free_handicap_total() {
    CHECK(total_handicap_stones >= 0);
    return total_handicap_stones;
}

}  // namespace zorvik
