#pragma once

// What a single move achieves tactically, found out by trying it.

#include "engine/board/codes.h"
#include "engine/board/geometry.h"

namespace zorvik {

/// The result of attacking `str` at `move`; `FAILS` if that is worse than the best attack, or needless
/// because the string is lost already.
result_code does_attack(Point move, Point str);

/// Whether `move` saves the string `str`, which can be captured otherwise.
bool does_defend(Point move, Point str);

/// Whether, after `color` has played `move`, the opponent can no longer safely play at `apos`.
bool defend_against(Point move, Color color, Point apos);

/// Whether the move attacks two strings that cannot both be saved. `value` is what the larger one is worth.
/// With `safe_stones` only marked strings count, and the larger one loses its marks.
bool double_atari(Point move, Color color, float* value = nullptr, PointMarks* safe_stones = nullptr);

/// Whether the move gives up two stones only to take one back, which gains nothing.
bool send_two_return_one(Point move, Color color);

}  // namespace zorvik
