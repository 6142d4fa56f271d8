// Builds the state machine of a database (engine/matchpat/dfa.h).
#pragma once

#include "engine/matchpat/dfa.h"
#include "tools/pattern_compiler/layout.h"

namespace zorvik::pattern_compiler {

struct state_machine {
    std::vector<dfa_state> states;
    std::vector<std::int16_t> matches;
};

/// Gives each pattern that one of its `choices` which keeps it best out of the way of the others.
void choose_for_small_machine(std::vector<compiled_pattern>& patterns,
                              const std::vector<std::vector<placement>>& choices);

/// The smallest machine that names exactly the patterns that fit.
state_machine build_state_machine(const std::vector<compiled_pattern>& patterns, Diagnostics& diagnostics);

}  // namespace zorvik::pattern_compiler
