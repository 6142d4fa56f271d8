#pragma once

// Traces and reports. Text is indented by the number of tried moves, so that nested readings line up, unless
// its format begins with "%o". The conversions:
//
//     %c %d %s %x   as in printf          %1m   a point, as "D4"
//     %f            two decimals          %m    a row and a column, likewise (also %2m)
//     %C            a colour's name       %1M   as %1m, padded to three characters (also %M, %2M)
//     %H            a word of a hash

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace zorvik {

/// How talkative the engine is; 0 is silent.
inline int trace_level = 0;

/// The topics on which it prints details.
inline int debug_flags = 0;

enum debug_topic : int {
    DEBUG_INFLUENCE = 0x0001,
    DEBUG_EYES = 0x0002,
    DEBUG_OWL = 0x0004,
    DEBUG_ESCAPE = 0x0008,
    DEBUG_MATCHER = 0x0010,
    DEBUG_DRAGONS = 0x0020,
    DEBUG_SEMEAI = 0x0040,
    DEBUG_LOADSGF = 0x0080,
    DEBUG_HELPER = 0x0100,
    DEBUG_READING = 0x0200,
    DEBUG_WORMS = 0x0400,
    DEBUG_MOVE_REASONS = 0x0800,
    DEBUG_OWL_PERFORMANCE = 0x1000,
    DEBUG_BREAKIN = 0x2000,
    DEBUG_FILLLIB = 0x4000,
    DEBUG_READING_PERFORMANCE = 0x8000,
    DEBUG_SCORING = 0x010000,
    DEBUG_AFTERMATH = 0x020000,
    DEBUG_ATARI_ATARI = 0x040000,
    DEBUG_READING_CACHE = 0x080000,
    DEBUG_TERRITORY = 0x100000,
    DEBUG_OWL_PERSISTENT_CACHE = 0x200000,
    DEBUG_TOP_MOVES = 0x400000,
    DEBUG_MISCELLANEOUS = 0x800000,
    DEBUG_ORACLE_STREAM = 0x1000000,
    DEBUG_LARGE_SCALE = 0x1000000,
    DEBUG_SPLIT_OWL = 0x2000000,
};

inline bool debugging(int topics) { return (debug_flags & topics) != 0; }

using format_argument = std::variant<std::int64_t, double, std::string_view>;

template <typename T>
format_argument to_format_argument(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else {
        return std::string_view(value);
    }
}

/// The text of a format, not indented.
std::string expand_format(std::string_view format, std::span<const format_argument> arguments);

/// Writes a format on a stream; a null stream is the GTP connection.
[[gnu::cold]] void format_engine_output(std::FILE* stream, std::string_view format,
                                        std::span<const format_argument> arguments);

template <typename... Arguments>
std::string engine_text(std::string_view format, const Arguments&... arguments) {
    return expand_format(format,
                         std::array<format_argument, sizeof...(arguments)>{to_format_argument(arguments)...});
}

template <typename... Arguments>
void print_to_stream(std::FILE* stream, std::string_view format, const Arguments&... arguments) {
    format_engine_output(stream, format,
                         std::array<format_argument, sizeof...(arguments)>{to_format_argument(arguments)...});
}

template <typename... Arguments>
void print_to_stdout(std::string_view format, const Arguments&... arguments) {
    print_to_stream(stdout, format, arguments...);
}

template <typename... Arguments>
void print_to_stderr(std::string_view format, const Arguments&... arguments) {
    print_to_stream(stderr, format, arguments...);
}

/// Prints on standard error when `trace_level` is set.
template <typename... Arguments>
void trace(const char* format, const Arguments&... arguments) {
    if (trace_level != 0) print_to_stderr(format, arguments...);
}

/// Prints on standard error when one of the topics is being debugged.
template <typename... Arguments>
void debug_print(int topics, const char* format, const Arguments&... arguments) {
    if (debugging(topics)) print_to_stderr(format, arguments...);
}

}  // namespace zorvik
