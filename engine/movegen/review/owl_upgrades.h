#pragma once

// Owl reading names one move that kills or saves each critical dragon. Others may do as well and be worth
// more besides, so the moves that have lesser reasons against a dragon are read out too.

#include "engine/board/geometry.h"
#include "engine/reasons/move_reason.h"

namespace zorvik {

/// Tries the proposed moves near each small critical dragon of the opponent as attacks on it.
void find_large_scale_owl_attack_moves(Color color);

/// Tries as owl moves: all tactical, strategic and connecting moves, the vital points of eye spaces, and
/// owl moves against a neighbouring dragon.
void find_more_owl_attack_and_defense_moves(Color color);

/// Files the owl attack or defence that a reason of `kind` on `target` turns out to be.
void try_owl_upgrade(Color color, Point move, reason_kind kind, int target);

/// Reads out the potential semeai moves that have another reason too.
void find_more_semeai_moves(Color color);

}  // namespace zorvik
