// The first moves of a game: from the opening books, else the centre of a small board and the empty corners.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Play no opening moves at all, from books or from patterns (--nofuseki).
inline bool fuseki_disabled = false;
/// Consult the whole-board opening books (--nofusekidb).
inline bool fusekidb_enabled = true;

/// A book move that is this many times rarer than the first ends the draw, but for the first three moves.
constexpr int BOOK_RARITY_FACTOR = 5;
constexpr int MAX_STONES_FOR_FULL_DRAW = 2;

/// Gives the opening moves of `color` their minimum values.
void find_fuseki_moves(Color color);

}  // namespace zorvik
