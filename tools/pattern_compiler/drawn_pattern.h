// A pattern as it is written: a heading, a diagram and its clauses.
#pragma once

#include "tools/pattern_compiler/dialect.h"
#include "tools/pattern_compiler/expression.h"

namespace zorvik::pattern_compiler {

struct drawn_attribute {
    attribute_kind kind;
    float value = 0.0F;
    std::optional<pattern_point> target = {};
};

struct drawn_pattern {
    std::string name;
    std::string place;
    diagram shape;
    clauses parts;

    ClassBits classes = 0;
    std::optional<float> value;
    std::vector<drawn_attribute> attributes;
    const helper_word* helper = nullptr;
    std::optional<pattern_point> anchor;  ///< If the heading chooses it.
    /// Whether only a symmetry that keeps the anchor in place spares a turn, as for a shape that is symmetric
    /// about another of its stones but is meant to be tried from this one in every direction.
    bool turns_about_anchor = false;

    // What the database and the classes say between them.
    unsigned demands = 0;
    KindSet marks = 0;
    KindSet listed = 0;
    int families = 0;

    drawn_pattern(const dialect& database, std::string pattern_name, std::string heading_place);

    std::optional<pattern_point> move() const { return shape.find("*"); }
};

/// Splits "Name: rest"; nothing if the line does not begin with a name and a colon.
std::optional<std::pair<std::string, std::string>> split_heading(const std::string& text);

/// Applies one word of a heading to a pattern that has its diagram.
void apply_word(const std::string& word, const dialect& database, drawn_pattern& drawn,
                Diagnostics& diagnostics);

/// The patterns of a database that are free of mistakes, in their order.
std::vector<drawn_pattern> parse_patterns(const SourceLines& lines, const dialect& database,
                                          Diagnostics& diagnostics);

}  // namespace zorvik::pattern_compiler
