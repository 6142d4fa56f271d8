// Judgements about the game as a whole that overrule the analysis: when to doubt it, and when to give up.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// An opponent who adds stones to a dead dragon may have seen something. When `color` leads by `advantage`
/// or more it can afford to treat that dragon as unsettled; tells whether it now does.
bool revise_thrashing_dragon(Color color, float our_score, float advantage);

/// Before passing, treats the opponent's dragons that were judged to lose a capturing race as unsettled, so
/// that their liberties get filled. Tells whether there were any.
bool revise_semeai(Color color);

/// Whether the game is hopeless for `color`, whose best move is `move`.
bool should_resign(Color color, float optimistic_score, Point move);

}  // namespace zorvik
