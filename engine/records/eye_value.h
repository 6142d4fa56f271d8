// What an eye space is worth, as the number of eyes it yields under four orders of play.
//
// The four counts are written in a row. Three empty points in a line are 1122: one eye if the attacker
// takes the middle, two if the owner does. In 0111 the owner has an eye, but the attacker has a ko threat
// against it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace zorvik {

struct eye_value {
    std::uint8_t a = 0;  ///< The attacker moves twice.
    std::uint8_t b = 0;  ///< The attacker moves first.
    std::uint8_t c = 0;  ///< The owner moves first.
    std::uint8_t d = 0;  ///< The owner moves twice.

    bool operator==(const eye_value&) const = default;
};

/// The value with the given counts.
constexpr eye_value make_eye_value(int a, int b, int c, int d) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
            static_cast<std::uint8_t>(d)};
}

/// So many eyes, whoever moves.
constexpr eye_value settled_eyes(int eyes) { return make_eye_value(eyes, eyes, eyes, eyes); }

constexpr int min_eye_threat(eye_value value) { return value.a; }
constexpr int min_eyes(eye_value value) { return value.b; }
constexpr int max_eyes(eye_value value) { return value.c; }
constexpr int max_eye_threat(eye_value value) { return value.d; }

/// The value counted in half eyes: 4 is two eyes, 3 is a matter of who moves first.
constexpr int half_eye_count(eye_value value) { return min_eyes(value) + max_eyes(value); }

/// How much a move in the eye space matters; 0 if it changes nothing. Eyes beyond two do not count.
constexpr int eye_move_urgency(eye_value value) {
    const auto useful = [](int eyes) { return std::min(eyes, 2); };
    if (useful(value.b) == useful(value.c)) return 0;
    return useful(value.d) + useful(value.c) - useful(value.b) - useful(value.a);
}

/// The value of two eye spaces together, when each player may choose in which of them to move.
eye_value add_eye_values(eye_value x, eye_value y);

/// "0112", or "[0,0,10,10]" when a count has two digits.
std::string eye_value_to_string(eye_value value);

}  // namespace zorvik
