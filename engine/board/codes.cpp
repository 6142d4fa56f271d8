/*
 * Turns the verdict codes into text by using each code as an index, so both tables must keep the
 * order of their enums.
 */
#include "engine/board/codes.h"

#include <array>

namespace zorvik {

// Takes any number: 3 gives "GAIN", 7 gives "ERROR".
const char* result_name(int code) {
    static constexpr std::array NAMES = {"0", "KO_B", "LOSS", "GAIN", "KO_A", "WIN"};
    return code >= FAILS && code <= WIN ? NAMES[code] : "ERROR";
}

// There is no range check here, so `code` must be one of the enumerators.
const char* status_name(status_code code) {
    static constexpr std::array NAMES = {
        "dead",
        "alive",
        "critical",
        "unknown",
        "unchecked",
        "can threaten attack",
        "can threaten defense",
        "inessential",
        "tactically dead",
        "alive in seki",
        "strongly alive",
        "invincible",
        "insubstantial",
        "white_territory",
        "black_territory",
        "dame",
    };
    return NAMES[code];
}

}  // namespace zorvik
