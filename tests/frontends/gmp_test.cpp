// The Go Modem Protocol: the session against a scripted peer, and two engines against each other.

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>

#include "frontends/gmp/session.h"
#include "port/descriptors.h"
#include "port/text.h"
#include "tests/support/diagram.h"
#include "tests/support/program.h"
#include "tests/support/records.h"

namespace zorvik {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// This bit is added to the number of the point in a move by White. Points count from 1 at A1 along
// each row: on 9x9, B1 is 2, E5 is 4 * 9 + 5 = 41 and J9 is 81. Point 0 is a pass, so 512 is
// White's pass and 513 is White at A1.
constexpr int WHITE_MOVE = 0x200;

/// The other end of a line. It keeps its sequence bits as a client would.
class Peer {
public:
    explicit Peer(int channel) : channel_(channel) {}

    // A new command flips the peer's own bit, which is how the receiver tells it from a
    // repetition. An acknowledgement leaves the bit alone. Each packet also carries the last bit
    // seen from the other side, and so acknowledges what was heard.
    void say(gmp_command command, int value = 0) {
        if (command != GMP_ACK) my_bit_ = !my_bit_;
        last_ = gmp_encode({my_bit_, seen_bit_, {command, value}});
        repeat();
    }
    // The same bytes go out with the same sequence bit, as after a lost answer.
    void repeat() { write_bytes(channel_, last_); }

    /// The next packet, such as "QUERY COLOR" or "MOVE 12"; empty if none comes within `seconds`.
    std::string hear(int seconds = 0) {
        // Ends when the line falls silent or is hung up. The limit in seconds holds for each byte
        // and not for the whole packet. Bytes after the first complete packet stay on the line for
        // the next call.
        for (std::optional<std::uint8_t> byte;
             wait_for_input(channel_, seconds) && (byte = read_byte(channel_));) {
            if (const std::optional<gmp_packet> packet = decoder_.take(*byte)) {
                seen_bit_ = packet->sender_bit;
                const auto [command, value] = packet->message;
                // Relies on the order of the commands: those from GMP_RESPOND on are shown with
                // their value. A query has its subject in its name already, and the remaining ones
                // have nothing to show.
                const bool has_number = command >= GMP_RESPOND;
                return gmp_message_name(packet->message) + (has_number ? " " + std::to_string(value) : "");
            }
        }
        return "";
    }

    /// Takes a packet off the line without noticing it.
    void lose() {
        // Hearing a packet notes its bit, so the old bit is put back. What the peer says next then
        // carries the old acknowledgement, as if the packet had been lost on the way.
        const bool seen = seen_bit_;
        hear();
        seen_bit_ = seen;
    }

private:
    int channel_;
    GmpDecoder decoder_;
    gmp_bytes last_{};
    bool my_bit_ = false;
    bool seen_bit_ = false;
};

// Session and peer share one thread and a pair of connected sockets. Neither runs by itself, so a
// test has to let the session serve between what the peer says and what it hears.
class GmpSession : public testing::Test {
protected:
    GmpSession() { new_board(9); }
    ~GmpSession() override {
        for (const int end : ends_) close(end);
    }

    // The second set of terms is what the game falls back on when neither side can tell: a colour
    // that the peer denies ends as Black.
    void start(const gmp_terms& offer, bool simplified) {
        gmp_start_game(session, offer, {.size = 7, .handicap = 0, .chinese_rules = false, .color = BLACK},
                       simplified);
    }

    // Returns even when no event has come of the input, with EVENT_NOTHING, so a test does not
    // hang on a message that the session swallows.
    gmp_event serve() { return gmp_wait_event(session, false); }

    /// The peer says something; returns the event, if any, and the answer.
    std::string exchange(gmp_command command, int value = 0) {
        // The order matters: the peer writes, the session reads and answers, and then the peer can
        // hear. The event stays in the fixture for tests that need more than its name. A reset
        // that starts a game thus reads "Reset: QUERY HANDICAP".
        peer.say(command, value);
        event = serve();
        return (event.result == EVENT_NOTHING ? "" : gmp_result_name(event.result) + std::string(": ")) +
               peer.hear();
    }

    void begin_as_white() {
        // As White the session does not open the game itself; its first words answer the peer's
        // reset. In the simplified protocol it asks for handicap and colour but not for the size.
        // A failed ASSERT leaves just this helper, and the test that called it goes on.
        start({.size = 9, .handicap = 0, .chinese_rules = false, .color = WHITE}, true);
        ASSERT_EQ(exchange(GMP_RESET), "Reset: QUERY HANDICAP");
        ASSERT_EQ(exchange(GMP_RESPOND, 1), "QUERY COLOR");
        ASSERT_EQ(exchange(GMP_RESPOND, 2), "New game: ACK");
    }

    // A socket pair carries bytes both ways, so one descriptor on each side serves for reading and
    // writing.
    static std::array<int, 2> open_line() {
        std::array<int, 2> ends{};
        socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data());
        return ends;
    }

    // Members are initialised in the order of their declaration, and both the session and the peer
    // take an end of the line. This one has to stay before them.
    std::array<int, 2> ends_ = open_line();
    // The last argument decides whether a move may be played. It refuses E5, point 41, so that a
    // test can see a move denied that is well formed and on the board.
    gmp_session session = gmp_session_create(ends_[0], ends_[0], [](Point move) { return move != at("E5"); });
    Peer peer{ends_[1]};
    gmp_event event;
};

TEST_F(GmpSession, SpeaksTheBytesOfARealClient) {
    // Takes exactly one packet of four bytes. MSG_DONTWAIT makes recv fail at once when nothing
    // was sent, where a plain read would hang the test.
    const auto receive = [this] {
        gmp_bytes bytes{};
        EXPECT_EQ(recv(ends_[1], bytes.data(), bytes.size(), MSG_DONTWAIT), 4);
        return bytes;
    };
    const auto answer = [this](std::vector<std::uint8_t> bytes) {
        write_bytes(ends_[1], bytes);
        return serve();
    };
    // The bytes are spelled out here and do not pass through the peer, which uses the same encoder
    // and decoder as the session. A mistake shared by both would go unnoticed in the other tests.
    start({.size = 9, .handicap = 0, .chinese_rules = false, .color = BLACK}, true);
    EXPECT_EQ(receive(), (gmp_bytes{0x01, 0xa1, 0xa0, 0x80}));
    answer({'h', 'i', 0xff, 0x03, 0xbe, 0x03, 0xbf, 0xb0, 0x8b});  // Talk, half a packet, a wrong checksum.
    // Spoiled input is met with silence and not with a denial. The intact packet sent next, which
    // differs from the spoiled one in its second byte, is then taken as usual.
    EXPECT_FALSE(wait_for_input(ends_[1], 0));
    answer({0x03, 0xbe, 0xb0, 0x8b});
    EXPECT_EQ(receive(), (gmp_bytes{0x02, 0xc4, 0xc0, 0x82}));
    answer({0x00, 0xb8, 0xb0, 0x88});
    EXPECT_EQ(receive(), (gmp_bytes{0x01, 0xc2, 0xc0, 0x81}));
    EXPECT_EQ(answer({0x02, 0x88, 0x87, 0xff}).result, EVENT_NEW_GAME);

    gmp_send_move(session, at("C2"));
    EXPECT_EQ(receive(), (gmp_bytes{0x00, 0xdc, 0xd0, 0x8c}));
    EXPECT_EQ(answer({0x01, 0xa6, 0xd4, 0xd1}).move, at("J9"));
    EXPECT_EQ(receive(), (gmp_bytes{0x02, 0x88, 0x87, 0xff}));
}

TEST_F(GmpSession, AsksForWhatItCouldNotTell) {
    // The offer leaves size, handicap and colour open. Full GMP answers the peer's queries
    // meanwhile, with 0 for the size it does not know and for a query it has never heard of.
    start({.chinese_rules = false}, false);
    EXPECT_EQ(peer.hear(), "RESET");
    EXPECT_EQ(exchange(GMP_QUERY, QUERY_GAME), "RESPOND 1");
    EXPECT_EQ(exchange(GMP_QUERY, QUERY_RULES), "RESPOND 1");
    EXPECT_EQ(exchange(GMP_QUERY, QUERY_BOARD_SIZE), "RESPOND 0");
    EXPECT_EQ(exchange(GMP_QUERY, 999), "RESPOND 0");
    EXPECT_EQ(exchange(GMP_ACK), "QUERY BOARD SIZE");
    // The peer moves before the terms are settled. The session repeats its question and keeps the
    // move back until the game has begun.
    EXPECT_EQ(exchange(GMP_MOVE, WHITE_MOVE + 2), "QUERY BOARD SIZE");
    EXPECT_EQ(exchange(GMP_RESPOND, 9), "QUERY HANDICAP");
    EXPECT_EQ(exchange(GMP_RESPOND, 4), "QUERY COLOR");
    // A denied question still settles the matter, here with Black from the fallback terms.
    EXPECT_EQ(exchange(GMP_DENY), "New game: ACK");

    const gmp_terms terms = gmp_settled_terms(session);
    EXPECT_EQ(std::tuple(terms.size, terms.handicap, terms.color), std::tuple(9, 4, BLACK));
    // Nothing new was said, so this is the early move: 0x200 + 2 is White at B1.
    EXPECT_EQ(serve().move, at("B1"));
}

TEST_F(GmpSession, DeniesAnImpossibleSize) {
    start({.chinese_rules = false, .color = WHITE}, false);
    exchange(GMP_RESET);
    // An answer of 0 means that the peer cannot tell, and the question is asked again. A size that
    // cannot be played ends in an error.
    EXPECT_EQ(exchange(GMP_RESPOND, 0), "QUERY BOARD SIZE");
    EXPECT_EQ(exchange(GMP_RESPOND, 21), "Error: DENY");
}

TEST_F(GmpSession, DeniesWhatCannotBePlayed) {
    begin_as_white();
    // In order: a point beyond the 81 of the board, the point that the callback refuses, a move in
    // the session's own colour, an undo of nothing, a reset in the middle of the game, an answer
    // to no question and an extended command.
    const gmp_message refused[] = {{GMP_MOVE, 82}, {GMP_MOVE, 41}, {GMP_MOVE, WHITE_MOVE + 1},
                                   {GMP_UNDO, 0},  {GMP_RESET},    {GMP_RESPOND, 9},
                                   {GMP_EXTENDED}};
    for (const auto [command, value] : refused)
        EXPECT_EQ(exchange(command, value), "DENY") << command << " " << value;
    // Point 81 is the last one on the board. That it is accepted also shows that the refusals
    // above have left the game as it was.
    EXPECT_EQ(exchange(GMP_MOVE, 81), "Move: ACK");
    EXPECT_EQ(exchange(GMP_UNDO, 2), "Undo: ACK");
    EXPECT_EQ(event.moves, 2);
}

TEST_F(GmpSession, DeliversEachCommandOnce) {
    begin_as_white();
    EXPECT_EQ(exchange(GMP_MOVE, 0), "Pass: ACK");
    // The repeated pass makes no second event, but it is acknowledged again, since the peer
    // repeats itself when the first answer was lost.
    peer.repeat();
    EXPECT_EQ(serve().result, EVENT_NOTHING);
    EXPECT_EQ(peer.hear(), "ACK");

    gmp_send_move(session, at("A1"));
    // The undo has to wait until the move before it is acknowledged.
    gmp_send_undo(session, 1);
    peer.lose();
    EXPECT_EQ(exchange(GMP_ACK), "");  // It does not acknowledge a move that was never seen.
    // Both sides now have a command under way. The session drops the peer's and sends its own
    // again, 512 + 1 for White at A1. The undo is still held back, so nothing follows.
    peer.say(GMP_UNDO, 1);             // A conflict.
    EXPECT_EQ(serve().result, EVENT_NOTHING);
    EXPECT_EQ(peer.hear(), "MOVE 513");
    EXPECT_EQ(peer.hear(), "");
}

TEST_F(GmpSession, RetriesAndThenGivesUp) {
    begin_as_white();
    gmp_send_pass(session);
    gmp_send_undo(session, 1);
    // Writes one sign for each tick, '!' if the command was repeated and '.' if the line stayed
    // silent. It stops early when the session gives up, and that last tick leaves no sign.
    const auto tick = [this](int ticks, const std::string& command) {
        std::string retries;
        for (; ticks > 0 && gmp_retry_tick(session.link); ticks--)
            retries += peer.hear() == command ? '!' : '.';
        return retries;
    };
    // The first sending has to be taken off the line, or the first tick would count it as a
    // repetition.
    EXPECT_EQ(peer.hear(), "MOVE 512");
    // Twenty ticks pass in silence before the first repetition, so 25 ticks show five.
    EXPECT_EQ(tick(25, "MOVE 512"), std::string(20, '.') + std::string(5, '!'));
    // The acknowledgement releases the undo that was waiting, and hearing it here clears the line
    // for the next count.
    EXPECT_EQ(exchange(GMP_ACK), "UNDO 1");

    // A slow answer to one command takes nothing from the patience with the next.
    EXPECT_EQ(tick(100, "UNDO 1"), std::string(20, '.') + std::string(9, '!'));
    EXPECT_STREQ(serve().message, "GMP Timeout");
}

/// Full GMP sends a command again at every tick after the first, sixty times.
TEST_F(GmpSession, RetriesAtOnceInFullGmp) {
    start({.chinese_rules = false}, false);
    EXPECT_EQ(peer.hear(), "RESET");
    std::string retries;
    while (gmp_retry_tick(session.link)) retries += peer.hear() == "RESET" ? '!' : '.';
    EXPECT_EQ(retries, "." + std::string(60, '!'));
    EXPECT_STREQ(serve().message, "GMP Timeout");
}

// ---- The executable ----

class GmpProgram : public testing::Test {
    ScratchFolder folder_;
};

/// The peer says something to the program, and hears its answer.
std::string exchange(Peer& peer, gmp_command command, int value = 0) {
    // Here the other side is a process of its own, so nothing has to be served, but its answer
    // takes time. An empty string means that it said nothing for a minute or hung up.
    peer.say(command, value);
    return peer.hear(/*seconds=*/60);
}

/// The peer starts a game without handicap in which the program plays White.
void offer_white(Peer& peer) {
    // The answers are not checked. If the program asks something else, the expectations of the
    // calling test fail.
    exchange(peer, GMP_RESET, 0);
    exchange(peer, GMP_RESPOND, 1);
    exchange(peer, GMP_RESPOND, 2);
}

TEST_F(GmpProgram, EndsWithAMessageWhenThereIsNoGame) {
    write_file("huge.sgf", "(;SZ[19]HA[40])");
    // The simplified protocol names the value that it cannot play. Full GMP reports the same two
    // cases as a mere system error.
    const std::pair<std::string, std::string> cases[] = {
        {"", "zorvik-gmp: Error \"System error.\" occurred.\n"},
        {"--mode sgmp --boardsize 1", "zorvik-gmp: Unsupported board size: 1.\n"},
        {"--mode sgmp huge.sgf", "zorvik-gmp: Unsupported handicap: 40.\n"},
        {"--mode gmp --boardsize 1", "zorvik-gmp: Error \"System error.\" occurred.\n"},
        {"--mode gmp huge.sgf", "zorvik-gmp: Error \"System error.\" occurred.\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const program_run run = run_program(arguments);
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_EQ(run.err, message);
    }
}

TEST_F(GmpProgram, TakesBackMovesAndKeepsTheRecordOfABrokenGame) {
    RunningProgram program("--mode sgmp --color white --boardsize 9 --level 0 -o game.sgf 2>err.txt");
    Peer peer(program.channel());
    offer_white(peer);
    EXPECT_EQ(exchange(peer, GMP_MOVE, 41), "ACK");
    EXPECT_THAT(peer.hear(60), HasSubstr("MOVE"));
    // E5 holds Black's own stone by now, so the same move is refused.
    EXPECT_EQ(exchange(peer, GMP_MOVE, 41), "DENY");
    // Three moves are to be taken back when just two have been played. The request is
    // acknowledged, both moves go, and the one that is left over appears in the error output as
    // "can't undo 1 moves".
    EXPECT_EQ(exchange(peer, GMP_UNDO, 3), "ACK");
    EXPECT_EQ(exchange(peer, GMP_MOVE, 1), "ACK");

    EXPECT_EQ(program.wait(), 0);
    EXPECT_EQ(read_file("err.txt"),
              "Zorvik: play_gmp UNDO: can't undo 1 moves\nZorvik: Sorry, error from gmp client\n");
    // The record starts with the move made after the undo, point 1 at A1, which is "ai" in SGF. E5
    // and the answer to it are gone.
    EXPECT_THAT(main_line("game.sgf"), testing::StartsWith("B[ai] W["));
    EXPECT_THAT(read_file("game.sgf"), HasSubstr("got error from gmp client"));
}

/// Without a komi of its own the game gets the customary one. Full GMP offers that of an even game.
TEST_F(GmpProgram, OffersTheKomiOfTheGame) {
    const std::pair<std::string, std::string> cases[] = {
        {"--mode sgmp", "KM[5.5]"},
        {"--mode sgmp --handicap 2", "KM[0.5]"},
        {"--mode sgmp --komi 6.5", "KM[6.5]"},
        {"--mode gmp --komi 6.5", "KM[5.5]"},
    };
    for (const auto& [arguments, komi] : cases) {
        RunningProgram program(arguments + " --color white --boardsize 9 --level 0 -o game.sgf 2>err.txt");
        Peer peer(program.channel());
        const std::map<std::string, int> answers = {
            {"QUERY BOARD SIZE", 9}, {"QUERY HANDICAP", 1}, {"QUERY COLOR", 2}, {"QUERY RULES", 1}};
        // Answers whatever is asked until something comes that is no question, such as the
        // acknowledgement that starts the game. One loop thus fits both protocols, which ask for
        // different things.
        for (std::string heard = exchange(peer, GMP_RESET); answers.contains(heard);)
            heard = exchange(peer, GMP_RESPOND, answers.at(heard));
        EXPECT_EQ(exchange(peer, GMP_MOVE, 41), "ACK") << arguments;
        EXPECT_EQ(program.wait(), 0);
        EXPECT_THAT(read_file("game.sgf"), HasSubstr(komi)) << arguments;
    }
}

TEST_F(GmpProgram, PlaysWhiteWhenNeitherSideCanTell) {
    RunningProgram program("--mode sgmp --boardsize 9 --level 0");
    Peer peer(program.channel());
    EXPECT_EQ(peer.hear(60), "RESET");
    // The program was given no colour and opens with a reset of its own. It then asks the peer,
    // whose 0 says that it does not know either.
    EXPECT_EQ(exchange(peer, GMP_ACK, 0), "QUERY HANDICAP");
    EXPECT_EQ(exchange(peer, GMP_RESPOND, 1), "QUERY COLOR");
    EXPECT_EQ(exchange(peer, GMP_RESPOND, 0), "ACK");
    // That Black's move is accepted shows that the program has taken White. Its answer on 9x9 lies
    // between 512, a pass, and 512 + 81 = 593.
    EXPECT_EQ(exchange(peer, GMP_MOVE, 41), "ACK");
    EXPECT_THAT(peer.hear(60), testing::MatchesRegex("MOVE 5[0-9][0-9]"));
}

TEST_F(GmpProgram, EndsTheGameOnlyOnTwoPassesThatStand) {
    RunningProgram program("--mode sgmp --color white --boardsize 3 --level 0 -r 1 2>err.txt");
    Peer peer(program.channel());
    offer_white(peer);
    // Point 5 on a 3x3 board is the centre, B2.
    EXPECT_EQ(exchange(peer, GMP_MOVE, 5), "ACK");
    EXPECT_EQ(peer.hear(60), "MOVE 512");
    // White's pass is taken back, and White passes again: one pass, after Black's move, as before.
    EXPECT_EQ(exchange(peer, GMP_UNDO, 1), "ACK");
    EXPECT_EQ(peer.hear(60), "MOVE 512");
    // White has passed twice on the line, but one of the passes was taken back. The game must
    // still be open, so Black's move at A1 is accepted.
    EXPECT_EQ(exchange(peer, GMP_MOVE, 1), "ACK");

    EXPECT_EQ(program.wait(), 0);
    EXPECT_EQ(read_file("err.txt"), "Zorvik: Sorry, error from gmp client\n");
}

/// Carries the bytes of one program to another, and spoils some of them.
struct noisy_wire {
    enum fault { DROP, REPEAT, DAMAGE, ECHO_PACKET };

    int from;
    int to;
    // The count starts at 1, because a byte is stored before its number is looked up.
    std::map<int, fault> faults;  ///< By the number of the byte.
    // The bytes as the sender wrote them, before any is spoiled.
    std::vector<std::uint8_t> carried;

    /// False when the sender has hung up.
    bool carry() {
        // Takes what is there now and returns when the line is silent, so that the caller can turn
        // to the other direction.
        while (wait_for_input(from, 0)) {
            const std::optional<std::uint8_t> byte = read_byte(from);
            if (!byte) return false;
            carried.push_back(*byte);
            std::vector<std::uint8_t> bytes = {*byte};
            // extract takes the entry out of the map, so each fault strikes once, and an empty map
            // at the end shows that all have struck.
            if (const auto spoiled = faults.extract(static_cast<int>(carried.size()))) {
                if (spoiled.mapped() == DROP) bytes.clear();
                if (spoiled.mapped() == REPEAT) bytes.push_back(*byte);
                if (spoiled.mapped() == DAMAGE) bytes[0] ^= 2;
                // Sends the last four bytes again. They are one whole packet when the number is a
                // multiple of 4 and the line has carried nothing but packets: at 20 these are
                // bytes 17 to 20, the fifth packet. The number must be at least 4.
                if (spoiled.mapped() == ECHO_PACKET)
                    bytes.insert(bytes.end(), carried.end() - 4, carried.end());
            }
            write_bytes(to, bytes);
        }
        return true;
    }
};

/// Joins two programs until both have recorded a result. Talk on an idle line makes them retry sooner.
void relay(noisy_wire& first, noisy_wire& second) {
    const auto is_over = [](const char* record) {
        return read_file(record).find("RE[") != std::string::npos;
    };
    const std::uint8_t talk[] = {'?'};
    while (!is_over("black.sgf") || !is_over("white.sgf")) {
        pollfd channels[] = {{.fd = first.from, .events = POLLIN}, {.fd = second.from, .events = POLLIN}};
        // Ten milliseconds without a byte from either side count as idle. Both programs then get a
        // character that belongs to no packet.
        const bool idle = poll(channels, 2, /*timeout=*/10) == 0;
        bool open = true;
        for (noisy_wire* wire : {&first, &second}) {
            if (idle) write_bytes(wire->to, talk);
            // carry stands before the && so that it runs for the second wire too, even when the
            // first has been hung up.
            open = wire->carry() && open;
        }
        // A program that has ended will write no result any more, and waiting for its record would
        // go on for ever.
        if (!open) return;
    }
}

TEST_F(GmpProgram, TwoEnginesFinishAGameOverANoisyLine) {
    using enum noisy_wire::fault;
    const struct {
        std::string mode, black_options, white_options, header;
    } cases[] = {
        // Black asks for the size and the handicap while White is already making the first move.
        {"gmp", "", "--boardsize 7 --handicap 2", "HA[2]"},
        {"sgmp", "--boardsize 7", "--boardsize 7 --handicap 2", "HA[0]"},
    };
    for (const auto& [mode, black_options, white_options, header] : cases) {
        SCOPED_TRACE(mode);
        const auto arguments = [name = mode.c_str()](const char* color) {
            // Empties the record of the case before. Its result would otherwise end the relay
            // before the new game has begun.
            write_file(format_text("%s.sgf", color), "");
            return format_text("--mode %s -r 1 --level 0 --color %s -o %s.sgf 2>%s.txt ", name, color, color,
                               color);
        };
        RunningProgram black(arguments("black") + black_options);
        RunningProgram white(arguments("white") + white_options);
        // The numbers fall in different packets: from Black, byte 6 in the second, 20 at the end
        // of the fifth and 35 in the ninth; from White, byte 8 at the end of the second and 30 in
        // the eighth.
        noisy_wire from_black{
            black.channel(), white.channel(), {{6, DAMAGE}, {20, ECHO_PACKET}, {35, REPEAT}}};
        noisy_wire from_white{white.channel(), black.channel(), {{8, ECHO_PACKET}, {30, DROP}}};
        relay(from_black, from_white);

        EXPECT_EQ(black.wait(), 0);
        EXPECT_EQ(white.wait(), 0);
        // A fault left over would mean that the line went quiet before it was due, and that the
        // case tested less than it lists.
        EXPECT_TRUE(from_black.faults.empty() && from_white.faults.empty());
        EXPECT_THAT(main_line("black.sgf"), EndsWith("[] "));
        // Both programs must have recorded the same moves: none lost with the dropped byte, none
        // played twice after an echo.
        EXPECT_EQ(main_line("black.sgf"), main_line("white.sgf"));
        for (const std::string color : {"black", "white"}) {
            EXPECT_THAT(read_file(color + ".sgf"), testing::AllOf(HasSubstr("SZ[7]"), HasSubstr(header)));
            EXPECT_THAT(read_file(color + ".txt"), testing::AllOf(EndsWith("zorvik going down\n"),
                                                                  testing::Not(HasSubstr("Message 6"))));
        }
    }
}

}  // namespace
}  // namespace zorvik
