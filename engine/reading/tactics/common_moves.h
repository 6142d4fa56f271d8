#pragma once

// Move generators that serve the attacker and the defender alike.

#include "engine/reading/tactics/move_list.h"

namespace zorvik {

/// Below this level the searches do not look at the strings that are loosely joined to their target.
inline constexpr int SUPERSTRING_LEVEL = 8;

/// A point with more liberties than this behind it is not worth a backfilling move.
inline constexpr int MAX_BACKFILLS = 5;

/// The second-line moves above a liberty on the edge. For the defender it also withdraws a crawl along the
/// edge that leads nowhere.
void propose_edge(Point str, const PointList& libs, reading_move_list& moves, Color to_move);

/// The liberties of the strings loosely joined to `str` that have at most `liberty_cap` themselves.
void superstring_attack_moves(Point str, int liberty_cap, reading_move_list& moves);
void superstring_defense_moves(Point str, int liberty_cap, reading_move_list& moves);

}  // namespace zorvik
