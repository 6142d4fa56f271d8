/*
 * Routes each stream call by its pointer: a non-null one goes to stdio, a null one to the single
 * socket kept in static state here. Text output funnels through stream_fwrite, and lines are built
 * from one-byte calls of stream_fread, so for transfers the choice is made in those two. The
 * socket has to be set before the first transfer on it, or require aborts the process.
 */
#include "port/streams.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>

#include "port/process.h"
#include "port/text.h"

namespace zorvik {
namespace {

/// A line that goes on beyond this is read to its end but not kept, so that it cannot exhaust the memory.
constexpr std::size_t LONGEST_KEPT_LINE = std::size_t{1} << 24;

constexpr int NO_SOCKET = -1;

struct {
    int handle = NO_SOCKET;
    bool at_end = false;
} gtp_socket;

std::size_t socket_receive(void* buffer, std::size_t size) {
    require(gtp_socket.handle != NO_SOCKET);
    ssize_t received = 0;
    do {
        received = recv(gtp_socket.handle, buffer, size, 0);
    } while (received < 0 && errno == EINTR);
    const std::size_t count = received < 0 ? 0 : received;
    // An error counts as 0 bytes and so ends the input too. With requests of one byte, as
    // stream_fgets makes, only a closed or failed connection comes up short.
    if (count < size) gtp_socket.at_end = true;
    return count;
}

bool socket_send(std::string_view bytes) {
    require(gtp_socket.handle != NO_SOCKET);
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL a peer that has gone would raise SIGPIPE; with it, send fails and
        // false is returned.
        const ssize_t sent = send(gtp_socket.handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) return false;
        if (sent > 0) bytes.remove_prefix(sent);
    }
    return true;
}

}  // namespace

void stream_set_socket(int socket) {
    require(gtp_socket.handle == NO_SOCKET);
    gtp_socket.handle = socket;
}

std::optional<std::string> stream_fgets(FILE* stream) {
    std::string line;
    char character = 0;
    while (character != '\n' && stream_fread(&character, 1, stream) == 1) {
        if (line.size() < LONGEST_KEPT_LINE || character == '\n') line += character;
    }
    // A blank line still holds its newline, so an empty string means that no byte could be read.
    if (line.empty()) return std::nullopt;
    return line;
}

std::size_t stream_fread(void* buffer, std::size_t size, FILE* stream) {
    return stream ? std::fread(buffer, 1, size, stream) : socket_receive(buffer, size);
}

bool stream_feof(FILE* stream) { return stream ? std::feof(stream) != 0 : gtp_socket.at_end; }

bool stream_fwrite(const void* buffer, std::size_t size, FILE* stream) {
    if (size == 0) return true;
    if (stream) return std::fwrite(buffer, 1, size, stream) == size;
    return socket_send({static_cast<const char*>(buffer), size});
}

bool stream_fputc(char character, FILE* stream) { return stream_fwrite(&character, 1, stream); }

bool stream_fputs(std::string_view text, FILE* stream) {
    return stream_fwrite(text.data(), text.size(), stream);
}

bool stream_fprintf(FILE* stream, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const bool written = stream_vfprintf(stream, format, arguments);
    va_end(arguments);
    return written;
}

bool stream_vfprintf(FILE* stream, const char* format, std::va_list arguments) {
    return stream_fputs(vformat_text(format, arguments), stream);
}

bool stream_fflush(FILE* stream) { return !stream || std::fflush(stream) == 0; }

bool stream_fclose(FILE* stream) { return !stream || std::fclose(stream) == 0; }

std::string printed_text(const std::function<void(FILE*)>& print) {
    char* bytes = nullptr;
    std::size_t size = 0;
    FILE* memory = open_memstream(&bytes, &size);
    if (!memory) exit_out_of_memory();
    print(memory);
    // The buffer's address and size are settled only by a flush or close, so the stream is closed
    // before they are read. The buffer is then ours to free.
    if (!stream_fclose(memory)) exit_out_of_memory();
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

}  // namespace zorvik
