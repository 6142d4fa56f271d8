#pragma once

// The two kinds of verdict that every layer speaks in: how a reading ended, and how stones stand.

#include <cstdint>

namespace zorvik {

/// The outcome of a reading for the side that reads; a greater code is better.
enum result_code : std::int8_t {
    FAILS,
    KO_B,  ///< Succeeds by a ko in which this side must find the first threat.
    LOSS,  ///< The dragon lives but gives up a worm.
    GAIN,  ///< The dragon is not killed but a worm of it falls.
    KO_A,  ///< Succeeds by a ko in which the opponent must find the first threat.
    WIN,
};

/// The same outcome as the other side sees it.
constexpr result_code reverse_result(result_code result) { return static_cast<result_code>(WIN - result); }

/// The status of a worm or a dragon, or of a point at the end of the game.
enum status_code : std::int8_t {
    DEAD,
    ALIVE,
    CRITICAL,
    UNKNOWN,
    UNCHECKED,
    CAN_THREATEN_ATTACK,
    CAN_THREATEN_DEFENSE,
    INESSENTIAL,
    TACTICALLY_DEAD,
    ALIVE_IN_SEKI,
    STRONGLY_ALIVE,
    INVINCIBLE,
    INSUBSTANTIAL,
    WHITE_TERRITORY,
    BLACK_TERRITORY,
    DAME,
};

const char* result_name(int code);
const char* status_name(status_code code);

/// A tactical race is reported in the names of the statuses that have the same numbers as its results.
inline const char* result_as_status(result_code result) {
    return status_name(static_cast<status_code>(result));
}

}  // namespace zorvik
