// A rectangle of the board as a pattern draws it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/matchpat/pattern.h"
#include "engine/matchpat/prefilter.h"
#include "tools/pattern_compiler/source.h"

namespace zorvik::pattern_compiler {

/// The set of things that a point may hold: a bit for each cell_value.
using Contents = unsigned;

inline constexpr Contents MAY_BE_EMPTY = 1U << CELL_EMPTY;
inline constexpr Contents MAY_BE_OWN = 1U << CELL_OWN;
inline constexpr Contents MAY_BE_OPPONENT = 1U << CELL_OPPONENT;
inline constexpr Contents MAY_BE_OFF_BOARD = 1U << CELL_OFF_BOARD;
inline constexpr Contents ANY_STONE = MAY_BE_OWN | MAY_BE_OPPONENT;
inline constexpr Contents ANY_ON_BOARD = MAY_BE_EMPTY | ANY_STONE;

/// Points count from the top left corner of the drawing.
struct diagram {
    int rows = 0;
    int columns = 0;
    unsigned edge_flags = 0;
    std::map<pattern_point, element_kind> elements;  ///< Every point that is not a `?`.
    std::map<std::string, pattern_point> names;

    bool contains(pattern_point p) const { return p.i >= 0 && p.i < rows && p.j >= 0 && p.j < columns; }

    /// What a point, in the drawing or outside it, may hold wherever the pattern fits.
    Contents contents(pattern_point p) const;

    std::optional<pattern_point> find(const std::string& name) const;

    /// The points beside the string of a drawn stone, as far as the drawing shows that string.
    std::set<pattern_point> around_string(pattern_point stone) const;
};

/// Reads the rows and the edges of a drawing; `place` is that of its heading.
diagram parse_diagram(const SourceLines& lines, const std::string& place, Diagnostics& diagnostics);

}  // namespace zorvik::pattern_compiler
