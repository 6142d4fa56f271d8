#pragma once

// Readings at the end of a given sequence. The moves alternate from `color` and may retake a ko; `NO_MOVE`,
// or a move that cannot be played, is a tenuki.

#include <initializer_list>

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

using MoveSequence = std::initializer_list<Point>;

/// Whether `target` can then be captured (`do_attack`) or saved.
result_code play_attack_defend_n(Color color, bool do_attack, MoveSequence moves, Point target);

/// Whether either of two strings can then be captured (`do_attack`), or both be saved.
result_code play_attack_defend2_n(Color color, bool do_attack, MoveSequence moves, Point a, Point b);

/// Whether two strings can then be connected (`do_connect`) or cut.
result_code play_connect_n(Color color, bool do_connect, MoveSequence moves, Point a, Point b);

/// The answer of `break_through` then, or 1 if one of the three stones has been captured.
int play_break_through_n(Color color, MoveSequence moves, Point a, Point b, Point c);

}  // namespace zorvik
