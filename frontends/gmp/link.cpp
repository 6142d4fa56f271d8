#include "frontends/gmp/link.h"

#include "engine/board/output.h"
#include "port/descriptors.h"
#include "port/process.h"
#include "port/wall_clock.h"

namespace zorvik {
namespace {

constexpr std::size_t MAX_QUEUED_COMMANDS = 16;

struct patience {
    int quiet_ticks;  ///< Before the first retry.
    int retries;
};

constexpr patience FULL_PATIENCE = {.quiet_ticks = 1, .retries = 60};
constexpr patience SIMPLIFIED_PATIENCE = {.quiet_ticks = 20, .retries = 9};

patience patience_of(const gmp_link& link) { return link.simplified ? SIMPLIFIED_PATIENCE : FULL_PATIENCE; }

/// A write that fails is one more lost packet; a peer that is gone shows as the end of the input.
void transmit(gmp_link& link, const char* remark) {
    gmp_trace_line("Sending command: " + gmp_message_name(link.last_packet.message) + remark);
    link.send_time = get_wall_clock();
    write_bytes(link.output, gmp_encode(link.last_packet));
}

void send_now(gmp_link& link, gmp_message message) {
    link.last_packet = {link.my_bit, link.peer_bit, message};
    link.awaiting_ack = message.command != GMP_ACK;
    link.ticks = link.retries = link.conflicts = 0;
    transmit(link, "");
}

void send_again(gmp_link& link) { transmit(link, " (retry)"); }

void retry(gmp_link& link) {
    link.retries++;
    if (!gmp_timed_out(link)) send_again(link);
}

void enqueue(gmp_link& link, gmp_message message) {
    if (link.queue.size() == MAX_QUEUED_COMMANDS) {
        gmp_trace_line("Send buffer full.  Catastrophic error.");
        std::exit(EXIT_FAILURE);
    }
    link.queue.push_back(message);
}

/// Both sides have spoken at once, and each insists. That happens in a handicap game, when White begins
/// while Black still has a question. If insisting once does not help, the question is withdrawn: it can be
/// asked again in answer to the move. Returns whether ours was withdrawn.
bool settle_conflict(gmp_link& link, gmp_command theirs) {
    if (link.conflicts++ > 0 && link.last_packet.message.command == GMP_QUERY && theirs == GMP_MOVE) {
        link.my_bit = !link.my_bit;
        return true;
    }
    retry(link);
    return false;
}

}  // namespace

void gmp_send_command(gmp_link& link, gmp_message message) {
    if (message.command == GMP_ACK && !link.queue.empty()) {
        link.awaiting_ack = false;
        gmp_send_queued(link);
    } else if (message.command == GMP_ACK) {
        send_now(link, message);
    } else if (!link.awaiting_ack) {
        link.my_bit = !link.my_bit;
        send_now(link, message);
    } else if (message.command == GMP_DENY || message.command == GMP_RESPOND) {
        send_now(link, message);
    } else {
        enqueue(link, message);
    }
}

void gmp_send_ack(gmp_link& link) { gmp_send_command(link, {GMP_ACK, GMP_MAX_VALUE}); }

void gmp_send_queued(gmp_link& link) {
    if (link.awaiting_ack || link.queue.empty()) return;
    const gmp_message next = link.queue.front();
    link.queue.pop_front();
    gmp_send_command(link, next);
}

bool gmp_retry_tick(gmp_link& link) {
    if (link.awaiting_ack && ++link.ticks > patience_of(link).quiet_ticks) retry(link);
    return !gmp_timed_out(link);
}

bool gmp_timed_out(const gmp_link& link) {
    return link.awaiting_ack && link.retries > patience_of(link).retries;
}

bool gmp_receive(gmp_link& link, const gmp_packet& packet) {
    const bool is_new = packet.sender_bit != link.peer_bit;
    const bool acknowledges = packet.receiver_bit == link.my_bit;

    if (packet.message.command == GMP_ACK) {
        if (!link.awaiting_ack || !acknowledges || is_new) return false;
    } else if (!is_new) {
        send_again(link);
        return false;
    } else if (!acknowledges && !(link.awaiting_ack && settle_conflict(link, packet.message.command))) {
        return false;
    }
    link.peer_bit = packet.sender_bit;
    link.awaiting_ack = false;
    return true;
}

void gmp_trace_line(std::string_view text) {
    if (gmp_trace) print_to_stderr("GMP: %s\n", text);
}

}  // namespace zorvik
