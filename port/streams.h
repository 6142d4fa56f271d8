// The standard stream functions, extended so that a null stream stands for the one TCP connection.
// Code that reads and writes through them serves a file, a pipe and a socket alike.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

/// The stream that stands for the TCP connection.
inline constexpr FILE* SOCKET_STREAM = nullptr;

/// Makes `socket` the connection behind `SOCKET_STREAM`, for the rest of the run.
void stream_set_socket(int socket);

/// The next line, whole and with its newline if it has one; nothing at the end of the input.
std::optional<std::string> stream_fgets(FILE* stream);

/// Reads up to `size` bytes and returns their number. On the socket a short read counts as the end.
std::size_t stream_fread(void* buffer, std::size_t size, FILE* stream);

/// Whether the input has come to its end.
bool stream_feof(FILE* stream);

// The writing functions return whether everything was written.

bool stream_fwrite(const void* buffer, std::size_t size, FILE* stream);
bool stream_fputc(char character, FILE* stream);
bool stream_fputs(std::string_view text, FILE* stream);
[[gnu::format(printf, 2, 3)]] bool stream_fprintf(FILE* stream, const char* format, ...);
[[gnu::format(printf, 2, 0)]] bool stream_vfprintf(FILE* stream, const char* format, std::va_list arguments);

/// Hands over what a file has buffered; the socket buffers nothing.
bool stream_fflush(FILE* stream);

/// Closes a file. The socket stays open until the process ends.
bool stream_fclose(FILE* stream);

/// Everything that `print` writes to the stream it is given.
std::string printed_text(const std::function<void(FILE*)>& print);

}  // namespace zorvik
