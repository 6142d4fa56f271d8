// One question about the loaded position, for studying the engine's reading. The answer goes to standard
// error and the reading, as variations, to the output file. Each function returns false only when that file
// cannot be written.
#pragma once

#include "engine/board/geometry.h"

namespace zorvik {

/// Whether the string can be captured and, if so, whether it can be saved.
bool decide_string(Point str);

/// Whether two strings can be connected, and whether they can be cut apart.
bool decide_connection(Point apos, Point bpos);

/// Whether the dragon can be killed, and whether it can live.
bool decide_dragon(Point pos);

/// All that the analysis knows about the dragon.
bool decide_dragon_data(Point pos);

/// The race between two dragons, with either side moving first.
bool decide_semeai(Point apos, Point bpos);

/// The same for two strings, by liberties alone.
bool decide_tactical_semeai(Point apos, Point bpos);

/// The life and death of every dragon that cannot easily run away.
bool decide_position();

/// The value and the vital points of the eye space.
bool decide_eye(Point pos);

/// Whether `color` has a combination attack, and how it can be prevented.
bool decide_combination(Color color);

/// Whether the dragon is shut in.
bool decide_surrounded(Point pos);

}  // namespace zorvik
