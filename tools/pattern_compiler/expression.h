// Constraints and actions: read, checked against the diagram, priced, and turned into C++.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/pattern_compiler/diagram.h"
#include "tools/pattern_compiler/terms.h"

namespace zorvik::pattern_compiler {

/// A point that a term names; with a side, a move there.
struct argument {
    std::string name;
    pattern_point point;
    Contents side = 0;  ///< MAY_BE_OWN, MAY_BE_OPPONENT or none.
};

struct expression {
    /// One of the operators as written, "," between actions, "if" for a choice, or else a constant or the
    /// name of the term.
    std::string text;
    std::vector<expression> operands;

    const term* call = nullptr;
    Contents side = 0;  ///< The colour that the term's code calls $c.
    std::vector<argument> arguments;
    std::vector<argument> sequence;
};

/// What follows the diagram.
struct clauses {
    std::optional<expression> constraint;
    std::optional<expression> action;
    std::optional<expression> followup;

    std::uint8_t helper_flags() const {
        return (constraint ? HAS_CONSTRAINT : 0) | (action || followup ? HAS_ACTION : 0);
    }
};

/// Whether a clause begins with this word.
bool starts_clause(std::string_view word);

/// Reads any number of clauses from `line`, and refuses what could go wrong on a board where `shape` fits.
clauses parse_clauses(const source_line& line, const diagram& shape, unsigned privileges,
                      Diagnostics& diagnostics);

/// The first mistake in what the clauses ask of the points of `shape`, or an empty text.
std::string find_unsafe_use(const clauses& parts, const diagram& shape);

/// The `match_cost` of a constraint.
float constraint_cost(const expression& constraint);

/// Takes a point of the diagram to where it is wanted.
using PointMapping = std::function<pattern_point(pattern_point)>;

/// A text that is the same for two sets of clauses that differ only in the order of what can be swapped.
std::string clause_signature(const clauses& parts, const PointMapping& mapping);

/// The definition of a GeneratedHelper; `from_move` gives each point's step from the move.
std::string generate_helper(const std::string& function_name, const clauses& parts,
                            const PointMapping& from_move);

}  // namespace zorvik::pattern_compiler
