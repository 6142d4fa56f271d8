#pragma once

// What the shape source files for the fits of one pattern of the move database.

#include <span>
#include <string>
#include <string_view>

namespace zorvik {

/// What the pattern `name` files when the shape source runs for White, as the source reports it: each fit
/// that is accepted as its move, the moves that its action replaces by it, and its reasons, such as "B1:
/// replaces C1, expands territory, shape value 3", the fits separated by " / ".
std::string filed_by(std::string_view name);

/// Analyses a drawing on 9x9 and makes the dragons of the stones at `weak` weak and those at `strong`
/// strong, as the patterns of eye space and base ask.
void analyze_with_weakness(const char* diagram, const char* weak, const char* strong = "");

/// A position on 9x9, drawn and with its weak and strong stones, and what one pattern files there for White.
struct shape_fit_case {
    const char* name;
    const char* idea;
    const char* weak;
    const char* diagram;
    const char* filed;
    const char* strong = "";
};

/// Holds each case, naming the pattern and its idea where it files something else.
void expect_filed(std::span<const shape_fit_case> cases);

}  // namespace zorvik
