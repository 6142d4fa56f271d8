// The game at the terminal.

#include <gmock/gmock.h>

#include "engine/board/scoped_value.h"
#include "engine/life/owl.h"
#include "engine/reading/tactics.h"
#include "frontends/ascii/commands.h"
#include "frontends/ascii/display.h"
#include "port/descriptors.h"
#include "tests/support/diagram.h"
#include "tests/support/program.h"
#include "tests/support/records.h"

namespace zorvik {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The blank at the end lets a test append options of its own. These come later and take
// precedence, as --boardsize 7 and --resign-allowed do further down.
const std::string OPTIONS = "--mode ascii --quiet --never-resign --level 0 -r 1 --boardsize 9 -o out.sgf ";
// A session has to end with this text. A test that puts an expected prompt directly in front of it
// checks the last thing shown before the input ran out.
const std::string FAREWELL = "\nThanks! for playing Zorvik.\n\n";

/// Black has 14 points; White has 21 and a prisoner to come.
constexpr std::string_view FINISHED_GAME = R"(
    . . X O . . .
    . . X O . . .
    . . X O . . .
    . . X O . . .
    . . X O . . .
    . . X O . . .
    . . X O . . X)";

class Terminal : public testing::Test {
protected:
    // Feeds the whole input to a new process, whose exit status and farewell are checked in
    // passing. Output and errors are returned in one string, errors last, so a test can look for a
    // message without knowing which stream carried it.
    static std::string session(const std::string& input, const std::string& arguments = "") {
        const program_run run = run_program(OPTIONS + arguments, input);
        EXPECT_EQ(run.status, 0) << input;
        EXPECT_THAT(run.out, EndsWith(FAREWELL));
        return run.out + run.err;
    }

private:
    // A new fixture is made for each test, so the folder lasts for one test: its sessions can load
    // what earlier ones saved.
    ScratchFolder folder_;
};

TEST(TerminalCommands, MayBeShortened) {
    // The number of letters decides between similar names: "fo" is forward but "forc" is force,
    // and "playb" is still play while "playblack" is a command of its own. Blanks in front are
    // skipped for a command word, but they make a vertex invalid.
    const std::pair<std::string_view, ascii_command> cases[] = {
        {"d4", COMMAND_MOVE},      {"D4\n", COMMAND_MOVE},     {" d4", COMMAND_INVALID},
        {"i5", COMMAND_INVALID},   {"", COMMAND_INVALID},      {"?", COMMAND_HELP},
        {"hand 3", COMMAND_HELP},  {"showb", COMMAND_INVALID}, {"handi 3", COMMAND_HANDICAP},
        {"  fo", COMMAND_FORWARD}, {"forc", COMMAND_FORCE},    {"playblack", COMMAND_PLAYBLACK},
        {"playb", COMMAND_PLAY},   {"cont", COMMAND_CONTINUE}, {"cou", COMMAND_COUNT},
    };
    for (const auto& [text, command] : cases) EXPECT_EQ(ascii_parse_command(text), command) << text;
}

TEST(TerminalBoard, MarksTheDeadWithoutAnalysingThePositionAgain) {
    set_up_board(FINISHED_GAME);
    const ScopedValue dead(ascii_show_dead, true);
    // The counters are cleared after the position has been set up, so what they show afterwards is
    // the work of the drawing alone, which must not start any reading.
    reset_reading_node_counter();
    reset_owl_node_counter();
    testing::internal::CaptureStdout();
    ascii_draw_board();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(get_reading_node_counter(), 0);
    EXPECT_EQ(get_owl_node_counter(), 0);
}

TEST_F(Terminal, DrawsTheBoard) {
    // The forced moves alternate in colour. Black plays A1, White A2, Black passes, and White at
    // B1 takes A1, which accounts for the one captured piece. E3 is the fifth move, so White is
    // asked for move 6, and the last stone stands in parentheses.
    EXPECT_THAT(session("boardsize 5;score;force a1;force a2;force pass;force b1;force e3\n"), HasSubstr(R"(
    White (O) has captured 1 pieces
    Black (X) has captured 0 pieces
    No score estimate is available yet.

    A B C D E        Last move: Black E3
  5 . . . . . 5
  4 . + . + . 4
  3 . . + .(X)3
  2 O + . + . 2
  1 . O . . . 1
    A B C D E

white(6): )"));
    EXPECT_THAT(session("boardsize 13\n"),
                HasSubstr("\n 10 . . . + . . + . . + . . . 10\n  9 . . . . . . . . . . . . .  9\n"));
    // The row numbers on the right take two places on boards larger than 10x10.
    EXPECT_THAT(session("boardsize 10\n"),
                HasSubstr("\n 10 . . . . . . . . . . 10\n  9 . . . . . . . . . . 9\n"));
    EXPECT_THAT(session("boardsize 11\n"),
                HasSubstr("\n 10 . . . . . . . . . . . 10\n  9 . . + . . . . . + . .  9\n"));
}

TEST_F(Terminal, AnswersCommands) {
    // Each pair is a session of its own. Semicolons separate commands on one line, and the blank
    // after one is kept, which is why " d4" comes back as an invalid command with two blanks in
    // the message. A setting can also undo another: a new board size clears the handicap, and a
    // handicap of 9 on an 8x8 board is cut to 4.
    const std::pair<std::string, std::string> cases[] = {
        {"count", "\nInvalid command: count\n"},
        {"force a1; d4", "\nInvalid command:  d4\n"},
        {"k10", "\nInvalid move: k10\n"},
        {"force a1;a1", "\nIllegal move: a1\n"},
        {"force;", "Illegal forced move:  -1\n"},
        {"level", "\nInvalid command syntax!\n"},
        {"hurry 3", "\nSet hurry to 3\n"},
        {"play -1", "\nInvalid number of moves specified: -1\n"},
        {"handicap 10", "\nInvalid handicap: 10\n"},
        {"handicap -1", "\nInvalid handicap: -1\n"},
        {"boardsize 8;handicap 9", "\nSet handicap to 4\n"},
        {"handicap 4;boardsize 5;info",
         "Handicap      0\nKomi:         0.0\nMove Number:  0\nTo Move:      black"},
        {"boardsize 20", "\nInvalid board size: 20\n"},
        {"komi 0x10", "\nSet Komi to 16.0\n"},
        {"force a1;komi 7", "Komi cannot be modified after game record is started!\n"},
        {"freehandicap 1", "\nInvalid command syntax!\n"},
        {"freehandicap -1", "\nInvalid command syntax!\n"},
        {"freehandicap 3", "\nPlaced 3 stones of free handicap.\n"},
        // A stone on the last empty point would have no liberty.
        {"boardsize 2;freehandicap\na1\na2\nb1\nb2\ndone\npass", "\nIllegal move: b2\n"},
        {"undo", "\nCan't undo.\n"},
        {"forward", "\nEnd of game tree.\n"},
        {"play 2;info", "Move Number:  2\nTo Move:      black\nComputer player: White\n"},
        {"playblack", "\nblack(1): black(1): "},
        {"capture a1", "\ninvalid point!\n"},
        // A ladder, which shows that the depths are set before the engine has moved.
        {"force c4;force d4;force d5;force pass;force e3;capture d4;defend d4",
         "\nSuccessfull attack of D4 at "},
        {"force e5;defend e5", "\nThere is no need to defend E5\n"},
        {"resign", "Zorvik wins by resignation.\nResult: W+Resign\n"},
        {"resign", "Type \"save <filename>\" to save,\n     \"quit\" to quit\n"},
        // Only the engine's resignation can be declined; after any other end the game is over.
        {"force pass;force pass\ncontinue\ninfo", " or  \"game\" to play again\n" + FAREWELL},
        {"resign\nexit\nquit", "to play again\nYou may optionally save the game"},
    };
    // The answer may stand anywhere in the output. The cases about a finished game therefore
    // include what follows the answer, to show that the game was not resumed.
    for (const auto& [line, answer] : cases) EXPECT_THAT(session(line + "\n"), HasSubstr(answer)) << line;
}

TEST_F(Terminal, ShowsTheBoardAfterThePlayersMoveButNotAfterAPass) {
    const std::string thinking = "Zorvik is thinking...\n";
    // The ten lines are the nine rows of the board and the column letters below them. The blank
    // line and the message follow, so the board is on the screen before the engine starts to
    // think.
    EXPECT_THAT(session("e5\n"), ContainsRegex("Last move: Black E5\n(.*\n){10}\n" + thinking));
    EXPECT_THAT(session("pass\n"), Not(HasSubstr(thinking)));
    EXPECT_THAT(session("showboard;e5\n"), Not(HasSubstr(thinking)));
}

TEST_F(Terminal, PromptsAndKeepsTheRecordOnDiskWhileItWaits) {
    RunningProgram program(OPTIONS);
    // A prompt ends without a line break, so the output is read byte by byte until it ends with
    // the prompt. The wait is limited and the end of the stream leaves the loop, so a program that
    // hangs or stops fails the test and does not block it.
    const auto await = [&program](std::string_view prompt) {
        std::string screen;
        while (!screen.ends_with(prompt) && wait_for_input(program.channel(), 60)) {
            const std::optional<std::uint8_t> byte = read_byte(program.channel());
            if (!byte) break;
            screen += static_cast<char>(*byte);
        }
        return screen.ends_with(prompt);
    };
    ASSERT_TRUE(await("black(1): "));
    write_bytes(program.channel(), std::array<std::uint8_t, 3>{'e', '5', '\n'});
    // Move 3 is asked for after the engine has answered E5 with move 2. The program is still
    // running at this point, so the record read below was written during the game and not at its
    // end.
    ASSERT_TRUE(await("black(3): "));
    EXPECT_THAT(main_line("out.sgf"), StartsWith("B[ee] W["));
}

TEST_F(Terminal, SavesLoadsAndWalksThroughAGame) {
    const std::string name = std::string(100, 'n') + ".sgf";
    const std::string remark = std::string(100, 'c') + "quit";
    // The first "done" comes after one stone and does not end the handicap; the second C3 is
    // refused, and A1 is taken back. That leaves C3 and G7, the two stones of HA[2]. The comment
    // takes the next line of input as its text, even though it ends in "quit", and it is in the
    // file although the save was typed on the line before.
    session(
        "komi 2.5;freehandicap\nc3\ndone\nc3\ng7\na1\nundo\ndone\n"
        "force a1;force a2;undo;force b2;comment;save " +
        name + "\n" + remark + "\n");
    // The handicap gives White the first move, so A1 is White's and B2 Black's. The A2 that was
    // taken back is not on the main line, but the file still mentions it as undone.
    EXPECT_EQ(main_line(name), "W[ai] B[bh] ");
    EXPECT_THAT(read_file(name), AllOf(HasSubstr("KM[2.5]"), HasSubstr("HA[2]"), HasSubstr("AB[gc][cg]"),
                                       HasSubstr(remark), HasSubstr("undone")));

    // A handicap of 81 would cover the whole 9x9 board. The file is refused, and the game in
    // progress goes on at move 2, just as when a file does not exist.
    write_file("crowded.sgf", "(;SZ[9]HA[81])");
    // The prompt gives the colour and the number of the next move. The saved game has two moves,
    // so loading it leads to white(3), one step from the start to black(2), and "last" returns to
    // the end after two undos.
    const std::pair<std::string, std::string> cases[] = {
        {"load " + name, "white(3): "},
        {"load " + name + ";goto first;forward", "black(2): "},
        {"load " + name + ";undo;undo;last", "white(3): "},
        {"force e5;load absent", "white(2): "},
        {"force e5;load crowded.sgf", "white(2): "},
        {"handicap 2;goto 1", "white(1): "},
    };
    for (const auto& [line, prompt] : cases) {
        EXPECT_THAT(session(line + "\n"), HasSubstr(prompt + FAREWELL)) << line;
    }
    // With -L 2 the loaded game stops before its second move, so Black is to play although the
    // file goes on.
    EXPECT_THAT(session("", "--color black -L 2 -l " + name), EndsWith("black(2): " + FAREWELL));
    EXPECT_THAT(session("save no/folder\n"), AllOf(HasSubstr("Can not open"), Not(HasSubstr("resume"))));
}

TEST_F(Terminal, UndoesTheMoveBehindANodeWithoutOne) {
    write_file("game.sgf", "(;SZ[9];B[aa];C[A remark])");
    // The last node holds just a remark. The undo has to go back past it to the position before
    // B[aa]; otherwise E5 would be a white move and the main line would still begin with A9.
    session("load game.sgf;undo;force e5\n");
    EXPECT_EQ(main_line("out.sgf"), "B[ee] ");
}

TEST_F(Terminal, CountsAsThePlayerMarksTheStones) {
    write_position("game.sgf", FINISHED_GAME, "KM[0.5]");
    const std::string count = "force pass;force pass\ncount\n";
    // G1 is counted as dead at first, and naming a stone changes the state of its string.
    // Unmarked, White has 21 points, a prisoner and 0.5 against 14, which is W+8.5. With G1 alive
    // White's side is nobody's, so Black wins by 14 - 0.5. With the black wall dead as well, White
    // has 42 points, 8 prisoners and 0.5. By Chinese rules Black has 14 points and 8 stones
    // against 7 stones and 0.5: B+14.5.
    const struct {
        std::string rules, marks, result;
    } cases[] = {
        {"", "", "W+8.5"},
        {"", "g1\n", "B+13.5"},
        {"", "c1\n", "W+50.5"},
        {"--chinese-rules", "g1\n", "B+14.5"},
    };
    for (const auto& [rules, marks, result] : cases) {
        const std::string screen = session(count + marks + "done\nquit\n", rules + " -l game.sgf");
        // The small x shows that G1 was drawn as dead before the player marked anything.
        EXPECT_THAT(screen, AllOf(HasSubstr("X O . . x 1"), HasSubstr("\"done\".\nResult: " + result)));
        EXPECT_THAT(read_file("out.sgf"), HasSubstr("RE[" + result + "]"));
    }
}

TEST_F(Terminal, LeavesTheDepthsToTheEnginesNextMove) {
    // B2 captures the white stone, but a depth below zero lets no reading begin once the engine has moved.
    EXPECT_THAT(
        session("depth -3;force c2;force b1;force a2;force pass;capture b1;force j9;switch;capture b1\n"),
        ContainsRegex("Successfull attack of B1 at B2\n.*B1 cannot be attacked\n"));
}

TEST_F(Terminal, ForgetsAPassThatIsTakenBack) {
    write_file("game.sgf", "(;SZ[9];B[ee])");
    // In each line the first pass is removed in another way: by an undo, by going back to the
    // start, or by loading a game. The second pass then stands alone and must not end the game,
    // which would bring up the text about disagreeing.
    for (const std::string line : {"force pass;undo;force pass", "force pass;goto first;force pass",
                                   "force pass;load game.sgf;force pass"}) {
        EXPECT_THAT(session(line + "\n"), Not(HasSubstr("If you disagree"))) << line;
    }
}

TEST_F(Terminal, RecordsTheSetUpOfAGameResignedBeforeItsFirstMove) {
    // After a handicap White is to move, so the resignation is White's and Black wins. The set-up
    // has to reach the file even though no move follows it.
    session("handicap 2;komi 3.5;resign\nquit\n");
    EXPECT_THAT(read_file("out.sgf"),
                AllOf(HasSubstr("HA[2]"), HasSubstr("KM[3.5]"), HasSubstr("AB["), HasSubstr("RE[B+R]")));
}

TEST_F(Terminal, PlaysAWholeGameAndThenAnother) {
    const std::string screen =
        session("play 400\nsave first.sgf\nexit\ngame\ninfo;force e5\n", "--boardsize 7 --handicap 2");
    EXPECT_THAT(main_line("first.sgf"), AllOf(StartsWith("W["), EndsWith("[] ")));
    EXPECT_THAT(read_file("first.sgf"), HasSubstr("RE["));
    EXPECT_THAT(screen, ContainsRegex("If you disagree.*Beginning ASCII mode game.*Handicap      0"));
    // E5 is written as ec because the board still has seven rows; on the 9x9 board of the other
    // tests it is ee. The result of the first game must be gone from the file.
    EXPECT_EQ(main_line("out.sgf"), "B[ec] ");
    EXPECT_THAT(read_file("out.sgf"), Not(HasSubstr("RE[")));
}

TEST_F(Terminal, ForgetsADeclinedResignation) {
    // Black fills the board except for nine separate points, where a white stone would have no
    // liberty. White is to move and has nothing to play, so the engine resigns at once.
    write_position("game.sgf", R"(
        . X . X .
        X X X X X
        . X . X .
        X X X X X
        . X . X .)",
                   "PL[W]");
    EXPECT_THAT(session("quit\n", "--resign-allowed game.sgf"),
                HasSubstr("You win by resignation.\nResult: B+Resign\n"));
    EXPECT_THAT(read_file("out.sgf"), HasSubstr("RE[B+R]"));
    // Declining the resignation resumes the game, so the result has to leave the record again,
    // with a remark in its place.
    session("continue\n", "--resign-allowed game.sgf");
    EXPECT_THAT(read_file("out.sgf"), AllOf(HasSubstr("resignation was declined"), Not(HasSubstr("RE["))));
}

}  // namespace
}  // namespace zorvik
