#pragma once

// The built-in pattern databases, looked at one pattern at a time in a real position.

#include <string>
#include <string_view>

#include "engine/board/codes.h"
#include "engine/matchpat/databases.h"
#include "engine/movegen/examine.h"

namespace zorvik {

/// The record of a pattern in a database; a failure if there is none of that name.
const pattern& shipped(const pattern_database& database, std::string_view name);

/// The moves (the anchors, where a pattern has no move) at which the pattern fits for `color` and its
/// constraint holds.
std::string accepted_at(pattern_database& database, std::string_view name, Color color);

/// Analyses the position as the engine does before a move, up to `stage`.
void examine(examine_stage stage);

}  // namespace zorvik
