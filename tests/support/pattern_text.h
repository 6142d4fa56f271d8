#pragma once

// Pattern databases compiled in memory, for tests and benchmarks of the matchers.

#include <random>
#include <string>

#include "engine/matchpat/databases.h"
#include "tools/pattern_compiler/source.h"
#include "tools/pattern_compiler/state_machine.h"

namespace zorvik {

/// The shapes of a text, ready to be matched; constraints and actions are not.
class TextDatabase {
public:
    TextDatabase(std::string_view dialect_name, const std::string& text);
    TextDatabase(const TextDatabase&) = delete;
    TextDatabase& operator=(const TextDatabase&) = delete;

    pattern_compiler::Diagnostics diagnostics;
    std::vector<pattern_compiler::compiled_pattern> compiled;
    pattern_database database = {-1};

private:
    std::vector<pattern> records_;
    pattern_compiler::state_machine machine_;
    dfa_header dfa_ = {};
    std::vector<OrientedPattern> entries_;
    prefilter_index index_ = {};
};

/// The text of a built-in database: the pattern files of its folder, in the order of their names.
pattern_compiler::SourceLines shipped_sources(const std::string& name,
                                              pattern_compiler::Diagnostics& diagnostics);

/// Random patterns of `min_side` to `max_side` rows and columns, each with a move and an opponent stone.
std::string random_pattern_text(int count, int min_side, int max_side, std::mt19937& generator);

}  // namespace zorvik
