// Break-in analysis: influence takes a large region for territory, and connection reading asks whether a
// string of the other colour can walk into it after all.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

struct influence_data;

/// Whether to read break-ins at all (--with-break-in, --without-break-in).
inline bool break_in_switch = true;

/// Takes out of the territory of `influence` what intruders can reach when `color` is to move. With `store`
/// their moves are kept for `break_in_move_reasons`. `traced_move` only labels the traces.
void break_territories(Color color, influence_data& influence, bool store, Point traced_move = NO_MOVE);

/// Forgets the kept break-in moves.
void clear_break_in_list();

/// Files the kept break-in moves of `color` as moves that expand its territory.
void break_in_move_reasons(Color color);

}  // namespace zorvik
