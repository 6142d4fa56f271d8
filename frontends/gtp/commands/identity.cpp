// The commands about the program and the protocol.

#include "frontends/gtp/arguments.h"
#include "frontends/gtp/commands/handlers.h"
#include "frontends/gtp/gtp_mode.h"
#include "port/streams.h"
#include "port/text.h"
#include "port/version.h"
#include "port/wall_clock.h"

namespace zorvik {

// Does not end the program itself. The reply is a normal success, and its status carries the
// request to quit.
gtp_reply gtp_quit(GtpArguments&) { return {.success = true, .text = "", .status = GTP_QUIT}; }

gtp_reply gtp_protocol_version(GtpArguments&) { return gtp_reply_number(gtp_protocol_number); }

gtp_reply gtp_name(GtpArguments&) { return gtp_reply_ok("Zorvik"); }

gtp_reply gtp_version(GtpArguments&) { return gtp_reply_ok(version_string()); }

gtp_reply gtp_list_commands(GtpArguments&) {
    std::string lines;
    for (const gtp_command& command : gtp_commands()) lines += std::string(command.name) + "\n";
    return gtp_reply_lines(lines);
}

gtp_reply gtp_known_command(GtpArguments& arguments) {
    // A name that is not in the table is a successful "false", not a failure.
    return gtp_reply_ok(gtp_find_command(gtp_commands(), arguments.optional_word()) ? "true" : "false");
}

// The unread text goes back as one piece, so spaces between words are kept.
gtp_reply gtp_echo(GtpArguments& arguments) { return gtp_reply_ok(std::string(arguments.rest())); }

gtp_reply gtp_echo_err(GtpArguments& arguments) {
    // The line break is added to this copy only, and the flush makes it appear before the reply is
    // returned.
    stream_fputs(std::string(arguments.rest()) + "\n", stderr);
    stream_fflush(stderr);
    // Reading the rest takes nothing off it, so the echo sees the same text.
    return gtp_echo(arguments);
}

// Three decimals are always shown: 1.5 is sent as "1.500".
gtp_reply gtp_cputime(GtpArguments&) { return gtp_reply_ok(format_text("%.3f", cputime())); }

}  // namespace zorvik
