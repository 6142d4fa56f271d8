// Making the one TCP connection of a run. Afterwards `SOCKET_STREAM` reads and writes it.
// A connection that cannot be made ends the process with a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorvik {

struct tcp_address {
    std::optional<std::string> host;
    std::uint16_t port = 0;
};

/// Connects to the address; without a host, to this machine.
void tcp_connect(const tcp_address& address);

/// Waits for one client; without a host, on every address of this machine.
void tcp_listen(const tcp_address& address, bool verbose);

/// Waits for the client to go away, so that it is not cut off before it has read the last reply.
void tcp_wait_disconnect(bool verbose);

}  // namespace zorvik
