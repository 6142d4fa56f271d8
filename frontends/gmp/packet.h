// The wire format of the Go Modem Protocol. A packet is four bytes, of which only the first has its top bit
// clear, so that it can be found again after noise on the line:
//
//     0 0 0 0 0 0 r s     s: the sender's sequence bit; r: the last one that it saw of the receiver's
//     1 checksum
//     1 c c c 0 v v v     c: the command
//     1 v v v v v v v     v: its value
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zorvik {

enum gmp_command { GMP_ACK, GMP_DENY, GMP_RESET, GMP_QUERY, GMP_RESPOND, GMP_MOVE, GMP_UNDO, GMP_EXTENDED };

/// The value of a QUERY.
enum gmp_query {
    QUERY_GAME,
    QUERY_BUFFER_SIZE,
    QUERY_PROTOCOL,
    QUERY_STONES,
    QUERY_BLACK_TIME,
    QUERY_WHITE_TIME,
    QUERY_CHAR_SET,
    QUERY_RULES,
    QUERY_HANDICAP,
    QUERY_BOARD_SIZE,
    QUERY_TIME_LIMIT,
    QUERY_COLOR,
    QUERY_WHO,
};

inline constexpr int GMP_MAX_VALUE = 0x3ff;

struct gmp_message {
    gmp_command command = GMP_ACK;
    int value = 0;
};

struct gmp_packet {
    bool sender_bit = false;
    bool receiver_bit = false;
    gmp_message message;
};

using gmp_bytes = std::array<std::uint8_t, 4>;

/// What the second byte must be.
std::uint8_t gmp_checksum(const gmp_bytes& bytes);

gmp_bytes gmp_encode(const gmp_packet& packet);

/// The name of the command, and for a QUERY what it asks.
std::string gmp_message_name(gmp_message message);

/// Picks the sound packets out of a stream of bytes. What lies between them is talk, meant for a person.
class GmpDecoder {
public:
    /// The packet that `byte` completes, if any.
    std::optional<gmp_packet> take(std::uint8_t byte);

private:
    gmp_bytes bytes_{};
    std::size_t length_ = 0;
};

}  // namespace zorvik
