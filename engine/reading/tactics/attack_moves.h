#pragma once

// The attacker's tesuji: moves off the string's own liberties that may still capture it.
//
// In the diagrams O is the string, X the attacker, and * the move proposed.

#include "engine/reading/tactics/move_list.h"

namespace zorvik {

/// Nets: the point diagonal to the string that touches two of its liberties.
void find_cap(const PointList& libs, reading_move_list& moves);

/// The attacker cannot play on `lib` yet: connect behind it, or capture what hems that connection in.
void backfill_attack(Point str, Point lib, reading_move_list& moves);

/// Two liberties, one of them an eye: take the liberty that the string would get by filling it.
void special_attack2(Point str, const PointList& libs, reading_move_list& moves);

/// Two liberties side by side: approach them from the open side.
void special_attack3(Point str, const PointList& libs, reading_move_list& moves);

/// Two liberties that the attacker cannot fill: gain liberties by attacking another of the defender's
/// strings.
void special_attack4(Point str, const PointList& libs, reading_move_list& moves);

/// Extend a weak surrounding string to a point next to the string's liberties.
void draw_back(Point str, reading_move_list& moves);

/// Descend to the edge beside a first-line liberty, so that it can be filled next.
void edge_closing_backfill(Point str, Point lib, reading_move_list& moves);

/// Stop the string from linking up along the edge through a hane that it has played.
void edge_block(Point str, Point lib, reading_move_list& moves);

}  // namespace zorvik
