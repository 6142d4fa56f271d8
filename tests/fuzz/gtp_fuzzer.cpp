// Sequences of GTP commands. Each must get one reply, and one that is refused must leave the game alone.

#include <algorithm>
#include <sstream>

#include "engine/board/move_stack.h"
#include "engine/board/position.h"
#include "engine/reading/depths.h"
#include "frontends/gtp/gtp_mode.h"
#include "port/process.h"
#include "port/streams.h"
#include "tests/fuzz/harness.h"

namespace zorvik {
namespace {

std::string reply_to(std::string lines) {
    FILE* input = fmemopen(lines.data(), lines.size(), "r");
    const std::string reply =
        printed_text([&](FILE* output) { gtp_command_loop(gtp_commands(), input, output, nullptr); });
    stream_fclose(input);
    return reply;
}

void check_command(const std::string& line) {
    const auto board_before = board;
    const bool was_empty = std::ranges::none_of(board, [](Color cell) { return IS_STONE(cell); });
    const std::string reply = reply_to(line + "\n");
    level = std::min(level, DEFAULT_LEVEL);  // Beyond it, reading may rightly take hours.
    if (reply.empty()) return;
    // A list of handicap stones that breaks off leaves the first ones on the board.
    require(reply.starts_with('=') || (reply.starts_with('?') && (board == board_before || was_empty)));
    require(reply.ends_with("\n\n") && reply.find("\n\n") >= reply.find_last_not_of('\n'));
}

}  // namespace

void feed(std::string_view input) {
    write_sample_game("game");
    reply_to("loadsgf game\n");
    std::istringstream lines(confined(input));
    for (std::string line; std::getline(lines, line);) check_command(line);

    while (stackp > 0) popgo();
    reply_to(
        "orientation 0\ntime_settings 0 1 0\nreset_search_mask\nlimit_search 0\nfinish_sgftrace trace\n");
}

std::string random_phrase(Dice& dice) {
    if (dice() % 4 == 0) return random_text(dice, "play %c %v\n|play %c %v\n|trymove %c %v\n|tryko %c %v\n");
    const std::string name(gtp_commands()[dice() % gtp_commands().size()].name);
    return name +
           random_text(dice,
                       "| %v| %v| %v %v| %v %v| %v %v %v| %c| %c %v| %c %v %v %v| %n| %c %n %n| %n %n %n"
                       "| game %n| dead| %c %v territory_value| %c influence_regions") +
           "\n";
}

}  // namespace zorvik
