#pragma once

// For study and debugging, move generation can be confined to an area of the board.

#include "engine/board/geometry.h"

namespace zorvik {

/// While this is set, reasons are filed only for moves in the search area.
inline bool limit_search_flag = false;

/// Makes the area a diamond of radius six around `center`, and switches the limit on.
void search_mask_set_diamond(Point center);

/// Empties the area. The limit stays on or off.
void search_mask_clear();

/// Adds a point to the area, or takes it out.
void search_mask_set_point(Point pos, bool inside);

/// Whether a move at `pos` may be considered.
bool search_mask_allows(Point pos);

/// Draws the board with the area highlighted.
void search_mask_draw();

}  // namespace zorvik
