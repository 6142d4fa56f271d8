// The joseki tree. A path from the root lists the stones of a corner position; offsets count from the corner.
#pragma once

#include <cstdint>
#include <span>

#include "engine/board/geometry.h"
#include "engine/matchpat/callback.h"
#include "engine/matchpat/pattern.h"

namespace zorvik {

/// The side of the square in which a joseki is played.
inline constexpr int CORNER_AREA_SIDE = 14;

/// A move that the tree proposes.
struct corner_pattern {
    PackedOffset
        area_corner;      ///< The rectangle from the corner to here holds the path's stones and no other.
    bool rotations_only;  ///< The position and the move are symmetric about the diagonal.
    std::uint8_t helper_flags;
    ClassBits classes;
    const char* name;
    std::span<const pattern_attribute> attributes;
    GeneratedHelper generated_helper;

    /// Whether the pattern has any of these class bits.
    bool has_class(ClassBits bits) const { return (classes & bits) != 0; }
};

inline constexpr std::int16_t NO_CORNER_PATTERN = -1;

/// A node of the tree: a stone, or a move, or both.
struct corner_variation {
    PackedOffset offset;
    std::uint8_t color_relation;  ///< The node's colour XOR the colour of the path's first stone.
    std::uint8_t stone_count;     ///< The stones in the rectangle from the corner to this point.
    std::uint16_t child_count;
    std::int16_t pattern;       ///< Index into the database's patterns, or NO_CORNER_PATTERN.
    std::uint32_t first_child;  ///< Index into the database's variations.
};

struct corner_database {
    int first_stone_count;  ///< So many variations at the front are the children of the root.
    std::span<const corner_variation> variations;
    std::span<const corner_pattern> patterns;
};

extern const corner_database joseki_database;

struct corner_match {
    Point move;
    Color color;
    const corner_pattern* pattern;
    int transformation;
    std::span<const Point> stones;  ///< The stones of the position; valid during the callback.

    /// Whether the constraint holds; true without one.
    bool constraint_holds() const {
        return (pattern->helper_flags & HAS_CONSTRAINT) == 0 ||
               pattern->generated_helper(transformation, move, color, TEST_CONSTRAINT);
    }

    /// Performs the action, if there is one.
    void perform_action() const {
        if ((pattern->helper_flags & HAS_ACTION) != 0) {
            pattern->generated_helper(transformation, move, color, PERFORM_ACTION);
        }
    }
};

/// Reports every move that the tree proposes for `color` in any corner.
void match_corner_patterns(MatchCallback<corner_match> callback, Color color,
                           const corner_database& database);

}  // namespace zorvik
