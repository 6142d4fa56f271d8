/*
 * Converts between a command with its ten-bit value and the four bytes on the line. gmp_encode and
 * decode use the same masks, and GmpDecoder::take gathers bytes across calls, decoding only what
 * passes the checksum.
 */
#include "frontends/gmp/packet.h"

namespace zorvik {
namespace {

constexpr int SENDER_BIT = 1;
constexpr int RECEIVER_BIT = 2;
constexpr int TOP_BIT = 0x80;
constexpr int UNUSED_BIT = 0x08;
constexpr int COMMAND_SHIFT = 4;
constexpr int THREE_BITS = 0x07;
constexpr int LOW_VALUE_BITS = 7;

constexpr std::array COMMAND_NAMES = {"ACK", "DENY", "RESET", "QUERY", "RESPOND", "MOVE", "UNDO", "EXTENDED"};

constexpr std::array QUERY_NAMES = {"GAME",       "BUFFER SIZE", "PROTOCOL", "STONES",   "BLACK TIME",
                                    "WHITE TIME", "CHAR SET",    "RULES",    "HANDICAP", "BOARD SIZE",
                                    "TIME LIMIT", "COLOR",       "WHO"};

std::uint8_t with_top_bit(int bits) { return static_cast<std::uint8_t>(bits | TOP_BIT); }

gmp_packet decode(const gmp_bytes& bytes) {
    return {.sender_bit = (bytes[0] & SENDER_BIT) != 0,
            .receiver_bit = (bytes[0] & RECEIVER_BIT) != 0,
            .message = {static_cast<gmp_command>(bytes[2] >> COMMAND_SHIFT & THREE_BITS),
                        (bytes[2] & THREE_BITS) << LOW_VALUE_BITS | (bytes[3] & ~TOP_BIT)}};
}

}  // namespace

// Leaves out byte 1, so it can be computed before that byte is filled. The cast keeps the sum's
// low eight bits.
std::uint8_t gmp_checksum(const gmp_bytes& bytes) { return with_top_bit(bytes[0] + bytes[2] + bytes[3]); }

gmp_bytes gmp_encode(const gmp_packet& packet) {
    const auto [command, value] = packet.message;
    gmp_bytes bytes{};
    bytes[0] = (packet.sender_bit ? SENDER_BIT : 0) | (packet.receiver_bit ? RECEIVER_BIT : 0);
    // MOVE with value 515 gives 5 << 4 | 4, sent as 0xD4, and then 0x83 for the low seven bits.
    bytes[2] = with_top_bit(command << COMMAND_SHIFT | (value >> LOW_VALUE_BITS & THREE_BITS));
    bytes[3] = with_top_bit(value);
    bytes[1] = gmp_checksum(bytes);
    return bytes;
}

std::string gmp_message_name(gmp_message message) {
    const std::string name = COMMAND_NAMES[message.command];
    // Larger query values would index past the end of QUERY_NAMES.
    const bool is_known_query = message.command == GMP_QUERY && message.value <= QUERY_WHO;
    return is_known_query ? name + " " + QUERY_NAMES[message.value] : name;
}

std::optional<gmp_packet> GmpDecoder::take(std::uint8_t byte) {
    // A clear top bit abandons any half-read packet. The letter A, 0x41, does so too, but exceeds
    // 3 and starts none.
    if (byte < TOP_BIT) length_ = 0;
    const bool belongs = length_ > 0 || byte <= (SENDER_BIT | RECEIVER_BIT);
    if (belongs) bytes_[length_++] = byte;
    if (length_ < bytes_.size()) return std::nullopt;

    // Reset before the checks, so that a rejected packet cannot make the next byte overrun the
    // array.
    length_ = 0;
    if (bytes_[1] != gmp_checksum(bytes_) || (bytes_[2] & UNUSED_BIT) != 0) return std::nullopt;
    return decode(bytes_);
}

}  // namespace zorvik
