/*
 * Turns lines of text into commands and their results into framed replies. The loop reads a line,
 * cleans it, splits off an optional id and the name, and passes the rest to the handler found in
 * the command table. Handlers build their replies with the small helpers here and know nothing of
 * ids or framing. The loop ends with the input or with the first reply whose status is not
 * GTP_GO_ON.
 */
#include "frontends/gtp/protocol.h"

#include <algorithm>

#include "engine/board/position.h"
#include "frontends/gtp/arguments.h"
#include "port/streams.h"
#include "port/text.h"

namespace zorvik {
namespace {

// Any negative id makes framed() leave the number out.
constexpr int NO_ID = -1;

/// The line without its comment, its control characters and its end, and with blanks for tabs. The end of
/// the line is no part of its last argument: echo would answer with it, and the reply would end twice.
std::string cleaned(std::string_view line) {
    constexpr char DELETE = 127;
    std::string text;
    for (const char character : line.substr(0, line.find('#'))) {
        // The cast matters where char is signed: bytes above 127 would be negative there, count as
        // control characters and be lost from UTF-8 text.
        const bool is_control = static_cast<unsigned char>(character) < ' ' || character == DELETE;
        if (character == '\t') text += ' ';
        if (!is_control) text += character;
    }
    return text;
}

gtp_reply run_command(const gtp_command* command, std::string_view argument_text) {
    if (!command) return gtp_reply_error("unknown command");
    // With trial moves on the stack, the board is not that of the game, so commands that need the
    // game's own position are refused before their handler runs.
    if (command->position == GAME_POSITION && stackp > 0) {
        return gtp_reply_error(std::string(command->name) + " cannot be called when stackp > 0");
    }
    GtpArguments arguments(argument_text);
    return command->handler(arguments);
}

// Id 7 and the text "D4" give "=7 D4" and an empty line; an error without an id begins with "? ".
std::string framed(const gtp_reply& reply, int id) {
    std::string text = reply.success ? "=" : "?";
    if (id >= 0) text += std::to_string(id);
    text += " " + reply.text + "\n\n";
    if (reply.status == GTP_FATAL) text += "! panic\n\n";
    return text;
}

}  // namespace

gtp_reply gtp_reply_ok(std::string text) { return {true, std::move(text)}; }

gtp_reply gtp_reply_error(std::string text) { return {false, std::move(text)}; }

gtp_reply gtp_reply_number(std::int64_t number) { return gtp_reply_ok(std::to_string(number)); }

gtp_reply gtp_reply_lines(std::string lines) {
    // Removes one line end, since framed() adds the two that close a reply, and an empty line
    // inside would end it early.
    if (lines.ends_with('\n')) lines.pop_back();
    return gtp_reply_ok(std::move(lines));
}

const gtp_command* gtp_find_command(std::span<const gtp_command> commands, std::string_view name) {
    const auto command = std::ranges::find(commands, name, &gtp_command::name);
    return command == commands.end() ? nullptr : &*command;
}

gtp_status gtp_command_loop(std::span<const gtp_command> commands, std::FILE* input, std::FILE* output,
                            std::FILE* dump) {
    while (const std::optional<std::string> received = stream_fgets(input)) {
        if (dump) {
            // The raw line is written and flushed before the command runs, so the dump holds it
            // even if the command never returns.
            stream_fputs(*received, dump);
            stream_fflush(dump);
        }
        const std::string line = cleaned(*received);
        // A view into `line` that each scan moves forward, so `line` has to outlive it.
        std::string_view rest = line;
        const int id = scan_int(rest).value_or(NO_ID);
        const std::string_view name = scan_word(rest);
        // Blank lines and pure comments get no reply, not even when they carry an id.
        if (name.empty()) continue;

        const gtp_reply reply = run_command(gtp_find_command(commands, name), skip_white_space(rest));
        stream_fputs(framed(reply, id), output);
        // The controller waits for the reply, which must not linger in a buffer.
        stream_fflush(output);
        if (reply.status != GTP_GO_ON) return reply.status;
    }
    return GTP_GO_ON;
}

}  // namespace zorvik
