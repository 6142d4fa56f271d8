// The Go Text Protocol: a command on each line, and for each a reply that ends with an empty line.
//
//     7 play black D4        =7
//     attack Z9              ? invalid coordinate
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace zorvik {

class GtpArguments;

/// The version of the protocol that is spoken (--gtp-version). A few commands differ in version 1.
inline int gtp_protocol_number = 2;

/// What the command loop does after a reply.
enum gtp_status { GTP_QUIT = -1, GTP_GO_ON = 0, GTP_FATAL = 1 };

struct gtp_reply {
    bool success;
    std::string text;
    gtp_status status = GTP_GO_ON;
};

gtp_reply gtp_reply_ok(std::string text = {});
gtp_reply gtp_reply_error(std::string text);

/// A success with a number.
gtp_reply gtp_reply_number(std::int64_t number);

/// A success with any number of lines, each ended by a newline.
gtp_reply gtp_reply_lines(std::string lines);

/// Whether a command can be given while moves are on trial, after trymove or tryko.
enum gtp_position { ANY_POSITION, GAME_POSITION };

using gtp_handler = gtp_reply(GtpArguments&);

struct gtp_command {
    std::string_view name;
    gtp_handler* handler;
    gtp_position position = ANY_POSITION;
};

/// The first command of that name, or null.
const gtp_command* gtp_find_command(std::span<const gtp_command> commands, std::string_view name);

/// Answers the commands of `input` on `output`, until the input ends or a reply says to stop.
/// `dump`, unless it is null, receives a copy of every line.
gtp_status gtp_command_loop(std::span<const gtp_command> commands, std::FILE* input, std::FILE* output,
                            std::FILE* dump);

}  // namespace zorvik
