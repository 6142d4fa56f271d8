// Reliable delivery over a line that loses and repeats packets. Each side flips its sequence bit for every
// new command and echoes the other's bit, so that any packet can acknowledge the command before it. One
// command at a time is under way, and it is sent until it is acknowledged.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "frontends/gmp/packet.h"

namespace zorvik {

/// Describe what is sent on standard error; for use from a debugger.
inline bool gmp_trace = false;

struct gmp_link {
    int output = 0;           ///< A file descriptor.
    bool simplified = false;  ///< The simplified protocol waits longer before a retry, and gives up sooner.

    bool my_bit = false;
    bool peer_bit = false;
    gmp_packet last_packet{.message = {GMP_ACK, GMP_MAX_VALUE}};
    std::int64_t send_time = 0;
    std::deque<gmp_message> queue;  ///< The commands that wait for their turn.

    bool awaiting_ack = false;
    int ticks = 0;  ///< These three count since the command was first sent.
    int retries = 0;
    int conflicts = 0;
};

/// Sends a command, or queues it behind one that is under way. An ACK gives way to a queued command, which
/// acknowledges just as well.
void gmp_send_command(gmp_link& link, gmp_message message);

/// Acknowledges the peer's last command.
void gmp_send_ack(gmp_link& link);

/// Sends the first queued command, unless one is under way.
void gmp_send_queued(gmp_link& link);

/// Notes that time has passed, and repeats the command under way when that is due. False after too many
/// tries.
bool gmp_retry_tick(gmp_link& link);

/// Whether the command under way has been sent too often.
bool gmp_timed_out(const gmp_link& link);

/// Checks a packet's sequence bits, and deals with it if it is a repetition or crosses a command of ours.
/// Returns whether it is news: the ACK that was awaited, or a command, which the caller must answer.
bool gmp_receive(gmp_link& link, const gmp_packet& packet);

/// Prints a line if `gmp_trace` is set.
void gmp_trace_line(std::string_view text);

}  // namespace zorvik
