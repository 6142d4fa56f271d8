// Move reasons from patterns: shapes, joseki, opening and endgame patterns.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Consult the joseki book (--nojosekidb).
inline bool josekidb_enabled = true;

/// Files the reasons of every shape, joseki and opening pattern that fits for `color`.
void find_shape_moves(Color color);

/// Files the reasons of every endgame pattern that fits for `color`.
void find_endgame_pattern_moves(Color color);

}  // namespace zorvik
