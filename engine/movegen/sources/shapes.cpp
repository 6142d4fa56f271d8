/*
 * Runs the pattern databases over the board and turns each fit into move reasons and values. The
 * matchers call shape_pattern_callback or joseki_callback per match; these build a proposal, test
 * it, perform the pattern's action, and then file what the class bits and attributes ask for. The
 * order matters: collect_targets fills in the stones concerned and may drop class bits, which
 * has_effect and the filing steps then read from the proposal, not from the pattern. Joseki fits
 * skip file_shape_reasons and get their reasons from apply_pattern_values.
 */
#include "engine/movegen/sources/shapes.h"

#include <algorithm>
#include <span>

#include "engine/board/ko.h"
#include "engine/board/output.h"
#include "engine/board/strings.h"
#include "engine/matchpat/corner.h"
#include "engine/matchpat/match.h"
#include "engine/movegen/sources/fuseki.h"
#include "engine/reading/connections.h"
#include "engine/reading/move_tests.h"
#include "engine/reading/sequences.h"
#include "engine/reading/tactics.h"
#include "engine/reasons/adders.h"
#include "engine/reasons/search_mask.h"
#include "engine/records/dragon_data.h"
#include "engine/records/playout.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// The joseki classes whose value shrinks with the board.
constexpr ClassBits SCALED_JOSEKI_CLASSES = CLASS_JOSEKI_LESS_URGENT | CLASS_JOSEKI_MINOR;

/// The classes whose reasons are about the stones of the pattern, and all that give the move a reason.
constexpr ClassBits CLASSES_WITH_TARGETS =
    CLASS_CONNECT | CLASS_WEAK_CONNECT | CLASS_CUT | CLASS_STRATEGIC_ATTACK | CLASS_STRATEGIC_DEFENSE |
    CLASS_JOSEKI_STANDARD | SCALED_JOSEKI_CLASSES | CLASS_JOSEKI_URGENT | CLASS_JOSEKI_TRICK;
// CLASS_RESERVED counts here, so has_effect does not silently drop such a pattern and the CHECK in
// file_shape_reasons can catch it.
constexpr ClassBits CLASSES_WITH_REASONS = CLASSES_WITH_TARGETS | CLASS_RESERVED | CLASS_TERRITORY |
                                           CLASS_MOYO | CLASS_INVASION | CLASS_WORTHWHILE_THREAT |
                                           CLASS_FIXED_VALUE;

// The urgent and standard values hold on boards of any size; the two below them are for the full
// MAX_BOARD width and shrink in proportion, so at half that width 24 becomes 12.
constexpr float URGENT_JOSEKI_VALUE = 40.0F;
constexpr float STANDARD_JOSEKI_VALUE = 35.0F;
constexpr float LESS_URGENT_JOSEKI_VALUE = 24.0F;
constexpr float MINOR_JOSEKI_VALUE = 16.0F;
// The trace messages spell out 15 and 1 for these two shape values, so they have to change along
// with them.
constexpr float URGENT_JOSEKI_SHAPE = 15.0F;
constexpr float WEAK_CONNECTION_SHAPE = 1.0F;

/// On a large board the big opening points are all given the same value, so that chance chooses among them.
constexpr int SMALLEST_BOARD_FOR_FIXED_VALUES = 17;
constexpr double FIXED_VALUE_PREMIUM = 1.005;
constexpr float FIXED_VALUE_RANDOMNESS = 5.0F;

// ---- The stones that a pattern is about ----

constexpr int MAX_TARGETS = 5;
using Origins = FixedList<Point, MAX_TARGETS>;

struct pattern_targets {
    Origins dragons;
    Origins strings;
};

/// A fit of a pattern or a joseki, ready to be turned into reasons.
struct proposal {
    Point move;
    Color color;
    // A copy, so collect_targets can clear bits without touching the pattern. The attributes are
    // only a view of the pattern's own list, which must outlive the proposal.
    ClassBits classes;
    std::span<const pattern_attribute> attributes;
    pattern_targets own{};
    pattern_targets opponent{};

    bool has_class(ClassBits bits) const { return (classes & bits) != 0; }
};

bool survives(Point stone, Point move) {
    // The worm record tells of the position before the move, so a stone that can be attacked there
    // needs the move itself to defend it.
    return worm[stone].attack_codes[0] == FAILS || does_defend(move, stone);
}

/// Lists the dragon of `stone`, and with `as_string` its string. An own stone must be safe after the move.
void add_target(proposal& fit, Point stone, bool as_string) {
    const bool is_own = board[stone] == fit.color;
    pattern_targets& targets = is_own ? fit.own : fit.opponent;
    const auto add = [&](Origins& list, Point origin) {
        // Duplicates are dropped before any reading, and once the list is full further origins are
        // ignored. The test below is made on `stone`, not on its origin, so a dragon left out for
        // one weak stone can still enter through another that is safe.
        if (list.full() || list.contains(origin)) return;
        if (!is_own || survives(stone, fit.move)) list.push_back(origin);
    };
    add(targets.dragons, dragon[stone].origin);
    if (as_string) add(targets.strings, string_origin(stone));
}

/// False when the pattern wants its own stones alive and the move leaves one of them to be captured.
bool collect_targets(proposal& fit, const pattern_match& match) {
    if (!fit.has_class(CLASS_OWN_ALIVE | CLASSES_WITH_TARGETS)) return true;

    for (const pattern_element& element : match.pattern->patn) {
        const Point pos = match.point(element);
        if (!IS_STONE(board[pos])) continue;
        // Under CLASS_OWN_ALIVE one own stone that can be attacked and is not defended by the move
        // rejects the whole fit; without that class add_target merely leaves such a stone out.
        if (fit.has_class(CLASS_OWN_ALIVE) && board[pos] == fit.color &&
            worm[pos].attack_points[0] != NO_MOVE && !does_defend(fit.move, pos)) {
            return false;
        }
        add_target(fit, pos, element.att == ELEMENT_OWN || element.att == ELEMENT_OPPONENT);
    }
    // A connection or a cut needs two strings. Clearing the bit here means that a pattern with no
    // other effect is then turned down by has_effect before the move's safety is read.
    if (fit.own.strings.size() < 2) fit.classes &= ~CLASS_CONNECT;
    if (fit.opponent.strings.size() < 2) fit.classes &= ~CLASS_CUT;
    return true;
}

// ---- Reasons ----

template <typename Visit>
void for_each_pair(const Origins& strings, Visit visit) {
    // Each unordered pair comes once: three strings give (0,1), (0,2) and (1,2).
    for (int a = 0; a < strings.size(); ++a) {
        for (int b = a + 1; b < strings.size(); ++b) visit(strings[a], strings[b]);
    }
}

void file_cuts(const proposal& fit) {
    for_each_pair(fit.opponent.strings, [&fit](Point a, Point b) {
        // Two readings make a cut: the strings can be joined now if their owner moves first, and
        // can no longer be joined after fit.move. Strings that are apart already need only the
        // first reading, and if a connection by ko remains after the move, it is no cut.
        if (string_connect(a, b) == FAILS || play_connect_n(fit.color, true, {fit.move}, a, b) != FAILS)
            return;
        add_cut_move(fit.move, a, b);
        trace("...cuts strings %1m, %1m\n", a, b);
    });
}

void file_connections(const proposal& fit) {
    for_each_pair(fit.own.strings, [&fit](Point a, Point b) {
        // The reverse of file_cuts: the strings must be separable now, and `false` asks whether
        // they still are after the move.
        if (disconnect(a, b) == FAILS || play_connect_n(fit.color, false, {fit.move}, a, b) != FAILS) return;
        add_connection_move(fit.move, a, b);
        trace("...connects strings %1m, %1m\n", a, b);
    });
}

void file_strategical_defenses(const proposal& fit, const char* message = "...strategical defense of %1m\n") {
    for (Point origin : fit.own.dragons) {
        add_strategical_defense_move(fit.move, origin);
        trace(message, origin);
    }
}

void file_strategical_attacks(const proposal& fit) {
    for (Point origin : fit.opponent.dragons) {
        add_strategical_attack_move(fit.move, origin);
        trace("...strategical attack on %1m\n", origin);
    }
}

void file_territory(Point move) {
    add_expand_territory_move(move);
    trace("...expands territory\n");
}

void file_moyo(Point move) {
    add_expand_moyo_move(move);
    trace("...expands moyo\n");
}

void file_shape_reasons(const proposal& fit) {
    CHECK(!fit.has_class(CLASS_RESERVED));

    if (fit.has_class(CLASS_CUT)) file_cuts(fit);
    if (fit.has_class(CLASS_CONNECT)) file_connections(fit);
    if (fit.has_class(CLASS_WEAK_CONNECT)) {
        file_strategical_defenses(fit, "...strategical defense (weak connection) of %1m\n");
        add_shape_value(fit.move, WEAK_CONNECTION_SHAPE);
        trace("...shape value 1\n");
    }
    if (fit.has_class(CLASS_TERRITORY)) file_territory(fit.move);
    if (fit.has_class(CLASS_MOYO)) file_moyo(fit.move);
    if (fit.has_class(CLASS_INVASION)) {
        add_invasion_move(fit.move);
        trace("...is an invasion\n");
    }
    if (fit.has_class(CLASS_STRATEGIC_ATTACK)) file_strategical_attacks(fit);
    if (fit.has_class(CLASS_STRATEGIC_DEFENSE)) file_strategical_defenses(fit);
    if (fit.has_class(CLASS_WORTHWHILE_THREAT)) {
        trace("...worthwhile threat move\n");
        mark_worthwhile_threat(fit.move);
    }
}

// ---- Values ----

void apply_standard_joseki(const proposal& fit) {
    trace("...joseki standard move\n");
    file_territory(fit.move);
    file_moyo(fit.move);
    set_minimum_move_value(fit.move, STANDARD_JOSEKI_VALUE);
    trace("... minimum move value %f\n", STANDARD_JOSEKI_VALUE);
}

/// Here the shape attribute is a percentage, by which similar moves are ranked.
void apply_scaled_joseki(const proposal& fit) {
    const bool less_urgent = fit.has_class(CLASS_JOSEKI_LESS_URGENT);
    trace(less_urgent ? "...less urgent joseki move\n" : "...minor joseki move\n");
    if (less_urgent) {
        file_territory(fit.move);
        file_moyo(fit.move);
    }

    const auto attribute = std::ranges::find(fit.attributes, ATTRIBUTE_SHAPE, &pattern_attribute::kind);
    const float shape = attribute != fit.attributes.end() ? attribute->value : 0.0F;
    const double base = less_urgent ? LESS_URGENT_JOSEKI_VALUE : MINOR_JOSEKI_VALUE;
    // For a less urgent move on a board of MAX_BOARD width, a shape attribute of 10 gives 24 *
    // 1.10 = 26.4; without the attribute the value stays 24.
    auto value = static_cast<float>(base * board_size * (1.0 / MAX_BOARD));
    value = static_cast<float>(value * (1 + 0.01 * shape));

    if (fit.has_class(CLASS_FIXED_VALUE) && board_size >= SMALLEST_BOARD_FOR_FIXED_VALUES) {
        value = static_cast<float>(value * FIXED_VALUE_PREMIUM);
        // The same number is set as maximum here and as minimum below, which pins the move to one
        // value: 24 * 1.005 = 24.12 for a less urgent move at full width with no shape attribute.
        // Below 17 lines only the minimum is set.
        set_maximum_move_value(fit.move, value);
        raise_randomness_weight(fit.move, FIXED_VALUE_RANDOMNESS);
        trace("...move value %f (shape %f)\n", value, shape);
    } else {
        trace("...minimum move value %f (shape %f)\n", value, shape);
    }
    set_minimum_move_value(fit.move, value);
}

void apply_urgent_joseki(const proposal& fit) {
    trace("...joseki urgent move\n");
    file_strategical_defenses(fit);
    file_strategical_attacks(fit);
    add_shape_value(fit.move, URGENT_JOSEKI_SHAPE);
    trace("...shape value 15\n");
    set_minimum_move_value(fit.move, URGENT_JOSEKI_VALUE);
    trace("...(min) move value %f\n", URGENT_JOSEKI_VALUE);
}

void apply_attribute(Point move, const pattern_attribute& attribute) {
    const auto apply = [&](auto setter, const char* name) {
        setter(move, attribute.value);
        trace("...%s value %f\n", name, attribute.value);
    };
    switch (attribute.kind) {
        case ATTRIBUTE_MIN_VALUE: return apply(set_minimum_move_value, "(min) move");
        case ATTRIBUTE_MAX_VALUE: return apply(set_maximum_move_value, "max move");
        case ATTRIBUTE_MIN_TERRITORY: return apply(set_minimum_territorial_value, "(min) territorial");
        case ATTRIBUTE_MAX_TERRITORY: return apply(set_maximum_territorial_value, "max territorial");
        case ATTRIBUTE_SHAPE: return apply(add_shape_value, "shape");
        case ATTRIBUTE_FOLLOWUP: return apply(add_followup_value, "followup");
        case ATTRIBUTE_REVERSE_FOLLOWUP: return apply(add_reverse_followup_value, "reverse followup");
        default: CHECK_AT(attribute.kind <= ATTRIBUTE_REVERSE_FOLLOWUP, move);
    }
}

void apply_pattern_values(const proposal& fit) {
    if (fit.has_class(CLASS_JOSEKI_STANDARD)) apply_standard_joseki(fit);
    if (fit.has_class(SCALED_JOSEKI_CLASSES)) apply_scaled_joseki(fit);
    if (fit.has_class(CLASS_JOSEKI_URGENT)) apply_urgent_joseki(fit);
    if (fit.has_class(CLASS_JOSEKI_TRICK)) {
        trace("...joseki trick move\n");
        add_antisuji_move(fit.move);
        trace("...antisuji\n");
    }
    for (const pattern_attribute& attribute : fit.attributes) {
        // apply_scaled_joseki has already used this shape as a percentage, and adding it as a
        // shape value too would count it twice.
        if (attribute.kind == ATTRIBUTE_SHAPE && fit.has_class(SCALED_JOSEKI_CLASSES)) continue;
        apply_attribute(fit.move, attribute);
    }
}

// ---- The tests that a fit must pass ----

/// A fit that could not change anything is not worth any reading.
bool has_effect(const proposal& fit, const pattern& shape) {
    return fit.has_class(CLASSES_WITH_REASONS) || !fit.attributes.empty() || shape.has_action() ||
           shape.helper != nullptr;
}

bool is_safe_enough(const proposal& fit) {
    // A sacrifice need not survive, so being legal is enough, and a ko capture passes whatever
    // is_legal would say. Other moves need a full WIN: one that survives only by ko is refused.
    // CLASS_MUTUAL asks less of the opponent's stone on the same point, where a ko result will do.
    const bool playable = fit.has_class(CLASS_SACRIFICE)
                              ? move_is_ko_capture(fit.move, fit.color) || is_legal(fit.move, fit.color)
                              : safe_move(fit.move, fit.color) == WIN;
    return playable && (!fit.has_class(CLASS_MUTUAL) || safe_move(fit.move, OTHER_COLOR(fit.color)) != FAILS);
}

bool helper_agrees(const pattern_match& match) {
    if (match.pattern->helper == nullptr) return true;

    const char* name = match.pattern->name;
    debug_print(DEBUG_HELPER, "  asking helper to consider '%s'+%d at %1m\n", name, match.transformation,
                match.move());
    const bool accepted = match.helper_accepts();
    debug_print(
        DEBUG_HELPER,
        accepted ? "helper likes pattern '%s' at %1m\n" : "  helper does not like pattern '%s' at %1m\n",
        name, match.move());
    return accepted;
}

void trace_match(const char* name, int transformation, Point move) {
    trace("pattern '%s'+%d matched at %1m\n", name, transformation, move);
}

void shape_pattern_callback(const pattern_match& match) {
    const pattern& shape = *match.pattern;
    proposal fit = {match.move(), match.color, shape.classes, shape.attributes};
    if ((scoring_active && fit.has_class(CLASS_FIXED_VALUE)) || !search_mask_allows(fit.move)) return;
    // collect_targets has to run before has_effect, which looks at the class bits that it leaves.
    // With `allpats` even fits without effect go on. The helper comes last and is asked only about
    // fits that have passed all the other tests.
    if (!collect_targets(fit, match) || !(allpats || has_effect(fit, shape))) return;
    if (!is_safe_enough(fit) || !match.constraint_holds() || !helper_agrees(match)) return;

    trace_match(shape.name, match.transformation, fit.move);
    match.perform_action();
    file_shape_reasons(fit);
    apply_pattern_values(fit);
}

void joseki_callback(const corner_match& match) {
    proposal fit = {match.move, match.color, match.pattern->classes, match.pattern->attributes};
    if (!search_mask_allows(fit.move)) return;
    // Only apply_urgent_joseki reads the target lists on this path, so the other classes are
    // spared the reading. Whole dragons are enough, since no cuts or connections are filed here.
    if (fit.has_class(CLASS_JOSEKI_URGENT)) {
        for (Point stone : match.stones) add_target(fit, stone, /*as_string=*/false);
    }
    if (!match.constraint_holds()) return;

    trace_match(match.pattern->name, match.transformation, fit.move);
    match.perform_action();
    if (fit.has_class(CLASS_ANTISUJI)) {
        trace("...antisuji move\n");
        add_antisuji_move(fit.move);
    }
    apply_pattern_values(fit);
}

}  // namespace

void find_shape_moves(Color color) {
    trace("\nPattern matcher is looking for move reasons for %C!\n", color);
    match_patterns(shape_pattern_callback, color, pat);
    // During scoring only the general patterns are used. fuseki_disabled silences the opening
    // patterns below but not the joseki.
    if (scoring_active) return;
    if (josekidb_enabled) match_corner_patterns(joseki_callback, color, joseki_database);
    if (!fuseki_disabled) match_patterns(shape_pattern_callback, color, openingpat);
}

void find_endgame_pattern_moves(Color color) {
    trace("\nEndgame pattern matcher is looking for move reasons for %C!\n", color);
    match_patterns(shape_pattern_callback, color, endpat);
}

}  // namespace zorvik
