// The exact value of a drawn eye shape, found by exhaustive search.
//
// A drawing has a character for each point, and '%' between its rows:
//
//     .  empty            !  empty margin        |  -  +  the edge of the board
//     X  black stone      $  black margin        anything else: the white wall
//
// The answer marks the vital points: < for the attacker, > for the owner, * for both; on a margin ( ) @.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/eye_value.h"

namespace zorvik {

struct eye_graph_analysis {
    eye_value value;
    std::string drawing;  ///< With its vital points, and a newline between its rows.
};

/// Replaces the game by a white group with the drawn eye space, and solves it. If the shape does not fit on
/// the board or is too large to search, nothing is returned and the game is left alone.
std::optional<eye_graph_analysis> analyze_eyegraph(std::string_view text);

}  // namespace zorvik
