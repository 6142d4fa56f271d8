// Which strings are worth a combination, and how much. Judged once, in the game position.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Chooses and values the targets of `color`: the opponent strings that are safe from a direct attack, or
/// those that `safe_stones` marks, less the ones whose capture would lead nowhere.
void choose_combination_targets(Color color, const PointMarks* safe_stones = nullptr);

/// What capturing the string would gain. Strings that reading has joined add up.
int string_aa_value(Point str);

/// Whether the string is a target worth at least `min_size`.
bool is_combination_target(Point str, int min_size);

}  // namespace zorvik
