// The vocabulary of constraints and actions. docs/patterns.md says what each term means.
#pragma once

#include <span>
#include <string_view>

namespace zorvik::pattern_compiler {

/// What a term relies on beyond the board and tactical reading; a database grants a set of these.
enum privilege : unsigned {
    READS_DRAGONS = 0x1,
    READS_INFLUENCE = 0x2,
    READS_EYES = 0x4,
    READS_FULL_ANALYSIS = 0x8,  ///< The real position, analysed to the end.
    READS_OWL = 0x10,
    READS_HANDICAP = 0x20,
    FILES_REASONS = 0x40,
    JOINS_DRAGONS = 0x80,
    MARKS_TERRITORY = 0x100,
};

enum value_type {
    TRUTH,   ///< Also result codes and amounts, for which anything but 0 means yes.
    NUMBER,  ///< Means nothing until it is compared.
    ACTION,
};

/// How a term treats several points.
enum point_use {
    IN_ORDER,
    UNORDERED,  ///< The first and the last can be swapped.
    AS_SET,     ///< Any number of points, handed over as one list.
    SUM_OVER,   ///< Any number of points; the term is repeated for each, and the results added ...
    ANY_OF,     ///< ... or joined by "or" ...
    FOR_EACH,   ///< ... or, as an action, performed for each.
};

struct term {
    /// A leading `#` stands for `O` or `X`.
    std::string_view name;
    /// A letter for each argument: `p` any point, `e` an empty point, `m` a move on one, `s` a stone, `o` an
    /// own stone, `x` an opponent stone, `t` a target of reading after a sequence of moves.
    std::string_view arguments;
    /// C++, where $0 to $2 are the points, $* all of them, $c the colour of the name, of the move or of the
    /// sequence's first move, and $m the sequence.
    std::string_view code;
    value_type type;
    float cost;
    unsigned privileges = 0;
    point_use use = IN_ORDER;
};

/// The cost of a term that only reads a flag, and does not even count as a place in the order.
inline constexpr float NO_PLACE = -1.0F;

/// Where a name has several rows, the arguments choose between them.
std::span<const term> all_terms();

}  // namespace zorvik::pattern_compiler
