// Builds the state machine of a database (engine/matchpat/dfa.h).
#pragma once

#include "engine/matchpat/dfa.h"
#include "tools/pattern_compiler/layout.h"

namespace zorvik::pattern_compiler {

struct state_machine {
    std::vector<dfa_state> states;
    std::vector<std::int16_t> matches;
    int reach = 0;
};

/// How much a pattern, laid down in this way, is likely to add to the machine.
double state_machine_burden(const drawn_pattern& drawn, const placement& place);

/// The smallest machine that names exactly the patterns that fit.
state_machine build_state_machine(const std::vector<compiled_pattern>& patterns, Diagnostics& diagnostics);

}  // namespace zorvik::pattern_compiler
