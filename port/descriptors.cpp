/*
 * Wraps poll, read and write on bare descriptors with no buffer in between, so that a wait
 * reflects what the next read will find.
 */
#include "port/descriptors.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zorvik {

bool wait_for_input(int descriptor, int seconds) {
    constexpr int MILLISECONDS_PER_SECOND = 1000;
    pollfd request{.fd = descriptor, .events = POLLIN};
    return poll(&request, 1, seconds * MILLISECONDS_PER_SECOND) > 0;
}

std::optional<std::uint8_t> read_byte(int descriptor) {
    std::uint8_t byte = 0;
    ssize_t count = 0;
    do {
        count = read(descriptor, &byte, 1);
    } while (count < 0 && errno == EINTR);
    return count == 1 ? std::optional(byte) : std::nullopt;
}

bool write_bytes(int descriptor, std::span<const std::uint8_t> bytes) {
    // With SIGPIPE ignored, a write to a closed pipe fails with EPIPE and reaches the false return
    // below; the setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes = bytes.subspan(count);
    }
    return true;
}

}  // namespace zorvik
