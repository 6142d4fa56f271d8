// The real executable: its command line, and GTP over each of its transports.

#include "tests/support/program.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "port/version.h"

namespace zorvik {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// The error cases compare text up to its very end, so the line break belongs to the constant.
const std::string HINT = "Try `zorvik --help' for more information.\n";
// Black C7, white G3, black C3: SGF counts rows from the top and GTP from the bottom, so [cg] on
// 9x9 is row 9 - 6 = 3. The expected move lists and stones below rest on these three points.
const std::string GAME = "(;SZ[9]KM[7];B[cc];W[gg];B[cg])";

class Program : public testing::Test {
    // Built anew with the fixture for each test, so the relative file names used below cannot
    // clash between tests.
    ScratchFolder folder_;
};

TEST_F(Program, Informs) {
    const std::string version = "Zorvik " + std::string(version_string()) + "\n";
    // A plain string turns into a matcher for equality, so "--help me" must print the version line
    // and nothing after it, while the other cases pin down only a part. The default of 3 in the
    // second case shows that the help text reflects an option given before it.
    const std::pair<std::string, testing::Matcher<std::string>> cases[] = {
        {"-v", AllOf(StartsWith(version), HasSubstr("the Zorvik authors"))},
        {"--level 3 --help", AllOf(StartsWith(version + "\nUsage:"), HasSubstr("strength (default 3)"))},
        {"--help debug", HasSubstr("max nodes for owl reading (default 1000)")},
        {"-hdebug", StartsWith(version + "\nDebugging Options:")},
        {"--help me", version},
        {"--debug-flags", HasSubstr("DEBUG_TOP_MOVES             0x400000\n")},
    };
    for (const auto& [arguments, out] : cases) {
        const program_run run = run_program(arguments);
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_THAT(run.out, out) << arguments;
    }
}

TEST_F(Program, RefusesWrongOptions) {
    write_file("game.sgf", GAME);
    write_file("huge.sgf", "(;SZ[25])");
    // A 9x9 board has 81 points, so this handicap would cover all of it.
    write_file("crowded.sgf", "(;SZ[9]HA[81])");
    const std::pair<std::string, std::string> cases[] = {
        {"--mode chess", "Invalid mode selection: chess\n" + HINT},
        {"--boardsize 20", "Unsupported board size: 20.\n" + HINT},
        {"--handicap 10", "Unsupported handicap: 10.\n" + HINT},
        {"--komi inf", "Invalid komi selection: inf\n" + HINT},
        {"-g", HINT},
        {"--standard-semeai", HINT},
        {"--gtp-listen 1 --gtp-input x", "are mutually-exclusive\n"},
        {"--mode gtp --gtp-connect localhost:", "A valid TCP/IP port number expected\n"},
        {"--mode gtp --gtp-input absent", "zorvik: Cannot open file absent\n"},
        {"--boardsize 9 --limit-search K10", "zorvik: use --limit-search <pos>\n"},
        {"--decide-string A100", "Invalid board coordinate: A100\n"},
        {"--decide-semeai A1/", "usage: --decide-semeai [first dragon]/[second dragon]\n"},
        {"--decide-owl A1", "zorvik: --decide-dragon must be used with -l\n"},
        {"game.sgf --decide-eye K10", "zorvik: --decide-eye: strange coordinate \n"},
        {"--score estimate", "zorvik: --score must be used with -l\n"},
        {"huge.sgf", "Cannot open or parse 'huge.sgf'\n"},
        {"-l /dev/zero", "Cannot open or parse '/dev/zero'\n"},
        {"crowded.sgf",
         " Handicap HA[81] is unreasonable.\n Modify SGF file.\nCannot open or parse 'crowded.sgf'\n"},
        {"game.sgf -o no/folder", "Error: could not open 'no/folder' for writing\n"},
        {"game.sgf --printsgf /dev/full", "Can not write /dev/full\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const program_run run = run_program(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        // Only the end is compared, since a usage text or other lines may come before the message.
        // /dev/zero never ends, so that case also needs the reader to give up by itself.
        EXPECT_THAT(run.err, EndsWith(message)) << arguments;
    }
}

TEST_F(Program, EmptiesItsOutputFileBeforeItFindsThatAModeLacksARecord) {
    const std::pair<std::string, std::string> cases[] = {
        {"--score estimate", "zorvik: --score must be used with -l\n"},
        {"--replay black", "You must use -l infile with replay mode.\n"},
        {"--decide-string A1", "zorvik: --decide-string must be used with -l\n"},
        {"--printsgf out.sgf", "zorvik: --printsgf must be used with -l\n"},
    };
    for (const auto& [arguments, message] : cases) {
        // Written again for every case, because the run before may have emptied it.
        write_file("out.sgf", GAME);
        const program_run run = run_program("-o out.sgf " + arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        // Here the whole error text must match, so a second complaint, such as one about the
        // output file, would fail the test.
        EXPECT_EQ(run.err, message) << arguments;
        // The position printer writes only the file that it names.
        EXPECT_EQ(read_file("out.sgf"), arguments.starts_with("--printsgf") ? GAME : "") << arguments;
    }
}

TEST_F(Program, RefusesTheLettersWithoutAnActionWithTheHintAlone) {
    for (const char* arguments : {"-f", "-g", "-s", "-p x"}) {
        const program_run run = run_program(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        // Equality is the point here: the test of wrong options would also accept "-g" with more
        // text ahead of the hint.
        EXPECT_EQ(run.err, HINT) << arguments;
    }
}

TEST_F(Program, SetsUpTheGameFromItsOptions) {
    write_file("game.sgf", GAME);
    // The commands go to the engine's standard input and the replies are compared whole. With "-L
    // 3" the history holds two moves, the latest first, so loading stops before the third move;
    // "-L G3" likewise stops before the move on G3, which leaves only C7. After "--" the file name
    // is not loaded, hence the size of 19.
    const struct {
        std::string arguments, commands, replies;
    } cases[] = {
        {"--boardsize 7 --komi 0.5 -r 0", "query_boardsize\nget_komi\nget_random_seed\n",
         "= 7\n\n=  0.5\n\n= 0\n\n"},
        {"--komi 0x10", "get_komi\n", "= 16.0\n\n"},
        {"--score finish --gtp-version 1 -M 0", "protocol_version\n", "= 1\n\n"},
        {"game.sgf -L 3 -o ./game.sgf", "move_history\n", "= white G3\nblack C7\n\n"},
        {"-l game.sgf -L G3 --orientation 3", "list_stones b\nlist_stones w\n", "= C7\n\n= \n\n"},
        {"--boardsize 1 --allow-suicide", "is_legal b A1\n", "= 1\n\n"},
        {"-- game.sgf", "query_boardsize\n", "= 19\n\n"},
    };
    for (const auto& [arguments, commands, replies] : cases) {
        const program_run run = run_program("--mode gtp " + arguments, commands);
        // None of the cases sends "quit", so the end of the input must also count as a normal end.
        EXPECT_EQ(run.status, 0) << arguments;
        EXPECT_EQ(run.out, replies) << arguments;
    }
    // One case names the record that it loads as its output file too, spelt "./game.sgf"; the
    // record must survive that.
    EXPECT_EQ(read_file("game.sgf"), GAME);
    // The dashes stand for the standard streams. The last move is Black's, yet PL[B] is expected,
    // as --color black asks.
    EXPECT_THAT(run_program("-l - --color black --printsgf -", GAME).out,
                EndsWith("AW[gg]\nAB[cc][cg]\nPL[B]\n)\n"));
}

// ---- Transports ----

const std::string LONG_TEXT(100'000, 'x');

// The order matters: the board must be 9x9 before C3 is played for the printed record to hold
// AB[cg], and "quit" comes last because the tests then wait for the program to end. The echo case
// sends a line of over 100,000 characters, which no transport may cut or split; its "#" starts a
// GTP comment and so is missing from the reply.
const std::pair<std::string, testing::Matcher<std::string>> CONVERSATION[] = {
    {"1 boardsize 9\n", "=1 \n\n"},
    {"play b C3\n", "= \n\n"},
    {"printsgf\n", HasSubstr("AB[cg]")},
    {"echo " + LONG_TEXT + "#\n", "= " + LONG_TEXT + "\n\n"},
    {"quit\n", "= \n\n"},
};

// Needs a socket, as send() works on nothing else. With MSG_NOSIGNAL a closed connection shows up
// as a failed assertion instead of a SIGPIPE that would kill the test process. The assertion
// leaves only this function, so the caller goes on.
void send_all(int channel, std::string_view text) {
    ASSERT_EQ(send(channel, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
}

std::string receive_reply(int channel) {
    std::string reply;
    // Takes one byte at a time so that nothing of the next reply is swallowed, which matters when
    // a replayed file makes several replies queue up. At the end of the stream or on an error it
    // returns what has come so far, and the caller's matcher then fails.
    for (char byte = 0; !reply.ends_with("\n\n") && read(channel, &byte, 1) == 1;) reply += byte;
    return reply;
}

/// Waits for each reply before sending the next command, as a controller does.
void converse(int channel) {
    for (const auto& [command, reply] : CONVERSATION) {
        send_all(channel, command);
        EXPECT_THAT(receive_reply(channel), reply);
    }
}

/// A socket on a free port of this machine.
struct local_port {
    // Close-on-exec keeps the program under test from inheriting this socket, which would hold the
    // port open beyond the destructor.
    int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, which lets bind() choose a free one.
    sockaddr_in endpoint{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};

    local_port() {
        // Since both sides allow it, the engine can listen on the port while this socket reserves it.
        const int enabled = 1;
        // Must come before bind() to have an effect on it.
        setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
        socklen_t size = sizeof endpoint;
        EXPECT_EQ(bind(handle, address(), size), 0);
        // Writes the port that bind() chose into the endpoint; until then number() would give 0.
        getsockname(handle, address(), &size);
    }
    ~local_port() { close(handle); }

    sockaddr* address() { return reinterpret_cast<sockaddr*>(&endpoint); }
    // The port is stored in network byte order. Port 8080 is 0x1F90, which a little-endian machine
    // would read as 0x901F, or 36895, without the conversion.
    std::string number() const { return std::to_string(ntohs(endpoint.sin_port)); }
};

TEST_F(Program, SpeaksGtpOnItsStandardStreamsAndFromAFile) {
    RunningProgram program("--mode gtp --gtp-dump-commands commands.gtp");
    converse(program.channel());
    // The wait must come before the replay, so that the dumped file is complete when the second
    // program opens it.
    EXPECT_EQ(program.wait(), 0);

    RunningProgram replay("--mode gtp --gtp-input commands.gtp");
    // Nothing is sent this time: the commands come from the file, and the replies must be the same
    // as in the live conversation.
    for (const auto& [command, reply] : CONVERSATION) EXPECT_THAT(receive_reply(replay.channel()), reply);
    EXPECT_EQ(replay.wait(), 0);
}

TEST_F(Program, ListensForAController) {
    local_port port;
    RunningProgram program("--mode gtp --gtp-listen 127.0.0.1:" + port.number());
    const int channel = socket(AF_INET, SOCK_STREAM, 0);
    // The port is bound but refuses connections until the engine has started to listen, so a
    // refusal only means another try. 3000 tries with 10 ms between them allow about 30 seconds.
    for (int tries = 0; connect(channel, port.address(), sizeof port.endpoint) != 0; tries++) {
        ASSERT_LT(tries, 3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    converse(channel);
    close(channel);
    EXPECT_EQ(program.wait(), 0);
}

TEST_F(Program, ConnectsToAControllerAndOutlivesIt) {
    local_port port;
    const std::string arguments = "--mode gtp --gtp-connect " + port.number();
    // This run has to precede listen(): a port that is bound but not listening refuses the
    // connection.
    EXPECT_EQ(run_program(arguments).err, "Failed to connect to 127.0.0.1:" + port.number() + "\n");
    // From here on the system queues a connection, so the engine may connect before accept() is
    // called.
    listen(port.handle, 1);

    for (const bool hangs_up : {false, true}) {
        RunningProgram program(arguments);
        const int channel = accept(port.handle, nullptr, nullptr);
        if (hangs_up) {
            // Breaks off within the fifth command and leaves the replies to the first four unread,
            // so the engine may be writing to a connection that is already gone. It must still end
            // with status 0.
            send_all(channel, "help\nhelp\nhelp\nhelp\nhel");
        } else {
            converse(channel);
        }
        // Closed before the wait, since the engine could otherwise wait for the rest of the
        // unfinished command.
        close(channel);
        EXPECT_EQ(program.wait(), 0);
    }
}

}  // namespace
}  // namespace zorvik
