// Unbuffered bytes on file descriptors, for a protocol that must know when the line is silent.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace zorvik {

inline constexpr int STANDARD_INPUT = 0;
inline constexpr int STANDARD_OUTPUT = 1;

/// Waits at most `seconds` until a read would not block, as is also the case at the end of the input.
bool wait_for_input(int descriptor, int seconds);

/// The next byte; nothing at the end of the input or after an error.
std::optional<std::uint8_t> read_byte(int descriptor);

/// Whether all bytes were written. A reader that has gone away does not end the process.
bool write_bytes(int descriptor, std::span<const std::uint8_t> bytes);

}  // namespace zorvik
