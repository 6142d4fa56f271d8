// From a drawing to the record that the matchers read: its symmetry, anchor, listed points and prefilter.
#pragma once

#include "tools/pattern_compiler/drawn_pattern.h"

namespace zorvik::pattern_compiler {

/// How a drawing is laid down around its anchor.
struct placement {
    pattern_point anchor;
    int orientation = 0;

    /// From a point of the drawing to its offset, and back.
    pattern_point offset_of(pattern_point p) const { return transform_point(p - anchor, orientation); }
    pattern_point point_of(pattern_point offset) const;
};

struct compiled_pattern {
    drawn_pattern drawn;
    placement place;
    pattern record = {};  ///< Without its pointers.
    std::vector<pattern_element> elements = {};

    /// The step from the move to a point of the drawing.
    pattern_point from_move(pattern_point p) const {
        return place.offset_of(p) - unpack_offset(record.move_position);
    }
};

/// Lays out each pattern, and refuses one that repeats another or has no stone to be anchored on.
std::vector<compiled_pattern> lay_out_patterns(const std::vector<drawn_pattern>& patterns,
                                               const dialect& database, Diagnostics& diagnostics);

/// A text that two patterns share when, turned by their transformations, they are the same in all but values.
std::string pattern_signature(const drawn_pattern& drawn, int transformation);

/// For each key of the prefilter index, the patterns and transformations that it admits.
std::vector<std::vector<OrientedPattern>> build_prefilter_index(const std::vector<compiled_pattern>& patterns,
                                                                Diagnostics& diagnostics);

}  // namespace zorvik::pattern_compiler
