// The protocol itself, and the commands that need only the board.

#include <algorithm>

#include "engine/board/game.h"
#include "tests/frontends/gtp_session.h"

namespace zorvik {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Compares the whole output byte for byte, with the command number straight after the sign and the
// blank line that closes each reply.
TEST_F(Gtp, CleansLinesAndFramesReplies) {
    // A comment, an empty line or a lone number gets no reply at all. A number too large for an id
    // is taken for the command itself, while -5 is dropped and the command still runs. Control
    // characters vanish, but a tab separates words and bytes above 127 stay. The quit behind 5000
    // spaces must neither run nor spill over into the next line.
    const std::pair<std::string, std::string> cases[] = {
        {"7 name\n", "=7 Zorvik\n\n"},
        {"0 name\n", "=0 Zorvik\n\n"},
        {"-5 name\n", "= Zorvik\n\n"},
        {"known_command\tname\n", "= true\n\n"},
        {"echo caf\xc3\xa9\x7f!\n", "= caf\xc3\xa9!\n\n"},
        {"nam\n2 name\n", "? unknown command\n\n=2 Zorvik\n\n"},
        {"  # a comment\n\n12\n", ""},
        {"3\tna\x01me\r # version\n", "=3 Zorvik\n\n"},
        {"name", "= Zorvik\n\n"},
        {"7 NAME\n", "?7 unknown command\n\n"},
        {"99999999999 name\n", "? unknown command\n\n"},
        {"echo a  b \n", "= a  b \n\n"},
        {"echo_err a\n", "= a\n\n"},
        {"draw_search_area\n", "= \n\n"},
        {"popgo\n", "? Stack empty.\n\n"},
        {"analyze_eyegraph\n", "= 0000\n\n"},
        {"name" + std::string(5000, ' ') + "quit\nprotocol_version\n", "= Zorvik\n\n= 2\n\n"},
        {"quit\nname\n", "= \n\n"},
    };
    for (const auto& [input, output] : cases) EXPECT_EQ(gtp_output(input), output) << input.substr(0, 40);

    // echo_err also writes its text to stderr, which the table above cannot see. The trailing
    // space has to survive there as well.
    testing::internal::CaptureStderr();
    ask("echo_err a  b ");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a  b \n");
}

// Runs the loop on a small table of its own, so that the three ways of ending can be told apart
// without the engine: a fatal reply, a reply that quits, and the end of the input.
TEST(GtpLoop, EndsWhenAReplySaysSo) {
    const gtp_command commands[] = {
        {"go", [](GtpArguments&) { return gtp_reply_ok("on"); }},
        {"break",
         [](GtpArguments&) {
             return gtp_reply{false, "broken", GTP_FATAL};
         }},
        {"stop",
         [](GtpArguments&) {
             return gtp_reply{true, "", GTP_QUIT};
         }},
    };
    // In the first two cases the second go stays unanswered, because the loop stops at once. The
    // reply that ends it is still written in full, and a fatal one is followed by the panic line.
    const std::pair<std::string, std::pair<gtp_status, std::string>> cases[] = {
        {"go\n3 break\ngo\n", {GTP_FATAL, "= on\n\n?3 broken\n\n! panic\n\n"}},
        {"go\nstop\ngo\n", {GTP_QUIT, "= on\n\n= \n\n"}},
        {"go\n", {GTP_GO_ON, "= on\n\n"}},
    };
    // The pairs are copied because fmemopen takes a buffer that is not const. Passing the size
    // keeps the terminating zero out of the stream.
    for (auto [input, outcome] : cases) {
        FILE* stream = fmemopen(input.data(), input.size(), "r");
        gtp_status status = GTP_GO_ON;
        const std::string output = printed_text(
            [&](FILE* replies) { status = gtp_command_loop(commands, stream, replies, nullptr); });
        stream_fclose(stream);
        EXPECT_EQ(std::pair(status, output), outcome) << input;
    }
}

TEST_F(Gtp, ListsItsCommands) {
    const std::string list = ask("list_commands");
    // The last name has no newline after it, hence the one added. The number has to be changed
    // whenever a command is added or removed.
    EXPECT_EQ(std::ranges::count(list, '\n') + 1, 136);
    // Command names are case-sensitive, so ATTACK is unknown. Without a name known_command answers
    // false instead of refusing.
    expect_exchanges({
        {"help", list},
        {"known_command gg-undo", "= true"},
        {"known_command limit_search", "= true"},
        {"known_command ATTACK", "= false"},
        {"known_command", "= false"},
    });
}

TEST_F(Gtp, RefusesBadArguments) {
    expect_exchanges({
        {"boardsize x", "? boardsize not an integer"},
        {"boardsize 4294967305", "? boardsize not an integer"},
        {"boardsize 20", "? unacceptable size"},
        {"orientation 8", "? unacceptable orientation"},
        {"komi nan", "? komi not a float"},
        {"komi -inf", "? komi not a float"},
        {"komi 1e39", "? komi not a float"},
        {"play purple D4", "? invalid color or coordinate"},
        {"play b I5", "? invalid color or coordinate"},
        {"play b K1", "? invalid color or coordinate"},
        {"black A0", "? invalid coordinate"},
        {"color A10", "? invalid coordinate"},
        {"color A-2147483648", "? invalid coordinate"},
        {"countlib A1", "? vertex must not be empty"},
        {"accuratelib b pass", "? invalid color or coordinate"},
        {"tryko b pass", "? invalid color or coordinate"},
        {"popgo", "? Stack empty."},
        {"undo", "? cannot undo"},
        {"gg-undo -1", "? can't undo a negative number of moves"},
        {"last_move", "? no previous move known"},
        {"time_settings 1 2", "? not three integers"},
        {"time_left b 1", "? time and stones not two integers"},
        {"tune_move_ordering 1 2 3", "? incorrect arguments, expected 67 integers"},
        {"restricted_genmove b", "? no allowed vertex"},
        {"restricted_genmove b A1 x", "? invalid coordinate"},
        {"final_status_list foo", "? invalid status"},
        {"initial_influence w territory", "? unknown influence data"},
        {"report_uncertainty of", "? invalid argument"},
        {"set_random_seed x", "? invalid seed"},
        {"level x", "? level not an integer"},
        {"orientation x", "? orientation not an integer"},
        {"place_free_handicap x", "? handicap not an integer"},
        {"final_status_list", "? missing status"},
        {"limit_search x", "? invalid value for search limit"},
        {"set_search_limit x", "? invalid coordinate"},
        {"list_stones x", "? invalid color"},
        {"genmove purple", "? invalid color"},
        {"test_eyeshape x", "? invalid coordinate"},
        {"worm_data x", "? invalid color or coordinate"},
        {"eye_data b x", "? invalid color or coordinate"},
        {"dragon_stones x", "? invalid coordinate"},
        {"dragon_stones A1", "? dragon_stones called on an empty vertex"},
        {"dragon_status A1", "? vertex must not be empty"},
        {"is_surrounded A1", "? dragon vertex must be nonempty"},
        {"surround_map A1 x", "? dragon vertex must not be empty"},
        {"owl_does_attack A1 A2", "? dragon vertex must not be empty"},
        {"analyze_semeai_after_move b pass A1 A2", "? invalid color or coordinate"},
        {"analyze_semeai_after_move b A1 A2 A3", "? dragon vertex must not be empty"},
    });
}

TEST_F(Gtp, ReadsTheKomiAsCReadsAFloat) {
    // 0x10 is 16, and -0x1.8p1 is -1.5 times 2. Reading stops at the second point of .5.5 without
    // a refusal. A value too small for a float becomes zero, whereas one too large, such as 1e39,
    // is refused.
    expect_exchanges({
        {"komi 0x10"},
        {"get_komi", "= 16.0"},
        {"komi -0x1.8p1"},
        {"get_komi", "= -3.0"},
        {"komi .5.5"},
        {"get_komi", "=  0.5"},
        {"komi 1e-50"},
        {"get_komi", "=  0.0"},
    });
}

TEST_F(Gtp, PlaysAKoAndTakesItBack) {
    // The picture fills the lower rows of a 4x4 board, and row 4 above it is empty.
    set_up_board(R"(. X O .
                    X . . O
                    . X O .)");
    // White's stone at B2 is taken by Black's C2, which starts the ko. all_legal leaves out B2 for
    // the ko and A1 because a white stone there would have no liberty. play refuses to retake the
    // ko, but tryko does so on trial, which removes C2 until popgo. The history runs from the
    // newest move back, gg-undo without a number takes back one move, and undoing the capture puts
    // B2 on the board again.
    expect_exchanges({
        {"white b 2"},
        {"accuratelib b C2", "= B2"},
        {"play B c2"},
        {"captures black", "= 1"},
        {"is_legal w B2", "= 0"},
        {"is_legal w pass", "= 1"},
        {"all_legal w", "= A4 B4 C4 D4 A3 D3 D1"},
        {"play w B2", "? illegal move"},
        {"tryko w B2"},
        {"list_stones w", "= C3 B2 D2 C1"},
        {"popgo"},
        {"white passed"},
        {"move_history", "= white PASS\nblack C2\nwhite B2"},
        {"gg-undo 0"},
        {"gg-undo"},
        {"last_move", "= black C2"},
        {"white pass"},
        {"gg-undo 2"},
        {"last_move", "= white B2"},
        {"color B2", "= white"},
        {"findlib C3", "= C4 D3 C2"},
        {"undo"},
        {"move_history"},
    });
}

TEST_F(Gtp, TurnsTheBoard) {
    expect_exchanges(
        {{"orientation 1"}, {"play b B1"}, {"list_stones b", "= B1"}, {"findlib B1", "= C1 B2 A1"}});
    // With orientation 1 the controller's B1 is J2 on the engine's own board. The commands before
    // speak turned coordinates both ways, so they alone would not show that anything was turned.
    EXPECT_EQ(board[at("J2")], BLACK);
    expect_exchanges({{"orientation 1"}, {"list_stones b"}, {"query_orientation", "= 1"}});
}

TEST_F(Gtp, PlacesHandicaps) {
    // Four stones would fill the 2x2 board, so that count is refused, and before the junk behind
    // it is looked at. With three stones the junk itself is the fault, and it is found after those
    // three have been placed.
    expect_exchanges({
        {"fixed_handicap 0", "? invalid handicap"},
        {"fixed_handicap 1", "? invalid handicap"},
        {"fixed_handicap 10", "? invalid handicap"},
        {"fixed_handicap 2", "= G7 C3"},
        {"get_handicap", "= 2"},
        {"set_free_handicap A1 A2", "? board not empty"},
        {"clear_board"},
        {"set_free_handicap D4 D4", "? repeated vertex"},
        {"set_free_handicap D4", "? invalid handicap"},
        {"set_free_handicap D4 E5 F6 "},
        {"get_handicap", "= 3"},
        {"boardsize 2"},
        {"set_free_handicap A1 A2 B1 B2", "? invalid handicap"},
        {"set_free_handicap A1 A2 B1 junk", "? invalid coordinate"},
        {"list_stones b", "= A2 A1 B1"},
        {"clear_board"},
        {"set_free_handicap A1 A2 B1 B2 junk", "? invalid handicap"},
        {"list_stones b", "= "},
        {"genmove w", StartsWith("= ")},
    });
    write_file("two.sgf", "(;SZ[9]HA[2]AB[cc][gg])");
    expect_exchanges({{"loadsgf two.sgf", "= white"}, {"get_handicap", "= 2"}});
    // Protocol version 1 words the refusal of a board size differently: "unacceptable boardsize"
    // instead of "unacceptable size".
    gtp_protocol_number = 1;
    expect_exchanges({{"fixed_handicap 0"}, {"list_stones b"}, {"boardsize 0", "? unacceptable boardsize"}});
}

TEST_F(Gtp, DrawsANewSeedOnlyAfterAGame) {
    // Clearing a board without moves keeps the seed at 1. After a move the next seed is drawn, and
    // its exact value is pinned, so another way of drawing seeds would fail here.
    expect_exchanges({
        {"clear_board"},
        {"get_random_seed", "= 1"},
        {"play b D4"},
        {"clear_board"},
        {"get_random_seed", "= 1483425376"},
    });
}

TEST_F(Gtp, ProtectsTheGameFromTriedMoves) {
    // The trial move at D3 takes one of the four liberties of C3. The count of 3 at the end shows
    // that neither the refused commands nor undo removed it. reg_genmove is refused under the name
    // genmove.
    expect_exchanges({
        {"play b C3"},
        {"trymove w D3"},
        {"play b E5", "? play cannot be called when stackp > 0"},
        {"owl_attack C3", "? owl_attack cannot be called when stackp > 0"},
        {"reg_genmove b", "? genmove cannot be called when stackp > 0"},
        {"dragon_data", "? dragon data unavailable when stackp > 0"},
        {"eye_data b A1", "? eye data unavailable when stackp > 0"},
        {"half_eye_data A1", "? half eye data unavailable when stackp > 0"},
        {"kgs-genmove_cleanup b", "? kgs-genmove_cleanup cannot be called when stackp > 0"},
        {"top_moves_black", "? top_moves_black cannot be called when stackp > 0"},
        {"top_moves_white", "? top_moves_white cannot be called when stackp > 0"},
        {"top_moves", testing::StartsWith("= ")},  // Those of the last move generation, whichever it was.
        {"undo", "? cannot undo"},
        {"countlib C3", "= 3"},
    });
}

TEST_F(Gtp, KeepsTheGameWhenARecordIsBad) {
    ask("play b C3");
    // In turn: nothing at all, a record that breaks off, two sizes out of range, and a handicap
    // that would fill its 2x2 board.
    for (const char* record : {"", "(;B[aa", "(;SZ[0])", "(;SZ[20])", "(;SZ[2]HA[4])"}) {
        write_file("bad.sgf", record);
        EXPECT_EQ(ask("loadsgf bad.sgf"), "? cannot open or parse 'bad.sgf'") << record;
    }
    // A directory cannot be read as a file, and /dev/zero never ends, so reading has to give up by
    // itself. The size and the last move then show that the old game is still there.
    expect_exchanges({
        {"loadsgf .", "? cannot open or parse '.'"},
        {"loadsgf /dev/zero", "? cannot open or parse '/dev/zero'"},
        {"loadsgf", "? missing filename"},
        {"query_boardsize", "= 9"},
        {"last_move", "= black C3"},
    });
}

TEST_F(Gtp, PrintsAPositionThatLoadsAgain) {
    set_up_board(R"(. X O .
                    X O . O
                    . X O .)");
    EXPECT_EQ(ask("printsgf -"), ask("printsgf"));
    // Black's C2 captures one stone. The record holds the position and not the moves, so the
    // prisoner is settled in the komi: 6.5 - 1 = 5.5. IL names the points closed to White, B2 for
    // the ko and A1 for want of a liberty. The ko has to hold after loading, and again after a
    // pass is undone.
    expect_exchanges({
        {"komi 6.5"},
        {"play b C2"},
        {"printsgf",
         AllOf(StartsWith("= (;GM[1]FF[4]\nSZ[4]\n"), HasSubstr("KM[5.5]"), EndsWith("PL[W]IL[bc][ad]\n)"))},
        {"printsgf /dev/full", "? cannot write '/dev/full'"},
        {"printsgf ko.sgf"},
        {"boardsize 9"},
        {"loadsgf ko.sgf", "= white"},
        {"get_komi", "=  5.5"},
        {"is_legal w B2", "= 0"},
        {"play w pass"},
        {"undo"},
        {"is_legal w B2", "= 0"},
    });
}

TEST_F(Gtp, TracesTriedMoves) {
    // The first pass is tried before the trace starts and taken back while it runs. A failed write
    // must not lose the trace, so the next finish_sgftrace can still save it. After that there is
    // nothing left to write to other.sgf.
    expect_exchanges({
        {"boardsize 19"},
        {"trymove w pass"},
        {"start_sgftrace"},
        {"start_sgftrace", "? sgf trace already running"},
        {"popgo"},
        {"trymove b D4"},
        {"popgo"},
        {"finish_sgftrace no/such/folder", "? cannot write 'no/such/folder'"},
        {"finish_sgftrace trace.sgf"},
        {"finish_sgftrace other.sgf"},
    });
    // dp is D4 in SGF letters: the fourth column, and the sixteenth row counted from the top of a
    // 19x19 board.
    EXPECT_THAT(read_file("trace.sgf"), AllOf(HasSubstr(";B[dp]"), HasSubstr("d8c1e82685c45c93")));
    EXPECT_FALSE(std::filesystem::exists("other.sgf"));
}

}  // namespace
}  // namespace zorvik
