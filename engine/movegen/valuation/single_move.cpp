/*
 * Turns what is known about a move into one number in points. The entry point has the reasons
 * sorted and pruned, lets the territorial and then the strategic estimate fill the move's record
 * in `candidate_moves`, and sends the weighted sum through a chain of helpers. Each helper takes
 * the value so far and returns the adjusted one, and some also write to the record. The order
 * counts: the followup step leaves the ko value that the pure threat step reads, and the bounds
 * come last so that they hold for the final value.
 */
#include "engine/movegen/valuation/single_move.h"

#include <algorithm>
#include <cmath>

#include "engine/board/check.h"
#include "engine/board/liberties.h"
#include "engine/board/move_stack.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/movegen/blunders.h"
#include "engine/movegen/move_value_map.h"
#include "engine/movegen/valuation/discard_rules.h"
#include "engine/movegen/valuation/strategic.h"
#include "engine/movegen/valuation/territorial.h"
#include "engine/movegen/valuation/weights.h"
#include "engine/reasons/queries.h"
#include "engine/reasons/saved_stones.h"
#include "engine/records/worm_data.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// A move smaller than this is not played for its followup: it is better kept as a ko threat.
constexpr float MIN_VALUE_FOR_FOLLOWUP = 0.5F;
/// A followup counts half, since either side may get it...
constexpr double FOLLOWUP_SHARE = 0.5;
/// ...and however large it is, sente does little more than double a move.
constexpr double SENTE_FACTOR = 1.1;

constexpr float SECONDARY_SHARE = 0.05F;

/// Each point of shape scales the value by this much, but for the territory beyond the limit.
constexpr double SHAPE_BASE = 1.05;
constexpr float MAX_SHAPED_TERRITORY = 15.0F;

/// Each point of `connection_value` scales the value by this much, as if that lay between the two bounds.
constexpr double CONNECTION_BASE = 1.02;
constexpr float MIN_CONNECTION_STAKE = 1.0F;
constexpr float MAX_CONNECTION_STAKE = 5.0F;
// Caps only the part that comes from liberties; the number of joined strings is added on top of
// it.
constexpr int MAX_LIBERTY_BONUS = 4;

/// Among moves that are mere dame, those that cut or connect come first.
constexpr float DAME_VALUE = 0.3F;
constexpr float DAME_BONUS = 0.1F;

constexpr double PURE_THREAT_SHARE = 0.25;
constexpr double PURE_THREAT_DISCOUNT = 0.1;

/// Moves that are lifted to one minimum keep the order of their own values, except for urgent joseki moves,
/// among which chance decides.
constexpr float TIE_BREAKING_SHARE = 0.005F;
constexpr float MAX_TIE_BROKEN_MINIMUM = 25.0F;

// Descending by type, then descending by `what`. Equal reasons compare false both ways, as the
// sort requires.
bool move_reason_order(const move_reason* a, const move_reason* b) {
    return a->type != b->type ? a->type > b->type : a->what > b->what;
}

// Returns the value with its followup and leaves in `additional_ko_value` what was not counted.
// With value 10, followup 6, influence followup 2, reverse followup 4 and a weight of 1, the three
// limits are 6, 18 and 15, so 6 is added and 12 - 6 = 6 remains as ko value.
float with_followup(Point pos, float value) {
    move_candidate& candidate = candidate_moves[pos];
    candidate.influence_followup_value = std::max(candidate.influence_followup_value, 0.0F);
    const double followup = candidate.followup_value + candidate.influence_followup_value;
    const double reverse = candidate.reverse_followup_value;
    trace("  %1m:   %f - total followup value, added %f as territorial followup\n", pos, followup,
          candidate.influence_followup_value);

    if (value < MIN_VALUE_FOR_FOLLOWUP) {
        // The whole followup is kept as a threat here, scaled by shape, but without the influence
        // followup.
        candidate.additional_ko_value = shape_factor(pos) * (candidate.followup_value + reverse);
        return value;
    }

    // The second limit holds down moves that are mostly reverse sente: with value 4, no followup
    // and a reverse followup of 30, the limits are 15, 4 and 34.4, so the move gains just 4.
    const float contribution =
        std::min({FOLLOWUP_SHARE * (reverse + followup), followup + value, SENTE_FACTOR * value + reverse});
    if (contribution != 0) {
        trace("  %1m: %f - added due to followup (%f) and reverse followup values (%f)\n", pos, contribution,
              followup, reverse);
    }
    const float counted = valuation_weights.followup_weight * contribution;
    candidate.additional_ko_value = std::max(reverse + followup - counted, 0.0);
    return value + counted;
}

float with_secondary(Point pos, float value) {
    const float bonus = SECONDARY_SHARE * candidate_moves[pos].secondary_value;
    if (bonus != 0) trace("  %1m: %f - secondary\n", pos, bonus);
    return value + bonus;
}

float with_shape(Point pos, float value) {
    const move_candidate& candidate = candidate_moves[pos];
    if (candidate.positive_shape_count + candidate.negative_shape_count == 0) return value;

    const float factor = shape_factor(pos);
    // Territory beyond the limit is set aside before scaling and added back after it. With value
    // 30, territorial value 25 and factor 1.05, 10 points stay as they are and 20 become 21, which
    // makes 31.
    const float unscaled = std::max(candidate.territorial_value - MAX_SHAPED_TERRITORY, 0.0F);
    const float shaped = (value - unscaled) * factor + unscaled;
    if (trace_level) {
        print_to_stderr("  %1m: %f - shape %s\n", pos, shaped - value,
                        format_text("(shape values +%4.2f(%d) -%4.2f(%d), shape factor %5.3f)",
                                    candidate.max_positive_shape, candidate.positive_shape_count,
                                    candidate.max_negative_shape, candidate.negative_shape_count, factor));
    }
    return shaped;
}

float with_connections(Point pos, Color color, float value) {
    // The point is looked at from both sides, since taking it also denies it to the opponent.
    // Atari neighbours count just for our own side.
    const int count = connection_value(pos, color, true) + connection_value(pos, OTHER_COLOR(color), false);
    if (count == 0) return value;

    const float factor = std::pow(CONNECTION_BASE, count) - 1;
    // The clamp gives tiny moves a visible bonus and keeps it small for large ones: a count of 3
    // gives a factor of about 0.061, so a move of 20 points gains 0.061 * 5, about 0.31.
    const float bonus = factor * std::clamp(value, MIN_CONNECTION_STAKE, MAX_CONNECTION_STAKE);
    if (trace_level) {
        print_to_stderr("  %1m: %f - connects strings %s\n", pos, bonus,
                        format_text("(connect value %d, shape factor %5.3f)", count, factor));
    }
    return value + bonus;
}

float with_dame_bonus(Point pos, float value) {
    if (value >= DAME_VALUE ||
        !(move_reason_known(pos, REASON_CONNECT) || move_reason_known(pos, REASON_CUT))) {
        return value;
    }
    // The ceiling keeps the bonus from lifting a dame past `DAME_VALUE`: 0.1 becomes 0.2, but 0.25
    // becomes 0.3.
    const float raised = std::min(value + DAME_BONUS, DAME_VALUE);
    trace("  %1m: %f - cut/connect dame bonus\n", pos, raised - value);
    return raised;
}

bool move_is_not_blunder(Point pos, Color color) { return move_blunder_size(pos, color) == 0; }

/// When only dame are left, a threat costs nothing and the opponent may answer it wrongly.
float with_pure_threat(Point pos, Color color, float value, float pure_threat_value) {
    const move_candidate& candidate = candidate_moves[pos];
    // The blunder test stands last, so it runs only for a legal move on an empty point that has
    // passed the cheaper conditions.
    if (pure_threat_value <= 0 || !candidate.worthwhile_threat || value > pure_threat_value ||
        board[pos] != EMPTY || candidate.additional_ko_value <= 0 || !is_legal(pos, color) ||
        !move_is_not_blunder(pos, color)) {
        return value;
    }

    // With value 0, a ko value of 2 and a pure threat value of 1, the offer is 0.5, and the
    // discount for the full gap of 1 brings it to 0.45.
    const double offered =
        std::min<double>(value + PURE_THREAT_SHARE * candidate.additional_ko_value, pure_threat_value);
    const float as_threat =
        offered * (1 - PURE_THREAT_DISCOUNT * (pure_threat_value - value) / pure_threat_value);
    if (as_threat <= value) return value;
    trace("  %1m: %f - carry out threat or defend against threat\n", pos, as_threat - value);
    return as_threat;
}

// The bounds are changed in the record itself, so each call weights them again and raises the
// minimum again.
float within_bounds(Point pos, float value) {
    float& minimum = candidate_moves[pos].min_value;
    float& maximum = candidate_moves[pos].max_value;
    minimum *= valuation_weights.minimum_value_weight;
    maximum = std::max(maximum * valuation_weights.maximum_value_weight, minimum);
    // Two moves with a minimum of 10 and values of 4 and 6 get minima of 10.02 and 10.03, so the
    // better one stays ahead.
    if (minimum < MAX_TIE_BROKEN_MINIMUM) minimum += TIE_BREAKING_SHARE * value;

    // A minimum of 0 means that there is none, and a negative value is then left negative.
    if (value < minimum && minimum > 0) {
        value = minimum;
        trace("  %1m:   %f - minimum accepted value\n", pos, value);
    }
    if (value > maximum) {
        value = maximum;
        trace("  %1m:   %f - maximum accepted value\n", pos, value);
    }
    return value;
}

}  // namespace

float value_single_move(Point pos, Color color, float pure_threat_value, float our_score,
                        bool use_thrashing_dragon) {
    CHECK(stackp == 0);
    // Leaves before the record is touched, so the estimates in it are not refreshed for such a
    // move.
    if (is_antisuji_move(pos) || worm[pos].unconditional_status != UNKNOWN) return 0;

    move_candidate& candidate = candidate_moves[pos];
    if (!candidate.reasons.empty() || candidate.min_territorial_value > 0) {
        std::ranges::sort(candidate.reasons, move_reason_order);
        discard_redundant_move_reasons(pos);
        // Must run before the strategic estimate, which reads `territorial_value` when it weighs
        // lunches and connections.
        estimate_territorial_value(pos, color, our_score, false);
        estimate_strategical_value(pos, color, our_score, use_thrashing_dragon);
    }

    float value = valuation_weights.territorial_weight * candidate.territorial_value +
                  valuation_weights.strategical_weight * candidate.strategical_value;
    if (value > 0) {
        value = with_followup(pos, value);
        value = with_secondary(pos, value);
        value = with_shape(pos, value);
        value = with_connections(pos, color, value);
        value = with_dame_bonus(pos, value);
    } else {
        // A move without value of its own can still be a ko threat. The reverse followup counts
        // only up to the followup: 3 and 8 give 3 + 3 = 6 before the shape factor.
        const float reverse = std::min(candidate.followup_value, candidate.reverse_followup_value);
        candidate.additional_ko_value = shape_factor(pos) * (candidate.followup_value + reverse);
    }
    value = with_pure_threat(pos, color, value, pure_threat_value);
    value = within_bounds(pos, value);

    // A move is recorded even when its total is not positive, as long as one of its two parts is.
    if (value > 0 || candidate.territorial_value > 0 || candidate.strategical_value > 0) {
        trace("Move generation values %1m to %f\n", pos, value);
        record_move_value(pos, value);
    }
    return value;
}

// The strongest opinion for and against counts in full, and every further one as a single point.
float shape_factor(Point pos) {
    CHECK_AT(ON_BOARD1(pos), pos);
    const move_candidate& candidate = candidate_moves[pos];
    // The inner maximum keeps a count of 0 from taking a point away. A best opinion of 2 among
    // three good ones makes 4; against a single bad one of 1 the exponent is 3 and the factor
    // about 1.158.
    const double good = candidate.max_positive_shape + std::max(candidate.positive_shape_count - 1, 0);
    const double bad = candidate.max_negative_shape + std::max(candidate.negative_shape_count - 1, 0);
    return std::pow(SHAPE_BASE, good - bad);
}

int connection_value(Point pos, Color color, bool count_atari_neighbours) {
    FixedList<Point, 4> strings;
    for (Point neighbor : neighbors(pos)) {
        // A string that touches the point on two sides is entered once, and invincible strings are
        // left out.
        if (IS_STONE(board[neighbor]) && !worm[neighbor].invincible)
            strings.push_unique(string_origin(neighbor));
    }

    int own_strings = 0;
    int liberty_bonus = 0;
    for (Point str : strings) {
        const int liberties = countlib(str);
        if (board[str] == color) {
            ++own_strings;
            // One of our strings earns a bonus only if it is short of liberties and the move does
            // not leave it with fewer; with one or two liberties it earns double.
            if (liberties <= 4 && approx_liberty_count(pos, color, liberties) >= liberties) {
                liberty_bonus += liberties <= 2 ? 2 : 1;
            }
        } else if (liberties <= 2) {
            ++liberty_bonus;
            if (liberties == 1 && count_atari_neighbours) {
                // A string in atari can be taken off the board, which also helps the strings next
                // to it that are down to one liberty, so each of those adds a point.
                liberty_bonus += 1 + neighbor_strings_with_libs(str, 1).size();
            }
        }
    }

    // Merely adding a stone to one healthy string connects nothing.
    if (liberty_bonus == 0 && own_strings == 1) return 0;
    // Joining two strings of three liberties each, with none lost, gives 2 + 2 = 4. Three strings
    // of two liberties each would earn 6 for liberties, are capped at 4, and end at 7.
    return std::min(liberty_bonus, MAX_LIBERTY_BONUS) + own_strings;
}

float move_blunder_size(Point pos, Color color) {
    // The marks are built anew on each call from the dragons and worms that the move's reasons
    // save, so the result depends on the reasons present at that time.
    PointMarks safe_stones = mark_safe_stones(color, pos, get_saved_dragons(pos), get_saved_worms(pos));
    return tactical_blunder_size(pos, color, nullptr, &safe_stones);
}

}  // namespace zorvik
