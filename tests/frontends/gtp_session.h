#pragma once

// Talking GTP to the engine within the test's own process.

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "engine/board/move_stack.h"
#include "engine/reading/depths.h"
#include "frontends/gtp/gtp_mode.h"
#include "port/streams.h"
#include "tests/support/diagram.h"
#include "tests/support/program.h"

namespace zorvik {

/// All that the engine answers to some lines of input.
inline std::string gtp_output(std::string input) {
    FILE* stream = fmemopen(input.data(), input.size(), "r");
    const std::string output =
        printed_text([&](FILE* replies) { gtp_command_loop(gtp_commands(), stream, replies, nullptr); });
    stream_fclose(stream);
    return output;
}

/// The reply to one command, without the empty line that must end it. A controller reads up to the first
/// empty line, so there must be no other.
inline std::string ask(const std::string& command) {
    const std::string reply = gtp_output(command + "\n");
    EXPECT_THAT(reply, testing::EndsWith("\n\n")) << command;
    EXPECT_EQ(reply.find("\n\n"), reply.size() - 2) << command << " answers " << reply;
    return reply.substr(0, reply.size() - 2);
}

struct exchange {
    std::string command;
    testing::Matcher<std::string> reply = "= ";
};

inline void expect_exchanges(std::initializer_list<exchange> exchanges) {
    for (const auto& [command, reply] : exchanges) EXPECT_THAT(ask(command), reply) << command;
}

/// Each test starts on an empty 9x9 board, in a folder of its own, and leaves the settings as it found them.
class Gtp : public testing::Test {
protected:
    void SetUp() override { start_afresh(); }
    void TearDown() override { start_afresh(); }

    static void start_afresh() {
        while (stackp > 0) popgo();
        gtp_protocol_number = 2;
        gtp_output(
            "level 10\ntime_settings 0 1 0\norientation 0\nclear_board\nboardsize 9\nkomi 0\n"
            "limit_search 0\nreport_uncertainty off\nset_random_seed 1\nfinish_sgftrace /dev/null\n");
    }

    ScratchFolder folder_;
};

}  // namespace zorvik
