/*
 * Turns drawings into records for the matchers. Each drawing first gets an anchor and an
 * orientation; one without a possible anchor is reported and left out. Signatures, which are texts
 * independent of where a drawing lies, then expose repeats and symmetries. Extents, edges,
 * prefilter masks and listed points are all computed as offsets from the chosen anchor, so the
 * placement must be final before they are filled in. The prefilter index is built last, from the
 * masks and transformation counts stored in the records.
 */
#include "tools/pattern_compiler/layout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/board/stable_sort.h"
#include "tools/pattern_compiler/state_machine.h"

namespace zorvik::pattern_compiler {
namespace {

constexpr int HALF_TURN = 2;

/// Consumers look for the marks at the front; after them come the points most likely to fail.
constexpr element_kind LISTING_ORDER[] = {ELEMENT_BARRIER,     ELEMENT_MARK,  ELEMENT_OPPONENT,
                                          ELEMENT_OWN,         ELEMENT_EMPTY, ELEMENT_OPPONENT_OR_EMPTY,
                                          ELEMENT_OWN_OR_EMPTY};

/// The side of a drawing that lies in each of PATTERN_STEPS.
constexpr std::array<edge_flag, 4> SIDES = {EDGE_BOTTOM, EDGE_RIGHT, EDGE_TOP, EDGE_LEFT};

// A side is treated as a step in its direction: the step is transformed, and the flag of the side
// in the resulting direction is set. The transformations only permute the four steps, so the
// search finds a match.
unsigned turned_edges(unsigned edge_flags, int transformation) {
    unsigned turned = 0;
    for (size_t from = 0; from < SIDES.size(); from++) {
        const auto* to =
            std::ranges::find(PATTERN_STEPS, transform_point(PATTERN_STEPS[from], transformation));
        if ((edge_flags & SIDES[from]) != 0) turned |= SIDES[to - PATTERN_STEPS.begin()];
    }
    return turned;
}

struct extent {
    pattern_point low;
    pattern_point high;
};

// Two opposite corners are enough, since a turned rectangle is still a rectangle, but turning can
// swap which is lower. A 3x5 drawing anchored at {1, 1} and not turned reaches from {-1, -1} to
// {1, 3}, both inclusive.
extent extent_of(const diagram& shape, const placement& place) {
    const pattern_point a = place.offset_of({0, 0});
    const pattern_point b = place.offset_of({shape.rows - 1, shape.columns - 1});
    return {{std::min(a.i, b.i), std::min(a.j, b.j)}, {std::max(a.i, b.i), std::max(a.j, b.j)}};
}

/// The block of 3x3 points that lies in the prefilter's window however it is turned.
bool next_to_anchor(pattern_point offset) { return std::abs(offset.i) <= 1 && std::abs(offset.j) <= 1; }

/// How little the prefilter would tell with this anchor.
double prefilter_burden(const diagram& shape, pattern_point anchor) {
    double burden = 0.0;
    for (const auto& [point, kind] : shape.elements) {
        if (!next_to_anchor(point - anchor)) continue;
        const Contents contents = accepted_cells(kind);
        // Points that cannot be empty tell the most, points that must be empty less, and points
        // that may be either the least. Points in the anchor's row or column, the anchor included,
        // count half as much again. An anchor stone with a required empty point beside it and a
        // stone diagonally next to it gives -(4.5 + 1.5 + 3) = -9, and the lowest burden wins.
        const double telling = (contents & MAY_BE_EMPTY) == 0 ? 3.0 : contents == MAY_BE_EMPTY ? 1.0 : 0.5;
        burden -= point.i == anchor.i || point.j == anchor.j ? 1.5 * telling : telling;
    }
    return burden;
}

// The distance is squared, so a step of {1, 2} gives 5. Without marks every anchor gets the same
// maximum, and the stable sort keeps the order of the drawing.
double distance_to_marks(const diagram& shape, pattern_point anchor) {
    double nearest = std::numeric_limits<double>::max();
    for (const auto& [point, kind] : shape.elements) {
        const pattern_point step = point - anchor;
        if (kind == ELEMENT_MARK) nearest = std::min<double>(nearest, step.i * step.i + step.j * step.j);
    }
    return nearest;
}

/// The ways in which a pattern may be laid down, the best for the plain matcher first. Only a state machine
/// cares how it is turned, and a pattern whose heading chooses its anchor is laid down as it is drawn.
std::vector<placement> possible_placements(const drawn_pattern& drawn, const dialect& database) {
    const bool starts_at_anchor = (drawn.demands & STARTS_AT_ANCHOR) != 0;
    const Contents allowed = starts_at_anchor ? MAY_BE_OWN : database.anchors;
    const bool turns = database.format == STATE_MACHINE && !drawn.anchor;
    const int orientations = turns ? TRANSFORMATION_COUNT : 1;
    std::vector<placement> placements;
    for (const auto& [point, kind] : drawn.shape.elements) {
        // Everything the point accepts must be allowed for an anchor; a point that may also be
        // empty fails where empty is not allowed. Without a chosen anchor, value_or(point) makes
        // the second test pass for each point.
        if ((accepted_cells(kind) & ~allowed) != 0 || point != drawn.anchor.value_or(point)) continue;
        for (int t = 0; t < orientations; t++) placements.push_back({point, t});
    }
    const auto drawback = starts_at_anchor ? distance_to_marks : prefilter_burden;
    // Neither drawback looks at the orientation, so the stable sort leaves the orientations of an
    // anchor in ascending order, with the unturned one first.
    sort_stably(placements, {}, [&](const placement& place) { return drawback(drawn.shape, place.anchor); });
    return placements;
}

std::vector<compiled_pattern> place_patterns(const std::vector<drawn_pattern>& patterns,
                                             const dialect& database, Diagnostics& diagnostics) {
    std::vector<compiled_pattern> placed;
    std::vector<std::vector<placement>> choices;
    for (const drawn_pattern& drawn : patterns) {
        const std::vector<placement> placements = possible_placements(drawn, database);
        if (placements.empty()) {
            diagnostics.error(drawn.place,
                              drawn.name + " has no stone that can be its anchor in this database");
            // Skipping both vectors keeps placed[k] and choices[k] in step. The result can be
            // shorter than the input, so its indices need not match those of `patterns`.
            continue;
        }
        placed.push_back({drawn, placements.front()});
        choices.push_back(placements);
    }
    if (database.format == STATE_MACHINE) choose_for_small_machine(placed, choices);
    return placed;
}

/// The `transform_count` that tries each distinct orientation, given the signatures of all eight.
int count_transformations(const std::vector<std::string>& signatures) {
    // The symmetries form a group of 1, 2, 4 or 8 members, so the division below is exact. One
    // mirror symmetry gives 8 / 2 = 4, and the four rotations are then all distinct.
    const auto symmetries = std::ranges::count(signatures, signatures.front());
    const bool mirrored =
        std::count(signatures.begin() + ROTATION_COUNT, signatures.end(), signatures.front()) > 0;
    // Without a mirror symmetry, a half turn makes rotations 0 and 2 equal while the reflections
    // still differ from them. A plain count of leading transformations would miss those
    // reflections, hence the special value.
    if (!mirrored && signatures[HALF_TURN] == signatures.front()) return HALF_TURN_SYMMETRIC;
    return TRANSFORMATION_COUNT / static_cast<int>(symmetries);
}

// The outer loop runs over the kinds, so elements come out in listing order and, within a kind, in
// the order of the drawing.
void list_elements(compiled_pattern& compiled, database_format format) {
    const KindSet listed = compiled.drawn.listed | compiled.drawn.marks;
    for (const element_kind wanted : LISTING_ORDER) {
        for (const auto& [point, kind] : compiled.drawn.shape.elements) {
            const pattern_point offset = compiled.place.offset_of(point);
            const bool needed =
                (listed & kind_bit(kind)) != 0 || (format == PLAIN && !next_to_anchor(offset));
            if (kind == wanted && needed) compiled.elements.push_back({pack_offset(offset), kind});
        }
    }
}

// The masks are combined with |=, so the record must start at zero and be filled once.
void fill_prefilter(compiled_pattern& compiled) {
    constexpr std::uint32_t BOTH_BITS = (1U << CELL_BITS) - 1;
    for (const auto& [point, kind] : compiled.drawn.shape.elements) {
        // Each bit of a cell stands for one colour. It is tested unless that stone is merely allowed.
        const Contents contents = accepted_cells(kind);
        const Contents stone = contents & ANY_STONE;
        const unsigned stone_bit = stone == 0 ? 0 : stone == MAY_BE_OWN ? CELL_OWN : CELL_OPPONENT;
        const bool optional = (contents & MAY_BE_EMPTY) != 0;
        // An own stone tests both bits and expects the own bit. An empty point tests both and
        // expects 0. A point that may be own or empty tests just the opponent bit and expects 0,
        // so an own stone there passes.
        const std::uint32_t mask = optional ? BOTH_BITS & ~stone_bit : BOTH_BITS;
        const std::uint32_t value = optional ? 0 : stone_bit;
        for (int t = 0; t < TRANSFORMATION_COUNT; t++) {
            const pattern_point cell = transform_point(compiled.place.offset_of(point), t);
            if (!in_window(cell)) continue;
            compiled.record.grid_and_mask[t] |= mask << window_shift(cell);
            compiled.record.grid_value[t] |= value << window_shift(cell);
        }
    }
}

void fill_record(compiled_pattern& compiled) {
    const drawn_pattern& drawn = compiled.drawn;
    pattern& record = compiled.record;
    // The extents are offsets from the anchor in the chosen orientation, so the low ones are zero
    // or negative.
    const auto [low, high] = extent_of(drawn.shape, compiled.place);
    record.mini = static_cast<std::int8_t>(low.i);
    record.minj = static_cast<std::int8_t>(low.j);
    record.maxi = static_cast<std::int8_t>(high.i);
    record.maxj = static_cast<std::int8_t>(high.j);
    // Height and width are differences and not counts: a drawing of three rows has height 2.
    record.height = static_cast<std::int8_t>(high.i - low.i);
    record.width = static_cast<std::int8_t>(high.j - low.j);
    record.edge_flags = turned_edges(drawn.shape.edge_flags, compiled.place.orientation);
    const std::optional<pattern_point> move = drawn.move();
    record.move_position = pack_offset(move ? compiled.place.offset_of(*move) : pattern_point{} - low);
    record.helper_flags = drawn.parts.helper_flags();
    record.anchor_kind =
        drawn.shape.contents(compiled.place.anchor) == MAY_BE_OWN ? ANCHOR_OWN : ANCHOR_OPPONENT;
    record.classes = drawn.classes;
    record.value = drawn.value.value_or(0.0F);
    record.match_cost = drawn.parts.constraint ? constraint_cost(*drawn.parts.constraint) : 0.0F;
}

}  // namespace

pattern_point placement::point_of(pattern_point offset) const {
    // Only the two quarter turns are not their own inverses.
    const bool quarter_turn = orientation == 1 || orientation == 3;
    // The inverse of a quarter turn is the other one: orientation 1 is undone by 4 - 1 = 3.
    return anchor + transform_point(offset, quarter_turn ? ROTATION_COUNT - orientation : orientation);
}

// Offsets are measured from the low corner of the turned drawing, so the text does not depend on
// the anchor unless the pattern starts there. Values are left out, so patterns that differ only in
// value have equal signatures.
std::string pattern_signature(const drawn_pattern& drawn, int transformation) {
    const placement turned = {{0, 0}, transformation};
    const auto [low, high] = extent_of(drawn.shape, turned);
    const PointMapping mapping = [&turned, origin = low](pattern_point p) {
        return turned.offset_of(p) - origin;
    };
    const auto label = [&](int number, pattern_point p) {
        return std::to_string(number) + "@" + std::to_string(pack_offset(mapping(p)));
    };

    std::vector<std::string> facts = {
        "size " + std::to_string(pack_offset(high - low)),
        "edges " + std::to_string(turned_edges(drawn.shape.edge_flags, transformation)),
        "classes " + std::to_string(drawn.classes), clause_signature(drawn.parts, mapping)};
    for (const auto& [point, kind] : drawn.shape.elements) facts.push_back(label(kind, point));
    for (const drawn_attribute& attribute : drawn.attributes) {
        if (attribute.target) facts.push_back("target " + label(attribute.kind, *attribute.target));
    }
    // The move is a separate fact because its element kind does not show it. A helper's stones are
    // given as steps from the move, and have to be turned with the drawing.
    if (const std::optional<pattern_point> move = drawn.move()) {
        facts.push_back("move " + label(0, *move));
        if (drawn.helper != nullptr) {
            facts.emplace_back(drawn.helper->name);
            for (const auto& [step, kind] : drawn.helper->stones)
                facts.push_back("helper " + label(kind, *move + step));
        }
    }
    if (drawn.anchor && (drawn.demands & STARTS_AT_ANCHOR) != 0)
        facts.push_back("anchor " + label(0, *drawn.anchor));
    // Turning changes the order in which equal points are visited; sorting makes equal sets of
    // facts equal texts.
    std::ranges::sort(facts);
    return joined(facts, ",");
}

std::vector<compiled_pattern> lay_out_patterns(const std::vector<drawn_pattern>& patterns,
                                               const dialect& database, Diagnostics& diagnostics) {
    std::vector<compiled_pattern> result = place_patterns(patterns, database, diagnostics);
    // Points into `result`, which must not grow or shrink while this map is in use.
    std::map<std::string, const drawn_pattern*> seen;
    for (compiled_pattern& compiled : result) {
        drawn_pattern& drawn = compiled.drawn;
        // Must precede the signatures, which include the anchor of patterns that start there.
        drawn.anchor = compiled.place.anchor;

        std::vector<std::string> signatures(TRANSFORMATION_COUNT);
        for (int t = 0; t < TRANSFORMATION_COUNT; t++) signatures[t] = pattern_signature(drawn, t);
        std::vector<std::string> turns = signatures;
        // When a pattern turns about its anchor, a symmetry counts only if it also keeps the
        // anchor in place. For three equal stones in a row anchored at the left end, the anchor is
        // at {0, 0} unturned but at {0, 2} after a half turn, so the two texts differ. Repeats are
        // still looked up by the plain signatures.
        for (int t = 0; drawn.turns_about_anchor && t < TRANSFORMATION_COUNT; t++) {
            const placement turned = {{0, 0}, t};
            turns[t] += ",anchor " + std::to_string(pack_offset(turned.offset_of(*drawn.anchor) -
                                                                extent_of(drawn.shape, turned).low));
        }
        // All orientations of a pattern have the same eight signatures, so the least one
        // identifies it however it was drawn. The entry of the first pattern is kept, and later
        // repeats are reported against it.
        if (const auto [first, is_new] = seen.emplace(std::ranges::min(signatures), &drawn); !is_new) {
            diagnostics.error(
                drawn.place, drawn.name + " repeats " + first->second->name + ", at " + first->second->place);
        }
        compiled.record.transform_count = count_transformations(turns);
        fill_record(compiled);
        fill_prefilter(compiled);
        list_elements(compiled, database.format);
    }
    return result;
}

std::vector<std::vector<OrientedPattern>> build_prefilter_index(const std::vector<compiled_pattern>& patterns,
                                                                Diagnostics& diagnostics) {
    std::vector<std::vector<OrientedPattern>> index(INDEX_KEYS);
    // A number combines pattern and transformation: 19 is pattern 2 in transformation 3, as 19 = 2
    // * 8 + 3.
    for (size_t number = 0; number < patterns.size() * TRANSFORMATION_COUNT; number++) {
        const compiled_pattern& compiled = patterns[number / TRANSFORMATION_COUNT];
        const int t = static_cast<int>(number % TRANSFORMATION_COUNT);
        if (number > std::numeric_limits<OrientedPattern>::max()) {
            diagnostics.error(compiled.drawn.place, "the database has no room for more patterns");
            // Higher numbers would not fit either, so one error is enough; the index stays
            // incomplete.
            break;
        }
        // Transformations that only repeat another by symmetry get no entry, but their numbers
        // stay reserved, so the division above holds.
        if (!tries_transformation(compiled.record.transform_count, t)) continue;
        const unsigned mask = index_key(compiled.record.grid_and_mask[t]);
        const unsigned value = index_key(compiled.record.grid_value[t]);
        for (unsigned key = 0; key < INDEX_KEYS; key++) {
            // A key is admitted when its tested bits agree, whatever the others are. With four-bit
            // keys, mask 1100 and value 0100 admit keys 4 to 7. Numbers are added in ascending
            // order under each key.
            if ((key & mask) == value) index[key].push_back(static_cast<OrientedPattern>(number));
        }
    }
    return index;
}

}  // namespace zorvik::pattern_compiler
