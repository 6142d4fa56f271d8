#pragma once

// The store of move reasons. The engine does not search the game tree: every module files its reasons for
// playing at a point here (see adders.h), and move generation turns the reasons of each point into a value.

#include <optional>

#include "engine/board/fixed_list.h"
#include "engine/board/geometry.h"
#include "engine/reasons/move_reason.h"

namespace zorvik {

inline constexpr int MAX_REASONS_PER_MOVE = 120;
inline constexpr int MAX_MOVE_REASONS = 1000;
inline constexpr int MAX_IGNORED_THREAT_TARGETS = 6;

/// More than any move can be worth.
inline constexpr float HUGE_MOVE_VALUE = 3610.0F;

/// All that is known about playing at one point.
struct move_candidate {
    // What the move is worth.
    float value = 0;
    float final_value = 0;          ///< After values have been handed on to replacement moves.
    float additional_ko_value = 0;  ///< What it gains when it is played as a ko threat.
    float territorial_value = 0;
    float strategical_value = 0;
    float secondary_value = 0;  ///< Gains that matter only if the analysis is wrong: a tie breaker.

    // What patterns think of its shape.
    float max_positive_shape = 0;
    float max_negative_shape = 0;
    int positive_shape_count = 0;
    int negative_shape_count = 0;

    // What it threatens, and what the opponent would threaten by playing here first.
    float followup_value = 0;
    float influence_followup_value = 0;
    float reverse_followup_value = 0;

    // Bounds that overrule the valuation.
    float min_value = 0;
    float max_value = HUGE_MOVE_VALUE;
    float min_territorial_value = 0;
    float max_territorial_value = HUGE_MOVE_VALUE;

    // The variety of play: a draw from [0, 1), and how much it counts.
    float random_number = 0;
    float randomness_weight = 1;

    bool move_safety = false;        ///< The stone played will live.
    bool worthwhile_threat = false;  ///< Worth playing as a mere threat when nothing else is left.

    FixedList<move_reason*, MAX_REASONS_PER_MOVE> reasons;
    FixedList<Point, MAX_IGNORED_THREAT_TARGETS> ignored_threat_targets;

    /// The most that chance can add to the value.
    double random_term_range() const { return 0.01 * randomness_weight; }
};

/// The target of a reason that concerns two worms or dragons.
struct target_pair {
    Point what1;
    Point what2;

    bool operator==(const target_pair&) const = default;
};

/// A worm whose capture would give a dragon eye space.
struct lunch_pair {
    Point eater;
    Point food;

    bool operator==(const lunch_pair&) const = default;
};

inline constexpr int MAX_CONNECTION_PAIRS = 962;
inline constexpr int MAX_TARGET_PAIRS = 100;
inline constexpr int MAX_POTENTIAL_SEMEAIS = 50;
inline constexpr int MAX_LUNCH_PAIRS = 240;

inline PointMap<move_candidate> candidate_moves;

/// For each point the move to play in its stead, or NO_MOVE.
inline PointMap<Point> replacement_map;

inline FixedList<target_pair, MAX_CONNECTION_PAIRS> connection_pairs;
inline FixedList<target_pair, MAX_TARGET_PAIRS> either_pairs;
inline FixedList<target_pair, MAX_TARGET_PAIRS> all_pairs;
inline FixedList<target_pair, MAX_POTENTIAL_SEMEAIS> potential_semeai_pairs;
inline FixedList<lunch_pair, MAX_LUNCH_PAIRS> lunch_pairs;

/// The colour whose moves were reviewed; EMPTY until the first review after a reset.
inline Color move_reasons_color = EMPTY;

/// Empties the store and draws a new random number for every point.
void reset_move_reasons();

/// Files a reason, unless it is known already, lies outside the search area or finds the store full.
void add_move_reason(Point pos, reason_kind kind, int what);

/// Withdraws a reason, if the move has it.
void remove_move_reason(Point pos, reason_kind kind, int what);

/// Matches every target in `move_reason_known` and the queries built on it.
inline constexpr int ANY_TARGET = -1;

/// Whether the move has a reason of this kind and target.
bool move_reason_known(Point pos, reason_kind kind, int what = ANY_TARGET);

// The index of a pair in its table. A new pair is appended; if the table is full there is no index.

/// Two worms, in either order, in `connection_pairs`.
std::optional<int> find_connection(Point worm1, Point worm2);
/// Two worms, in either order, in `either_pairs`.
std::optional<int> find_either_pair(Point worm1, Point worm2);
/// Two worms, in either order, in `all_pairs`.
std::optional<int> find_all_pair(Point worm1, Point worm2);
/// A dragon and one of its worms in `either_pairs`.
std::optional<int> find_target_pair(Point dr, Point lost_worm);

/// Records that the dragon at `eater` would gain eye space by capturing the worm at `food`.
void add_lunch(Point eater, Point food);

/// Forgets the lunches, which belong to one analysis of the dragons.
void clear_lunches();

}  // namespace zorvik
