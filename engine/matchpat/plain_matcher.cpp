/*
 * Tests patterns at each anchor in several steps: the cells around it are packed into one word,
 * the index names candidates for that word, mask and extent thin them out, and the points listed
 * by the survivors are looked up on the board. What passes mask and extent is kept in
 * `shortlists`, shared by the scans of all databases that come here, so an unchanged window skips
 * those steps. `fix_pattern_extents` must run before a scan on a new board size, since it both
 * stretches the extents and empties that store.
 */
#include <algorithm>

#include "engine/matchpat/prefilter.h"
#include "engine/matchpat/scan.h"

namespace zorvik {
namespace {

/// For each transformation, which of PATTERN_STEPS each of them becomes.
constexpr auto TURNED_STEPS = [] {
    std::array<std::array<int, 4>, TRANSFORMATION_COUNT> turned = {};
    for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
        for (int k = 0; k < 4; k++) {
            // Transformations only turn and mirror, so a unit step becomes another unit step and
            // the search finds it.
            const auto* step = std::ranges::find(PATTERN_STEPS, transform_point(PATTERN_STEPS[k], t));
            turned[t][k] = static_cast<int>(step - PATTERN_STEPS.begin());
        }
    }
    return turned;
}();

/// Stretches one direction of an extent from the side that lies on an edge.
void stretch(std::int8_t& low, std::int8_t& high, int span, bool low_on_edge, bool high_on_edge) {
    // The side on the edge stays put and the other moves until the extent spans the board, so it
    // fits only with that side exactly on the edge. On a 19-line board, a top edge at -1 gives a
    // high of 17, which leaves room only for an anchor in row 1. Starting from the fixed side and
    // the drawn span lets this be repeated for another size.
    int stretched = std::max(span, board_size - 1);
    // A pattern that runs from edge to edge fits no wider board.
    if (low_on_edge && high_on_edge && span < stretched) stretched = board_size;
    if (low_on_edge) {
        high = static_cast<std::int8_t>(low + stretched);
    } else if (high_on_edge) {
        low = static_cast<std::int8_t>(high - stretched);
    }
}

/// The lines between a point and the edge, in the directions of PATTERN_STEPS.
using Room = std::array<int, 4>;

Room room_around(Point pos) {
    return {board_size - 1 - row_of(pos), board_size - 1 - column_of(pos), row_of(pos), column_of(pos)};
}

// The first cell read ends in the highest bits, an order that the masks of the patterns rely on.
// Cells past the south or east edge count as `GRAY` without a look at the board.
std::uint32_t read_window(Point anchor, const Room& room, Color color) {
    std::uint32_t window = 0;
    for (int i = WINDOW_FIRST; i <= WINDOW_LAST; i++) {
        for (int j = WINDOW_FIRST; j <= WINDOW_LAST; j++) {
            const Color content = i <= room[0] && j <= room[1] ? board[anchor + i * SOUTH + j * EAST] : GRAY;
            window = window << CELL_BITS | cell_for(content, color);
        }
    }
    return window;
}

// Turns the room instead of the extent: if a transformation takes south to east, `maxi` is held
// against the room in the east.
bool extent_fits(const pattern& shape, int transformation, const Room& room) {
    const auto& turned = TURNED_STEPS[transformation];
    return shape.maxi <= room[turned[0]] && shape.maxj <= room[turned[1]] && -shape.mini <= room[turned[2]] &&
           -shape.minj <= room[turned[3]];
}

// Needs a match whose extent fits, because the listed points are read without a bounds test of
// their own. A scan without a goal counts as touching it from the start.
bool elements_fit(const pattern_scan& scan, const pattern_match& match) {
    bool touches_goal = scan.goal == nullptr;
    for (const pattern_element& element : match.pattern->patn) {
        const Point pos = match.point(element);
        CHECK_AT(ON_BOARD1(pos), pos);
        if ((accepted_cells(element.att) >> cell_for(board[pos], scan.color) & 1) == 0) return false;
        if (scan.class_rejects(*match.pattern, pos)) return false;
        touches_goal = touches_goal || scan.is_goal_stone(pos);
    }
    return touches_goal;
}

void trace_candidate(const pattern_match& match) {
    const pattern& shape = *match.pattern;
    const pattern_point from = transform_point({shape.mini, shape.minj}, match.transformation);
    const pattern_point to = transform_point({shape.maxi, shape.maxj}, match.transformation);
    print_to_stderr("---\nconsidering pattern '%s', rotation %d at %1m. Range %d,%d -> %d,%d\n", shape.name,
                    match.transformation, match.anchor, from.i, from.j, to.i, to.j);
}

// Bits cleared in the mask are free. Window 1001 under mask 1100 leaves 1000, and fits if that is
// the value.
bool window_fits(const pattern& shape, int transformation, std::uint32_t window) {
    return (window & shape.grid_and_mask[transformation]) == shape.grid_value[transformation];
}

/// The patterns that fit the window and the room of an anchor. Valuation scans the board again after every
/// candidate move, and finds nearly all windows as they were.
struct shortlist {
    const pattern_database* database = nullptr;
    Point anchor = NO_MOVE;
    std::uint32_t window = 0;
    FixedList<OrientedPattern, 54> candidates;  ///< Of no use when full.
};

constexpr int SHORTLIST_BITS = 11;
std::array<shortlist, 1 << SHORTLIST_BITS> shortlists;

const shortlist& shortlist_for(const pattern_database& database, Point anchor, std::uint32_t window) {
    constexpr std::uint32_t SCATTER = 0x9E3779B1;
    // The match colour is not part of the key, since the window already codes its cells relative
    // to that colour. The size of the database merely spreads the slots; the comparison below
    // decides, so a collision costs a rebuild and not a wrong list.
    const auto key =
        static_cast<std::uint32_t>((window * SCATTER ^ anchor) * SCATTER + database.patterns.size());
    shortlist& list = shortlists[key * SCATTER >> (32 - SHORTLIST_BITS)];
    if (list.database == &database && list.anchor == anchor && list.window == window) return list;

    list = {&database, anchor, window};
    const Room room = room_around(anchor);
    for (const OrientedPattern candidate : database.index->candidates(window)) {
        // A candidate packs pattern and transformation into one number: with eight
        // transformations, 43 is pattern 5 under transformation 3.
        const pattern& shape = database.patterns[candidate / TRANSFORMATION_COUNT];
        const int t = candidate % TRANSFORMATION_COUNT;
        if (!window_fits(shape, t, window) || !extent_fits(shape, t, room)) continue;
        list.candidates.push_back(candidate);
        if (list.candidates.full()) break;
    }
    return list;
}

void plain_match_at_anchor(const pattern_scan& scan, Point anchor) {
    const Room room = room_around(anchor);
    const std::uint32_t window = read_window(anchor, room, scan.color);
    const auto match_of = [&](OrientedPattern candidate) {
        return pattern_match{anchor, scan.color, &scan.database.patterns[candidate / TRANSFORMATION_COUNT],
                             candidate % TRANSFORMATION_COUNT};
    };

    // A copy, since a callback may start another match.
    const auto listed = shortlist_for(scan.database, anchor, window).candidates;
    // A full list may have been cut short, and debugging traces even candidates that lack room, so
    // both cases go through the whole index below.
    if (!listed.full() && !debugging(DEBUG_MATCHER)) {
        for (const OrientedPattern candidate : listed) {
            const pattern_match match = match_of(candidate);
            scan.conclude(match, elements_fit(scan, match));
        }
        return;
    }

    for (const OrientedPattern candidate : scan.database.index->candidates(window)) {
        const pattern_match match = match_of(candidate);
        if (!window_fits(*match.pattern, match.transformation, window)) continue;
        if (debugging(DEBUG_MATCHER)) trace_candidate(match);
        if (extent_fits(*match.pattern, match.transformation, room))
            scan.conclude(match, elements_fit(scan, match));
    }
}

}  // namespace

void fix_pattern_extents(std::span<pattern> patterns) {
    // The lists were chosen by the old extents and board size, neither of which is in their key. A
    // null database equals none that is asked for, so each slot is rebuilt at its next use.
    for (shortlist& list : shortlists) list.database = nullptr;
    for (pattern& shape : patterns) {
        const auto on_edge = [&](edge_flag edge) { return (shape.edge_flags & edge) != 0; };
        stretch(shape.mini, shape.maxi, shape.height, on_edge(EDGE_TOP), on_edge(EDGE_BOTTOM));
        stretch(shape.minj, shape.maxj, shape.width, on_edge(EDGE_LEFT), on_edge(EDGE_RIGHT));
    }
}

void scan_plain(const pattern_scan& scan) {
    for (const Point pos : board_points()) {
        if (scan.is_anchor(pos)) plain_match_at_anchor(scan, pos);
    }
}

}  // namespace zorvik
