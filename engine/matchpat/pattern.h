// A local shape as the pattern compiler stores it. docs/patterns.md tells how one is written.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/board/geometry.h"
#include "engine/matchpat/classes.h"
#include "engine/matchpat/transformation.h"

namespace zorvik {

/// What a pattern demands of a point. "Own" is the colour for which the match is made.
enum element_kind : std::uint8_t {
    ELEMENT_EMPTY = 0,
    ELEMENT_OPPONENT = 1,
    ELEMENT_OWN = 2,
    ELEMENT_OPPONENT_OR_EMPTY = 3,
    ELEMENT_OWN_OR_EMPTY = 4,
    ELEMENT_BARRIER = 5,  ///< Empty; influence does not pass here.
    ELEMENT_MARK = 7,  ///< Empty; an intrusion, a partial barrier, a second cutting point or handicap stone.
};

/// One listed point of a pattern.
struct pattern_element {
    PackedOffset offset;  ///< From the anchor.
    element_kind att;
};

enum attribute_kind : std::uint8_t {
    ATTRIBUTE_MIN_VALUE,
    ATTRIBUTE_MAX_VALUE,
    ATTRIBUTE_MIN_TERRITORY,
    ATTRIBUTE_MAX_TERRITORY,
    ATTRIBUTE_SHAPE,
    ATTRIBUTE_FOLLOWUP,
    ATTRIBUTE_REVERSE_FOLLOWUP,
    ATTRIBUTE_TARGET_STRING,  ///< The three targets are what an owl combination pattern threatens.
    ATTRIBUTE_TARGET_EYE,
    ATTRIBUTE_TARGET_POINT,
};

/// A value that a pattern gives its move, or a point that it aims at.
struct pattern_attribute {
    attribute_kind kind;
    float value;
    PackedOffset offset;  ///< From the move; for the targets only.
};

/// The sides of a pattern that lie on an edge of the board.
enum edge_flag : std::uint8_t { EDGE_TOP = 0x1, EDGE_BOTTOM = 0x2, EDGE_RIGHT = 0x4, EDGE_LEFT = 0x8 };

/// What a generated function is asked to do.
enum helper_request { TEST_CONSTRAINT, PERFORM_ACTION, TEST_FOLLOWUP };

/// The parts that a generated function has. The follow-up test of an intrusion takes the action's place.
enum helper_flag : std::uint8_t { HAS_CONSTRAINT = 0x1, HAS_ACTION = 0x2 };

/// The `anchor_kind` of a pattern: the anchor's colour XOR the colour for which the match is made.
inline constexpr int ANCHOR_OWN = 0;
inline constexpr int ANCHOR_OPPONENT = 3;

/// The `transform_count` of a shape that only a half turn maps onto itself: transformations 2..5 are tried.
inline constexpr int HALF_TURN_SYMMETRIC = 5;

/// Whether a pattern with this `transform_count` is tried under `transformation`.
constexpr bool tries_transformation(int transform_count, int transformation) {
    if (transform_count == HALF_TURN_SYMMETRIC) return transformation >= 2 && transformation <= 5;
    return transformation < transform_count;
}

struct pattern;

/// A pattern's constraint and action, as the compiler translated them.
using GeneratedHelper = bool (*)(int transformation, Point move, Color color, helper_request request);

/// A hand-written test (patterns/helpers.h), asked after the constraint.
using PatternHelper = bool (*)(const pattern& shape, int transformation, Point move, Color color);

struct pattern {
    /// The points that the prefilter cannot see or that the consumer must; marks come first.
    std::span<const pattern_element> patn;
    const char* name;
    std::uint8_t transform_count;
    std::int8_t mini, minj, maxi, maxj;  ///< The extent, stretched across the board from a flagged edge.
    std::int8_t height, width;           ///< The spans of the extent as drawn.
    std::uint8_t edge_flags;
    PackedOffset move_position;  ///< From the anchor. Without a move, a mere point of reference.
    std::uint8_t helper_flags;
    std::uint8_t anchor_kind;
    ClassBits classes;
    float value;
    float match_cost;  ///< An estimate of the constraint's cost; one tactical reading is 1.
    std::span<const pattern_attribute> attributes;
    PatternHelper helper;
    GeneratedHelper generated_helper;
    std::array<std::uint32_t, TRANSFORMATION_COUNT> grid_and_mask;  ///< The prefilter; see prefilter.h.
    std::array<std::uint32_t, TRANSFORMATION_COUNT> grid_value;

    /// Whether the pattern has any of these class bits.
    bool has_class(ClassBits bits) const { return (classes & bits) != 0; }
    bool has_constraint() const { return (helper_flags & HAS_CONSTRAINT) != 0; }
    bool has_action() const { return (helper_flags & HAS_ACTION) != 0; }
};

}  // namespace zorvik
