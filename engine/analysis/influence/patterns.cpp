// What patterns add to a record before its influence is spread: barriers, further sources, and points that
// cannot be territory.

#include <algorithm>
#include <optional>
#include <span>
#include <tuple>

#include "engine/analysis/influence/computation.h"
#include "engine/board/output.h"
#include "engine/board/position.h"
#include "engine/board/strings.h"
#include "engine/board/vertex.h"
#include "engine/matchpat/match.h"
#include "engine/reading/tactics.h"
#include "engine/records/playout.h"
#include "engine/records/worm_data.h"

namespace zorvik {
namespace {

/// How much influence still passes a point of a partial barrier, and a point beside or diagonal to a safe
/// enemy stone.
constexpr float PARTIAL_BARRIER_DAMPING = 0.7F;
// These factors multiply for each safe stone nearby. A point beside one such stone and diagonal to
// another keeps 0.25 * 0.65 = 0.1625 of its permeability.
constexpr float CONTACT_DAMPING = 0.25F;
constexpr float DIAGONAL_DAMPING = 0.65F;

/// A stone cannot intrude everywhere at once: its intrusions together get this share of its strength.
constexpr float INTRUSION_SHARE = 0.6F;
// Follow-up intrusions may together use the full strength of the stone they come from.
constexpr float FOLLOWUP_SHARE = 1.0F;

/// An invasion point is a weak source that reaches far, just enough to deny the territory.
constexpr float INVASION_ATTENUATION = 1.5F;
constexpr float COSMIC_INVASION_ATTENUATION = 1.6F;
constexpr float ESCAPE_BOOST = 20.0F;

constexpr ClassBits CLASS_BARRIER = CLASS_OWN_BARRIER | CLASS_OPPONENT_BARRIER;

// ---- Sources ----

void add_influence_source(Point pos, Color colors, float strength, float attenuation, influence_data& q) {
    for (Color color : {WHITE, BLACK}) {
        influence_field& field = q.of(color);
        // Sources at one point do not add up; the strongest wins and brings its own attenuation
        // along. If 10 is already there, an offer of 4 or of another 10 changes neither value.
        if (!(colors & color) || field.strength[pos] >= strength) continue;
        field.strength[pos] = strength;
        field.attenuation[pos] = attenuation;
    }
}

void add_intrusion(Point source, Point point, float strength, float attenuation, influence_data& q) {
    // The list has a fixed capacity. Once it is full, further intrusions are dropped and the
    // computation goes on without them.
    if (q.intrusions.full())
        debug_print(DEBUG_INFLUENCE, "intrusion list exhausted\n");
    else
        q.intrusions.push_back({source, point, strength, attenuation});
}

void apply_intrusions_of_stone(std::span<const intrusion> intrusions, influence_data& q, Color color,
                               float share) {
    // The span must not be empty and its entries must share one source, since the first entry
    // alone decides whose strength sets the limit.
    const float allowed = share * q.of(color).strength[intrusions.front().source];
    float total = 0.0F;
    for (const intrusion& entry : intrusions) total += entry.strength;
    // With a strength of 100 and a share of 0.6, 60 is allowed. Three intrusions of 40 make 120,
    // so each is halved to 20; two of 25 make 50 and stay as they are.
    const float correction = total > allowed ? allowed / total : 1.0F;

    for (const intrusion& entry : intrusions) {
        const float strength = correction * entry.strength;
        debug_print(DEBUG_INFLUENCE, "Adding %s intrusion for %1m at %1m, value %f (correction %f)\n",
                    color_name(color), entry.source, entry.point, strength, correction);
        add_influence_source(entry.point, color, strength, entry.attenuation, q);
    }
}

/// Turns the queued intrusions into sources. A stone that reaches a point in several ways counts the weakest.
void apply_intrusions(influence_data& q, Color color, float share) {
    // Sorting by source forms the runs that the loop below needs, sorting by point puts repeats
    // side by side, and rising strength puts the weakest of them first.
    std::ranges::sort(q.intrusions, {},
                      [](const intrusion& i) { return std::tuple(i.source, i.point, i.strength); });
    // Of equal neighbours `unique` keeps the first, here the weakest: 20 and 30 from the same
    // stone at the same point leave 20. The range it returns starts where the kept entries end,
    // which gives the new length.
    const auto repeats = std::ranges::unique(q.intrusions, {},
                                             [](const intrusion& i) { return std::pair(i.source, i.point); });
    q.intrusions.truncate(static_cast<int>(repeats.begin() - q.intrusions.begin()));

    for (const intrusion* first = q.intrusions.begin(); first != q.intrusions.end();) {
        // The run starts at `first` itself, so it holds at least one entry and the loop always
        // advances.
        const intrusion* last = first;
        while (last != q.intrusions.end() && last->source == first->source) last++;
        apply_intrusions_of_stone({first, last}, q, color, share);
        first = last;
    }
}

/// No barrier holds at a point where the blocked colour has a source.
void reopen_source_points(influence_data& q) {
    for (Point pos : board_points()) {
        if (q.safe[pos]) continue;
        for (Color color : {WHITE, BLACK}) {
            influence_field& field = q.of(color);
            if (field.strength[pos] <= 0.0F || field.permeability[pos] == 1.0F) continue;
            debug_print(DEBUG_INFLUENCE, "  %s block removed from %1m\n", color_name(OTHER_COLOR(color)),
                        pos);
            // This also undoes the damping by safe stones nearby, so a source next to an enemy
            // stone can radiate at full permeability.
            field.permeability[pos] = 1.0F;
        }
    }
}

// Only the colour opposing the stone is damped; influence of the stone's own colour passes
// unchanged.
void damp_around_safe_stones(influence_data& q) {
    for (Point stone : board_points()) {
        if (!q.safe[stone]) continue;
        PointMap<float>& permeability = q.of(OTHER_COLOR(board[stone])).permeability;
        // `open` is 0 on safe stones and outside the board, so the one test leaves out both.
        for (Point pos : neighbors(stone))
            if (q.open[pos] != 0.0F) permeability[pos] *= CONTACT_DAMPING;
        for (Point pos : diagonals(stone))
            if (q.open[pos] != 0.0F) permeability[pos] *= DIAGONAL_DAMPING;
    }
}

// ---- Whether a fit counts ----

bool suits_record(const pattern& shape, const influence_data& q) {
    if (scoring_active && shape.has_class(CLASS_INVADE)) return false;
    return !shape.has_class(q.is_territorial_influence ? CLASS_NON_TERRITORIAL_ONLY | CLASS_ENHANCE
                                                       : CLASS_TERRITORIAL_ONLY);
}

// An own barrier holds back the opponent of the matched colour, an opponent barrier the matched
// colour itself. The completeness test and add_barrier both ask here, so that they look at the
// same permeability map.
Color blocked_color(const pattern_match& match) {
    return match.pattern->has_class(CLASS_OWN_BARRIER) ? OTHER_COLOR(match.color) : match.color;
}

bool is_barrier_point(const pattern_element& element, const influence_data& q) {
    return element.att == ELEMENT_BARRIER || (element.att == ELEMENT_MARK && q.is_territorial_influence);
}

/// Most barriers are found many times over. Seeing that first saves the reading.
bool barrier_is_complete(const pattern_match& match, const influence_data& q) {
    const PointMap<float>& permeability = q.of(blocked_color(match)).permeability;
    for (const pattern_element& element : match.pattern->patn) {
        // The scan relies on the barrier points coming first in `patn`. It ends at the first other
        // element, so a barrier point after that would not be looked at.
        if (!is_barrier_point(element, q)) break;
        // Only a full block counts as complete. A partial barrier point at 0.7 does not, so a
        // second fit may damp it again, to 0.49.
        if (permeability[match.point(element)] != 0.0F) return false;
    }
    return true;
}

// Holds as well when the pattern has no element of this kind.
template <typename Test>
bool all_stones(const pattern_match& match, element_kind kind, Test test) {
    for (const pattern_element& element : match.pattern->patn)
        if (element.att == kind && !test(match.point(element))) return false;
    return true;
}

/// The stones that a pattern relies on must be sources of influence.
bool stones_are_sources(const pattern_match& match, const influence_data& q) {
    constexpr ClassBits ON_OWN_STONES =
        CLASS_OWN_BARRIER | CLASS_INTRUSION | CLASS_NON_TERRITORY | CLASS_ENHANCE;
    constexpr ClassBits ON_OPPONENT_STONES = CLASS_OPPONENT_BARRIER | CLASS_NON_TERRITORY;
    // The stone on the board decides which colour's strengths are looked up, so the same test
    // serves own and opposing stones.
    const auto is_source = [&](Point pos) { return q.of(board[pos]).strength[pos] != 0.0F; };
    return (!match.pattern->has_class(ON_OWN_STONES) || all_stones(match, ELEMENT_OWN, is_source)) &&
           (!match.pattern->has_class(ON_OPPONENT_STONES) || all_stones(match, ELEMENT_OPPONENT, is_source));
}

/// For each string, by its origin, whether it is safe from capture, once that has been read.
using Stability = PointMap<std::optional<bool>>;

/// The side that is not to move gets no time to rescue the stones of its barriers.
bool stones_are_stable(const pattern_match& match, Stability& known) {
    if (!match.pattern->has_class(CLASS_OPPONENT_BARRIER)) return true;
    return all_stones(match, ELEMENT_OPPONENT, [&](Point pos) {
        // The answer is stored under the origin of the string, so all its stones, and all later
        // matches in the same pass, share one reading. It holds only as long as the board does not
        // change.
        std::optional<bool>& stable = known[string_origin(pos)];
        // With no stones on the stack, a known attack in `worm` settles the matter without
        // reading. With stones on the stack `worm` is not consulted, and attack() decides alone.
        if (!stable) stable = (stackp > 0 || worm[pos].attack_codes[0] == FAILS) && attack(pos) == FAILS;
        return *stable;
    });
}

bool conditions_hold(const pattern_match& match) {
    if (!match.constraint_holds()) return false;
    if (match.helper_accepts()) return true;
    debug_print(DEBUG_INFLUENCE, "Influence pattern %s+%d rejected by helper at %1m\n", match.pattern->name,
                match.transformation, match.move());
    return false;
}

void trace_match(const pattern_match& match) {
    debug_print(DEBUG_INFLUENCE, "influence pattern '%s'+%d matched at %1m\n", match.pattern->name,
                match.transformation, match.anchor);
}

// ---- What a fit does ----

/// The cosmic style cares less about invasions and intrusions.
float styled_strength(const pattern& shape) {
    constexpr float COSMIC_MINIMUM = 0.15F;
    // Up to a cosmic factor of 0.15 the value is unchanged. At 0.5 it is multiplied by 0.65, and
    // at 1 by 0.15, so it never vanishes completely.
    return shape.value * std::min(1.0F, 1.0F - current_style.cosmic_factor + COSMIC_MINIMUM);
}

void add_invasion_point(const pattern_match& match, influence_data& q) {
    // If the matched colour is to move, nobody invades and no source is added; if its opponent is
    // to move, the opponent does. Without a colour to move, or with a pattern for both colours,
    // the source counts for both.
    Color invaders = q.color_to_move == match.color ? EMPTY : q.color_to_move;
    if (q.color_to_move == EMPTY || match.pattern->has_class(CLASS_BOTH_COLORS)) invaders = GRAY;

    float strength = styled_strength(*match.pattern);
    if (!q.is_territorial_influence && match.pattern->has_class(CLASS_ESCAPE_BOOST)) strength *= ESCAPE_BOOST;
    add_influence_source(match.move(), invaders, strength,
                         cosmic_mode ? COSMIC_INVASION_ATTENUATION : INVASION_ATTENUATION, q);
    debug_print(DEBUG_INFLUENCE, "  low intensity influence source at %1m, strength %f, color %C\n",
                match.move(), strength, invaders);
}

void add_extra_source(const pattern_match& match, influence_data& q) {
    // Patterns of this class pass suits_record only in the non-territorial record, hence the
    // attenuation of that kind.
    add_influence_source(match.move(), match.color, match.pattern->value, current_style.attenuation(false),
                         q);
    debug_print(DEBUG_INFLUENCE, "  extra %C source at %1m, strength %f\n", match.color, match.move(),
                match.pattern->value);
}

void add_barrier(const pattern_match& match, influence_data& q) {
    const Color blocked = blocked_color(match);
    for (const pattern_element& element : match.pattern->patn) {
        if (!is_barrier_point(element, q)) continue;
        const Point pos = match.point(element);
        debug_print(DEBUG_INFLUENCE, "  barrier for %s influence at %1m\n", color_name(blocked), pos);
        // Multiplying makes the order of the matches irrelevant: a point at 0 stays at 0, and
        // partial barriers accumulate.
        q.of(blocked).permeability[pos] *= element.att == ELEMENT_BARRIER ? 0.0F : PARTIAL_BARRIER_DAMPING;
    }
}

void add_intrusions(const pattern_match& match, influence_data& q) {
    const float strength = styled_strength(*match.pattern);
    const float attenuation = current_style.attenuation(q.is_territorial_influence);
    for (const pattern_element& element : match.pattern->patn) {
        if (element.att != ELEMENT_MARK) continue;
        const Point pos = match.point(element);
        // In the territorial record intrusions are queued, because the limit for a stone can be
        // applied only once all of them are known. In the other record they become sources at
        // once, without a common limit.
        if (q.is_territorial_influence)
            add_intrusion(match.anchor, pos, strength, attenuation, q);
        else
            add_influence_source(pos, match.color, strength, attenuation, q);
        debug_print(DEBUG_INFLUENCE, "  intrusion at %1m\n", pos);
    }
}

void influence_pattern_callback(const pattern_match& match, influence_data& q, Stability& stability) {
    const pattern& shape = *match.pattern;
    if (!suits_record(shape, q)) return;
    // The tests run from cheap to costly. This one comes before the stability test, which may have
    // to read out an attack, and before the constraint and the helper.
    if (shape.has_class(CLASS_BARRIER) && barrier_is_complete(match, q)) return;
    if (!shape.has_class(CLASS_UNCHECKED) &&
        !(stones_are_sources(match, q) && stones_are_stable(match, stability)))
        return;
    if (!conditions_hold(match)) return;

    trace_match(match);
    // The text of a pattern names exactly one of these effects.
    if (shape.has_class(CLASS_NON_TERRITORY))
        match.perform_action();
    else if (shape.has_class(CLASS_INVADE))
        add_invasion_point(match, q);
    else if (shape.has_class(CLASS_ENHANCE))
        add_extra_source(match, q);
    else if (shape.has_class(CLASS_BARRIER))
        add_barrier(match, q);
    else if (shape.has_class(CLASS_INTRUSION))
        add_intrusions(match, q);
}

void followup_pattern_callback(const pattern_match& match, influence_data& q) {
    // The stones are not tested for being sources or for stability here, but the pattern must also
    // pass its follow-up condition.
    if (!match.pattern->has_class(CLASS_INTRUSION) || !conditions_hold(match) || !match.followup_holds())
        return;
    trace_match(match);
    for (const pattern_element& element : match.pattern->patn) {
        if (element.att != ELEMENT_MARK) continue;
        const Point pos = match.point(element);
        add_intrusion(match.anchor, pos, match.pattern->value, current_style.attenuation(true), q);
        debug_print(DEBUG_INFLUENCE, "  followup for %1m: intrusion at %1m\n", match.anchor, pos);
    }
}

}  // namespace

void apply_influence_patterns(influence_data& q) {
    // Actions that matches perform write through this pointer, so it must be set before any
    // matching starts.
    current_influence_record = &q;
    Stability stability{};
    const auto consume = [&](const pattern_match& match) { influence_pattern_callback(match, q, stability); };
    match_patterns(consume, MATCH_AS_ANCHOR, influencepat);
    if (q.color_to_move != EMPTY) {
        match_patterns(consume, q.color_to_move, barrierspat);
        // All matching must be finished by now, since the correction for a stone depends on the
        // total of its intrusions.
        apply_intrusions(q, q.color_to_move, INTRUSION_SHARE);
    }
    damp_around_safe_stones(q);
    // This has to come last: damping after it would again weaken the points where sources have
    // just been given full permeability.
    reopen_source_points(q);
}

void apply_followup_patterns(influence_data& q, Color color, const PointMarks& movers) {
    current_influence_record = &q;
    // The record starts as a copy of the base, so intrusions already applied there could still be
    // queued and would be applied a second time.
    q.intrusions.clear();
    const auto consume = [&](const pattern_match& match) { followup_pattern_callback(match, q); };
    match_patterns_goal_anchor(consume, color, barrierspat, &movers, true);
    apply_intrusions(q, color, FOLLOWUP_SHARE);
    // The copied permeability already contains the damping around safe stones, so it is not
    // repeated; a second pass would turn 0.25 into 0.0625.
    reopen_source_points(q);
}

}  // namespace zorvik
