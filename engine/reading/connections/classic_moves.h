#pragma once

// The shape rules of the classic connection reader.

#include "engine/reading/reading_result.h"

namespace zorvik {

/// Takes a string in atari, or catches one with two liberties in a ladder.
reading_result classic_quick_capture(Point str);

/// A move that connects without search: on a common liberty, or by a quick capture of a common neighbour.
/// NO_MOVE when there is none.
Point quiescence_connect(Point str1, Point str2);

/// Whether the owner connects with one move, perhaps by way of a third string.
bool connectable_one_move(Point str1, Point str2);

/// The opponent's answers to a threat to connect at once; none when there is no such threat.
PointList one_move_threat_answers(Point str1, Point str2);

/// The moves that take a string out of atari; none when it is not in atari.
PointList atari_rescue_moves(Point str);

/// The moves that may connect within two moves; only the common liberty when there is one.
PointList two_move_connection_candidates(Point str1, Point str2);

/// Those and the moves of longer connections, for the side that is `connecting` or for the one that cuts.
PointList connection_candidates(Point str1, Point str2, bool connecting);

/// The moves in the order in which `color` should try them.
PointList order_connection_candidates(const PointList& moves, Point str1, Color color, const char* label);

}  // namespace zorvik
