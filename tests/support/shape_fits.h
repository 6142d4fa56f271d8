#pragma once

// What the shape source files for the fits of one pattern of the move database.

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

}  // namespace zorvik
