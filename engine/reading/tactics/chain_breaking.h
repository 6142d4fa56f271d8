#pragma once

// Moves against the links of the chain, the enemy strings that surround a string.
//
// All are moves for the string's owner. The attacker borrows them to save his own surrounding strings, or to
// take the defender's points first. `try_harder` lets a search that is out of other ideas use the costlier
// kinds at a greater depth.

#include "engine/reading/tactics/move_list.h"

namespace zorvik {

/// Captures of links in atari.
void break_chain(Point str, reading_move_list& moves);

/// The ways out of an atari: the extension, and the captures.
void atari_escapes(Point str, reading_move_list& moves);

/// Those ataris on links with two liberties that the link cannot simply run from.
void break_chain2_efficient_moves(Point str, reading_move_list& moves);

/// All ataris on links with two liberties, and the moves that prepare them. `strict` leaves out sacrifices.
void break_chain2(Point str, reading_move_list& moves, bool strict, bool try_harder);

/// The same, to be tried after the other moves of their batch.
void break_chain2_low_priority(Point str, reading_move_list& moves, bool try_harder);

/// Moves against links with three or four liberties that have at most one good way to run.
void break_chain3(Point str, reading_move_list& moves, bool try_harder);
void break_chain4(Point str, reading_move_list& moves, bool try_harder);

/// Moves against the links, with at most `liberty_cap` liberties, of the strings loosely joined to `str`.
void superstring_break_chain(Point str, int liberty_cap, reading_move_list& moves);

/// Double ataris on two links; with `try_harder` also the ataris that take a liberty from a stronger link.
void double_atari_chain2(Point str, reading_move_list& moves, bool try_harder);

}  // namespace zorvik
