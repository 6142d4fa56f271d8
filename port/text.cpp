/*
 * Formats printf-style text into strings and scans words and numbers off the front of a string
 * view. A scanner that succeeds moves the view past what it read; one that fails returns an empty
 * result and leaves the view as it was, so a caller can try another form on the same text.
 */
#include "port/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zorvik {
namespace {

/// Scans a number of the given type, provided that it is `acceptable`.
template <typename Number>
std::optional<Number> scan_number(std::string_view& text, auto acceptable) {
    std::string_view digits = skip_white_space(text);
    // from_chars accepts no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused rather than read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || !acceptable(number)) return std::nullopt;
    // Counted from the start of the text, so skipped white space and the plus go too: "  +12 x"
    // loses 5 characters and leaves " x".
    text.remove_prefix(end - text.data());
    return number;
}

}  // namespace

std::string format_text(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = vformat_text(format, arguments);
    va_end(arguments);
    return text;
}

std::string vformat_text(const char* format, std::va_list arguments) {
    std::va_list trial;
    // Measuring uses up a va_list, so it works on a copy. A formatting error gives a negative
    // length, which becomes an empty text.
    va_copy(trial, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, trial), 0), '\0');
    va_end(trial);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::string lower_case(std::string_view text) {
    std::string lowered(text);
    for (char& character : lowered) {
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return lowered;
}

std::string_view skip_white_space(std::string_view text) {
    return {std::ranges::find_if_not(text, is_white_space), text.end()};
}

std::string_view scan_word(std::string_view& text, std::size_t max_length) {
    // The limit applies after the white space, and the rest of a longer word stays: with a limit
    // of 3, "  abcdef" yields "abc" and leaves "def".
    const std::string_view start = skip_white_space(text).substr(0, max_length);
    const std::string_view word(start.begin(), std::ranges::find_if(start, is_white_space));
    if (!word.empty()) text = {word.end(), text.end()};
    return word;
}

std::optional<int> scan_int(std::string_view& text) {
    return scan_number<int>(text, [](int) { return true; });
}

std::optional<int> scan_32_bits(std::string_view& text) {
    const auto number = scan_number<std::int64_t>(
        text, [](std::int64_t value) { return value >= INT32_MIN && value <= UINT32_MAX; });
    // Signed and unsigned notations of the same bits meet here: 4294967295 comes back as -1.
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<float> scan_float(std::string_view& text) {
    return scan_number<float>(text, [](float value) { return std::isfinite(value); });
}

std::optional<float> scan_c_float(std::string_view& text) {
    // strtof needs a terminating null, which a view does not promise, hence the copy.
    const std::string digits(text);
    char* end = nullptr;
    const float number = std::strtof(digits.c_str(), &end);
    if (end == digits.c_str() || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - digits.c_str());
    return number;
}

int leading_int(const std::string& text) {
    // Text without a leading number gives 0, and values out of range stop at the limits:
    // "99999999999" gives 2147483647.
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

}  // namespace zorvik
