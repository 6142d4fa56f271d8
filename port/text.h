// Formatting and reading text of any length, with no buffer to overrun and no number to overflow.
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

/// What `printf` would print.
[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);

/// What `vprintf` would print.
[[gnu::format(printf, 1, 0)]] std::string vformat_text(const char* format, std::va_list arguments);

/// Whether `character` is a blank, a tab or one of the line and page breaks.
constexpr bool is_white_space(int character) {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// `text` with its capital letters made small.
std::string lower_case(std::string_view text);

// The scanners skip white space, take one item off the front of `text` and return it. When there is no
// such item they leave `text` as it was.

/// `text` without its leading white space.
std::string_view skip_white_space(std::string_view text);

/// Everything up to the next white space, but at most `max_length` characters; empty at the end of the text.
std::string_view scan_word(std::string_view& text, std::size_t max_length = std::string_view::npos);

/// A decimal integer with an optional sign. One that overflows is no integer.
std::optional<int> scan_int(std::string_view& text);

/// A decimal integer that fits 32 bits with or without a sign, as the int that has those bits.
std::optional<int> scan_32_bits(std::string_view& text);

/// A finite number.
std::optional<float> scan_float(std::string_view& text);

/// A finite number as C's "%f" reads it, which also takes hexadecimal digits (0x10 is 16).
std::optional<float> scan_c_float(std::string_view& text);

/// The integer that `text` starts with, or 0; one that is too large becomes the largest there is.
int leading_int(const std::string& text);

}  // namespace zorvik
