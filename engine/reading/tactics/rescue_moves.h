#pragma once

// The defender's tesuji: moves off the string's own liberties that may still save it.
//
// In the diagrams O is the string, X the attacker, and * the move proposed.

#include "engine/reading/tactics/move_list.h"

namespace zorvik {

/// The points beyond a liberty that the attacker can hardly fill: a diagonal move or a jump.
void special_rescue(Point str, Point lib, reading_move_list& moves);

/// The stone that completes a bamboo joint across two liberties.
void bamboo_rescue(Point str, const PointList& libs, reading_move_list& moves);

/// Two liberties, one of them an eye: strengthen the other strings that form the eye.
void special_rescue2(Point str, const PointList& libs, reading_move_list& moves);

/// Three liberties: link up along the edge, under a single enemy stone.
void special_rescue3(Point str, const PointList& libs, reading_move_list& moves);

/// Two liberties side by side: give atari from outside to a string that borders them.
void special_rescue4(Point str, const PointList& libs, reading_move_list& moves);

/// Two or three liberties: race against a string that shares two of them.
void special_rescue5(Point str, const PointList& libs, reading_move_list& moves);

/// Three or four liberties: play on top of a second-line stone that blocks the way.
void special_rescue6(Point str, const PointList& libs, reading_move_list& moves);

/// Bend around a neighbour that is no stronger than the string.
void hane_rescue(Point str, const PointList& libs, reading_move_list& moves);

/// Two liberties: take the points that either side needs before he can play on one of them.
void backfill_rescue(Point str, const PointList& libs, reading_move_list& moves);

/// A single stone in atari: take the last liberty of its capturer beforehand.
void set_up_snapback(Point str, Point lib, reading_move_list& moves);

/// Clamp a second-line neighbour with three liberties.
void edge_clamp(Point str, reading_move_list& moves);

}  // namespace zorvik
