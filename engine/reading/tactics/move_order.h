#pragma once

// Which candidate a tactical search tries first.

#include "engine/reading/tactics/move_list.h"

namespace zorvik {

/// Scores the untried candidates as moves of `color` against or for the string, and sorts them best first.
/// The `preferred` move, which worked in a like position, nearly always leads.
void sort_candidate_moves(Point str, reading_move_list& moves, Color color, const char* search_name,
                          Point preferred);

}  // namespace zorvik
