/*
 * Makes an IPv4 connection as client or as server and hands its socket to stream_set_socket, after
 * which the stream functions carry the traffic. Both ways look up a host through resolve, create a
 * socket and fill in the endpoint through attach. Failing to resolve, connect or listen ends the
 * process, so a return from tcp_connect or tcp_listen means that the socket is set.
 */
#include "port/tcp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "port/process.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

constexpr const char* LOCAL_HOST = "127.0.0.1";

struct resolved_host {
    std::string official_name;
    std::vector<in_addr> addresses;
};

resolved_host resolve(const std::string& name) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    // Without a socket type the same address could be listed several times, once for each type.
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) {
        exit_with_error("Failed to resolve host name `%s'\n", name.c_str());
    }
    // The canonical name comes with the first entry only; the name asked for stands in if there is
    // none.
    resolved_host host{found->ai_canonname ? found->ai_canonname : name, {}};
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        host.addresses.push_back(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr);
    }
    freeaddrinfo(found);
    return host;
}

int create_socket() {
    const int handle = socket(AF_INET, SOCK_STREAM, 0);
    if (handle < 0) exit_with_error("Unexpected error: failed to create a socket\n");
    return handle;
}

/// Calls `connect` or `bind`; returns whether it succeeded.
bool attach(auto operation, int handle, in_addr host, std::uint16_t port) {
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_addr = host;
    // Ports travel with the high byte first: 5000 is 0x1388 and is stored as the bytes 13 88 on
    // every machine.
    endpoint.sin_port = htons(port);
    return operation(handle, reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) == 0;
}

/// The socket of the first client, or a negative number.
int accept_one_client(int listener, in_addr host, std::uint16_t port) {
    // An engine that is started again at once finds its port still held by the last connection.
    const int enabled = 1;
    // Has to precede bind, which is where the address is checked for being in use.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
    if (!attach(bind, listener, host, port) || listen(listener, 0) != 0) return -1;
    int client = 0;
    do {
        client = accept(listener, nullptr, nullptr);
    } while (client < 0 && errno == EINTR);
    return client;
}

}  // namespace

void tcp_connect(const tcp_address& address) {
    const resolved_host host = resolve(address.host.value_or(LOCAL_HOST));
    for (const in_addr candidate : host.addresses) {
        // A socket whose connect has failed cannot portably be used again, so each address gets a
        // fresh one.
        const int handle = create_socket();
        if (attach(connect, handle, candidate, address.port)) return stream_set_socket(handle);
        close(handle);
    }
    exit_with_error("Failed to connect to %s:%d\n", host.official_name.c_str(), address.port);
}

void tcp_listen(const tcp_address& address, bool verbose) {
    in_addr local{htonl(INADDR_ANY)};
    std::string place = format_text("port %d", address.port);
    if (address.host) {
        const resolved_host host = resolve(*address.host);
        // A successful look-up yields at least one entry, so there is a front. Only that address
        // is bound, whereas tcp_connect tries them in turn.
        local = host.addresses.front();
        place = format_text("%s:%d", host.official_name.c_str(), address.port);
    }

    const int listener = create_socket();
    if (verbose) stream_fprintf(stderr, "Waiting for a connection on %s...\n", place.c_str());
    const int client = accept_one_client(listener, local, address.port);
    // One client is all that is served. Closing the listener leaves the accepted socket untouched.
    close(listener);
    if (client < 0) exit_with_error("Failed to listen on %s\n", place.c_str());
    stream_set_socket(client);
}

void tcp_wait_disconnect(bool verbose) {
    if (verbose) stream_fputs("Waiting for the client to disconnect...\n", stderr);
    std::array<char, 16384> discarded;
    while (!stream_feof(SOCKET_STREAM)) stream_fread(discarded.data(), discarded.size(), SOCKET_STREAM);
}

}  // namespace zorvik
