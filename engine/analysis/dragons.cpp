/*
 * Turns the worms of the game position into dragons and works out their eyes, lunches, weakness,
 * escape routes and statuses. make_dragons runs the stages in a fixed order, because later ones
 * read what earlier ones left in the shared dragon, dragon2 and eye records. Until the dragons are
 * numbered, a dragon is just a set of worms with a common origin, merged by the connection
 * patterns through join_dragons. While moves are on trial the same patterns write to a separate
 * map of origins instead, so the dragons of the game position stay as they are.
 */
#include "engine/analysis/dragons.h"

#include "engine/analysis/dragons/connection_pass.h"
#include "engine/analysis/dragons/health.h"
#include "engine/analysis/dragons/neighbors.h"
#include "engine/analysis/dragons/status.h"
#include "engine/analysis/dragons/territorial_eyes.h"
#include "engine/analysis/eyes/eye_spaces.h"
#include "engine/analysis/eyes/eye_values.h"
#include "engine/analysis/eyes/half_eyes.h"
#include "engine/analysis/influence.h"
#include "engine/analysis/surround.h"
#include "engine/analysis/worms.h"
#include "engine/board/output.h"
#include "engine/board/scoped_value.h"
#include "engine/board/strings.h"
#include "engine/reasons/store.h"

namespace zorvik {
namespace {

/// Once the dragons are numbered, no more worms may be joined.
bool dragon2_initialized = false;

/// What stands in for the dragons while the connection patterns examine a position that is being read.
PointMap<Point> reading_dragon_origin;

// Relabels the whole absorbed group, so that two stones belong together exactly when their entries
// are equal.
void join_reading_origins(Point kept, Point absorbed) {
    for (Point pos : board_points())
        if (reading_dragon_origin[pos] == absorbed) reading_dragon_origin[pos] = kept;
}

// Both arguments must be origins. The sizes are summed at the kept origin only; the records of the
// other stones catch up when measure_health copies the origin's record to them.
void absorb_dragon(Point kept, Point absorbed) {
    debug_print(DEBUG_DRAGONS, "joining dragon at %1m to dragon at %1m\n", absorbed, kept);
    dragon[kept].size += dragon[absorbed].size;
    dragon[kept].effective_size += dragon[absorbed].effective_size;
    // Hangs the absorbed dragon's worms onto the end of the kept one's list. Walking on from
    // `absorbed` then meets just the worms that need a new origin.
    next_worm_list[worms_of_dragon(kept).back()] = absorbed;
    for (Point w = absorbed; w != NO_MOVE; w = next_worm_in_dragon(w))
        for (Point stone : stones_of(w)) dragon[stone].origin = kept;
}

void amalgamate_worms() {
    for (Point pos : board_points()) worm[pos].cutstone2 = 0;
    find_cutting_points();
    find_pattern_connections();
}

void assign_dragon_ids() {
    for (Point pos : board_points()) {
        if (!IS_STONE(board[pos])) continue;
        const Point origin = dragon[pos].origin;
        // The first stone met of a dragon gives it a number and a dragon2 entry; its other stones
        // copy the number from the origin.
        if (dragon[origin].id == NO_DRAGON) {
            dragon[origin].id = number_of_dragons();
            dragon2.push_back({.origin = origin});
        }
        dragon[pos].id = dragon[origin].id;
    }
    dragon2_initialized = true;
    reset_surround_cache();
}

// The higher cutstone wins, and among equals the food with fewer liberties. On a full tie the
// present lunch stays.
bool is_better_lunch(Point food, Point lunch) {
    if (lunch == NO_MOVE) return true;
    if (worm[food].cutstone != worm[lunch].cutstone) return worm[food].cutstone > worm[lunch].cutstone;
    return worm[food].liberties < worm[lunch].liberties;
}

// Stones that cannot be saved are no lunch: they already count as eye space.
void find_dragon_lunches() {
    clear_lunches();
    for (Point str : worm_origins()) {
        const Point food = worm[str].lunch;
        if (food == NO_MOVE || worm[food].defense_codes[0] == FAILS) continue;
        add_lunch(str, food);

        dragon_details& details = dragon2_of(str);
        if (!is_better_lunch(food, details.lunch)) continue;
        details.lunch = worm[food].origin;
        trace("at %1m setting %1m.lunch to %1m (cutstone=%d)\n", str, details.origin, details.lunch,
              worm[food].cutstone);
    }
}

void compute_dragon_eye_values() {
    for (Point pos : board_points()) {
        for (Color color : {BLACK, WHITE}) {
            EyeMap& eye = eyes_of(color);
            // Only an eye space's origin is valued, so each space is worked out once, and its data
            // is then spread from there.
            if (eye[pos].origin != pos) continue;
            eye[pos].value = eye_space_value(pos, eye, half_eye, &vital_points_of(color)[pos]).value;
            spread_eye_data(pos, eye);
            debug_print(DEBUG_EYES, "%s eyespace at %1m: %s\n", color == BLACK ? "Black" : "White", pos,
                        eye_value_to_string(eye[pos].value));
        }
    }
}

// The order matters: half and false eyes are sought in the finished eye spaces, and the eye values
// depend on both.
void find_eyes_and_lunches() {
    build_eye_domains(&black_eye, &white_eye);
    find_dragon_lunches();
    for (Color color : {BLACK, WHITE}) find_half_and_false_eyes(color, eyes_of(color), half_eye);
    compute_dragon_eye_values();
    find_territorial_false_eyes();
}

// Weakness reads the genus, the lunch, the escape route and the influence, so these come first.
// The crude status comes after it because it needs the moyo sizes stored along with the
// weaknesses.
void measure_health() {
    const PointList origins = dragon_origins();
    for (dragon_details& details : dragon2) details.genus = compute_dragon_genus(details.origin);
    for (Point origin : origins) dragon2_of(origin).escape_route = compute_escape_route(origin);

    segment_initial_influence();
    compute_dragon_weaknesses();
    for (dragon_details& details : dragon2) details.weakness_pre_owl = details.weakness;

    for (Point origin : origins) dragon[origin].crude_status = compute_crude_status(origin);
    // Up to here only the origin's record holds the joined size and the crude status. That is also
    // why the crude status is asked for at origins: is_single_worm would compare with an outdated
    // size at other stones.
    for (Point pos : board_points()) dragon[pos] = dragon[dragon[pos].origin];
}

// Room to run is an illusion when it lies within a ring of enemy stones.
void find_surrounded_dragons() {
    for (dragon_details& details : dragon2) {
        details.surround_status =
            compute_surround_status(details.origin, NO_MOVE, SHOW_NO_SURROUND, &details.surround_size);
        if (details.surround_status == SURROUNDED) {
            details.escape_route = 0;
            debug_print(DEBUG_DRAGONS, "surrounded dragon found at %1m\n", details.origin);
        } else if (details.surround_status == WEAKLY_SURROUNDED) {
            // The weakness and crude status from measure_health were computed with the full escape
            // route; only later readers see the reduced one.
            details.escape_route /= 2;
            debug_print(DEBUG_DRAGONS, "weakly surrounded dragon found at %1m\n", details.origin);
        }
    }
}

}  // namespace

void make_dragons(bool stop_before_owl) {
    initialize_dragon_data();
    amalgamate_worms();
    assign_dragon_ids();
    find_eyes_and_lunches();
    measure_health();
    collect_neighbor_dragons();
    find_surrounded_dragons();
    if (!stop_before_owl) determine_dragon_statuses();
}

void initialize_dragon_data() {
    dragon.fill({});
    for (Point pos : board_points()) {
        const worm_data& w = worm[pos];
        dragon[pos] = {
            .color = w.color, .origin = w.origin, .size = w.size, .effective_size = w.effective_size};
        if (IS_STONE(board[pos]) && w.origin == pos)
            debug_print(DEBUG_DRAGONS, "Initializing dragon from worm at %1m, size %d\n", pos, w.size);
    }
    // Emptying dragon2 and clearing the flag belong together: joins are allowed again, and
    // numbering starts over.
    dragon2.clear();
    dragon2_initialized = false;
    next_worm_list.fill(NO_MOVE);
    cut_point_marks.fill(0);
    lively_white_dragons = 0;
    lively_black_dragons = 0;

    reset_half_eyes(half_eye);
    black_vital_points.fill({});
    white_vital_points.fill({});
}

void join_dragons(Point d1, Point d2) {
    const Point o1 = joined_dragon_origin(d1);
    const Point o2 = joined_dragon_origin(d2);
    if (o1 == o2) return;
    CHECK_AT(board[d1] == board[d2], d1);
    CHECK_AT(IS_STONE(board[d1]), d1);
    // On a trial position the first dragon's origin is simply kept, with no comparison of sizes.
    if (stackp > 0) return join_reading_origins(o1, o2);

    CHECK_AT(dragon2_initialized == 0, d1);
    // The worms at the two origins are compared, not the whole dragons. A dragon's origin is
    // therefore its largest worm, whatever the order of joins, and among equals the lowest point:
    // with two worms of 3 stones at 40 and 52, 40 stays.
    if (worm[o1].size > worm[o2].size || (worm[o1].size == worm[o2].size && o1 < o2)) {
        absorb_dragon(o1, o2);
    } else {
        absorb_dragon(o2, o1);
    }
}

Point joined_dragon_origin(Point pos) { return stackp > 0 ? reading_dragon_origin[pos] : dragon[pos].origin; }

PointMap<Point> recompute_dragon_origins() {
    CHECK(stackp > 0);
    // The cutting pass below writes to the same marks as the one for the game position, so it
    // works on an empty map for the length of this function.
    const ScopedValue game_cut_point_marks(cut_point_marks, {});
    // Each string starts as a group of its own, and points without a stone keep NO_MOVE.
    reading_dragon_origin.fill(NO_MOVE);
    for (Point pos : board_points())
        if (IS_STONE(board[pos])) reading_dragon_origin[pos] = string_origin(pos);
    find_cutting_points();
    find_pattern_connections();
    // Returned as a copy, since the next call overwrites the shared map.
    return reading_dragon_origin;
}

}  // namespace zorvik
