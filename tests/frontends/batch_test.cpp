// The modes that do one job and end: analysing, scoring, replaying, the benchmark and the questions.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "port/text.h"
#include "tests/support/program.h"
#include "tests/support/records.h"

namespace zorvik {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// The life of the white group depends on B1. The white stone at F7 is lost.
constexpr std::string_view VITAL_POINT = R"(
    . . . . . . . . .
    . . . . . X . . .
    . . . . X O X . .
    . . . . . . . . .
    . . . . X X X . .
    . . . . . . . . .
    X X X X X . . . .
    O O O O X . X . .
    . . . O X . . . .)";

/// Black has 6 points and White 13.
constexpr std::string_view FINISHED_GAME = R"(
    . X X O O . .
    . X X O O . .
    . X X O O . .
    X X X O O O .
    . X X O O . .
    . X X O O . .
    . X X O O . .)";

// GoogleTest builds a fresh fixture for each test, so folder_ lives exactly as long as one test.
// The tests name their files without a path: game.sgf goes in and out.sgf comes out, and a second
// run within a test overwrites the out.sgf of the first.
class Batch : public testing::Test {
protected:
    // The seed and the output file come before the caller's arguments. Exit status 0 is part of
    // the check here, so a test that expects a failure, or needs another seed or output, has to
    // call run_program itself.
    static program_run run(const std::string& arguments) {
        const program_run result = run_program("-r 1 -o out.sgf " + arguments);
        EXPECT_EQ(result.status, 0) << arguments << "\n" << result.err;
        return result;
    }

private:
    ScratchFolder folder_;
};

TEST_F(Batch, AddsItsMoveToTheRecordOrWritesTheReading) {
    write_position("game.sgf", VITAL_POINT, ";B[ia];W[ib]");
    // With -L 2 the game stops before its second move, so White is to play. The recorded W[ib] is
    // gone from the main line afterwards, and the engine's W[bi] stands in its place.
    EXPECT_EQ(run("game.sgf -L 2 -O v").err, "white (O) move B1\n");
    EXPECT_EQ(main_line("out.sgf"), "B[ia] W[bi] ");
    EXPECT_THAT(read_file("out.sgf"), AllOf(HasSubstr("load and analyze mode"), HasSubstr("Value of move")));

    // Without -L both recorded moves are played and Black would be next, so the colour has to be
    // given to get White's answer again.
    EXPECT_EQ(run("game.sgf --color white --metamachine").err, "white (O) move B1\n");
    EXPECT_NE(main_line("out.sgf"), "unreadable");
    EXPECT_THAT(read_file("out.sgf"), Not(HasSubstr("load and analyze mode")));
    // On Linux each write to /dev/full fails for want of space, and this must reach the exit
    // status.
    EXPECT_EQ(run_program("game.sgf -o /dev/full").status, 1);
}

TEST_F(Batch, GoesOnWithTheColourWhoseRecordedMoveCannotBePlayed) {
    // White's C7 is taken already. The engine's move goes in beside it, where loading the record finds it.
    write_file("game.sgf", "(;GM[1]FF[4]SZ[9]KM[5.5];B[cc];W[cc];B[dd];W[ee])");
    // The move that cannot be played ends the loading. White is still to move then, because the
    // unplayable move was White's, and the later B[dd] and W[ee] are not played.
    EXPECT_THAT(run("game.sgf --level 1").err,
                ContainsRegex("ignored, trying to proceed.\nwhite \\(O\\) move "));
    // In these patterns only the opening bracket needs a backslash; a closing one outside a set
    // stands for itself. The exact move is left open, but it must be a point on the board and not
    // a pass.
    EXPECT_THAT(main_line("out.sgf"), MatchesRegex("B\\[cc] W\\[[a-i][a-i]] "));
    // The rest of the recorded game survives whole as a variation beside the new move.
    EXPECT_THAT(read_file("out.sgf"), HasSubstr("(;W[cc];B[dd];W[ee])"));
    EXPECT_THAT(run("game.sgf --decide-combination").err, EndsWith("No Combination attack for white\n"));

    // The same on the way to a score: the first move that the engine adds is numbered 1 and
    // belongs to White, though the last move in the file is Black's.
    write_file("game.sgf", "(;GM[1]FF[4]SZ[5]KM[0.5];B[cc];W[cc];B[dd])");
    EXPECT_THAT(run("game.sgf --score finish").err,
                HasSubstr("ignored, trying to proceed.\n1 white (O) move"));
}

TEST_F(Batch, AddsToATurnedGameAsItIsRecorded) {
    write_position("game.sgf", VITAL_POINT, ";B[ia]");
    // The quarter turn sends row r and column c, counted from 0 at the top left, to row 8 - c and
    // column r. B1 is row 8, column 1, so it becomes row 7, column 8, which prints as J2.
    EXPECT_EQ(run("game.sgf --orientation 1 -O v").err, "white (O) move J2\n");
    // The record keeps its own orientation: the move shown as J2 is written as "bi", beside
    // Black's unturned "ia". The labels of the reading have to be turned back as well.
    EXPECT_EQ(main_line("out.sgf"), "B[ia] W[bi] ");
    EXPECT_THAT(read_file("out.sgf"), HasSubstr("[bi:"));

    // The output is of no interest here, but run still checks the exit status. The moves that
    // finish the game follow the first one, hence the comparison with the start of the line alone.
    run("game.sgf --orientation 1 --score finish --level 0");
    EXPECT_THAT(main_line("out.sgf"), StartsWith("B[ia] W[bi] "));

    // Printing the position is different from adding to a game: the stones are written as turned.
    // White's "cc" is row 2, column 2, which goes to row 6, column 2, and that is "cg".
    write_file("game.sgf", "(;SZ[9]HA[2];W[cc])");
    run_program("game.sgf --orientation 1 --printsgf out.sgf");
    EXPECT_THAT(read_file("out.sgf"), AllOf(HasSubstr("AW[cg]"), HasSubstr("AB[cc][gg]")));
}

TEST_F(Batch, ScoresAndComparesWithTheStoredResult) {
    const std::string verdict = "Zorvik result and result from file are ";
    // The komi is added to White's 13 points and the sum is set against Black's 6. With 0.5 White
    // leads by 7.5, with -9 White has 4 and Black wins by 2, and with -7 both have 6, a jigo. A
    // stored resignation counts as identical when the winner agrees, while B+3 against B+2 is
    // different.
    const struct {
        std::string method, header, out, result;
    } cases[] = {
        {"estimate", "KM[0.5]RE[B+R]", "White wins by 7.5 points\n", "B+R"},
        {"finish", "KM[0.5]RE[W+7.5]",
         "White wins by 7.5 points\nResult from file: W+7.5\n" + verdict + "identical\n", "W+7.5"},
        {"finish", "KM[-9]RE[B+3]",
         "Black wins by 2.0 points\nResult from file: B+3.0\n" + verdict + "different\n", "B+2.0"},
        {"aftermath", "KM[-9]RE[B+Resign]",
         "Black wins by 2.0 points\nResult from file: Resign\n" + verdict + "identical\n", "B+2.0"},
        {"aftermath", "KM[-7]RE[B]", "Jigo\n", "0"},
    };
    for (const auto& [method, header, out, result] : cases) {
        write_position("game.sgf", FINISHED_GAME, header);
        // The whole output is compared, so the cases also fix when nothing is said of the stored
        // result: for an estimate, and for a bare "B" that gives no margin.
        EXPECT_EQ(run("game.sgf --score " + method).out, out) << header;
        // An estimate leaves the stored result as it was, "B+R", even though it finds White ahead.
        // The other two methods replace it by their own.
        EXPECT_THAT(read_file("out.sgf"), HasSubstr("RE[" + result + "]"));
        // An estimate plays nothing, so the main line stays empty. The other methods play on until
        // two passes in a row, which show as two moves with empty brackets at the end.
        EXPECT_THAT(main_line("out.sgf"),
                    method == "estimate" ? MatchesRegex("") : MatchesRegex(".*\\[] .\\[] "));
        // The record of an aftermath names the player to move, but has no game name and no rules.
        if (method == "aftermath") {
            EXPECT_THAT(read_file("out.sgf"),
                        AllOf(HasSubstr("PL["), Not(HasSubstr("GN[")), Not(HasSubstr("RU["))));
        }
    }
}

TEST_F(Batch, ReplaysTheMovesOfOneColour) {
    // White's second move goes to B1, where Black has just played. It is reported and skipped, and
    // the replay goes on with Black's A9.
    write_position("game.sgf", VITAL_POINT, "PB[Ann];W[ia];B[bi];W[bi];B[aa]");
    const program_run black = run("game.sgf --replay black");
    EXPECT_THAT(black.out,
                AllOf(StartsWith("Black Player: Ann\nBoard Size:   9\n"),
                      ContainsRegex("\nMove 2 \\(black\\): Zorvik plays B1 .* - Game move B1 "),
                      ContainsRegex("\nMove 3 \\(black\\): Zorvik plays .* - Game move A9 "),
                      Not(HasSubstr("(white)")), ContainsRegex("\nGlobal score: [0-9.]+ / [0-9.]+$")));
    EXPECT_THAT(black.err, HasSubstr("Move at B1 ignored"));
    EXPECT_THAT(read_file("out.sgf"), HasSubstr("Zorvik plays the same move B1"));

    // The whole output has to match, so --quiet must drop the header, the global score and Move 2,
    // where the engine agrees with the game on B1. Number 3 comes twice because the skipped white
    // move does not advance the count, and Black's next move takes the same number.
    EXPECT_THAT(run("game.sgf --replay both --quiet --never-resign").out,
                MatchesRegex("Move 1 \\(white\\): Zorvik plays B1 [^\n]* - Game move J9 \n"
                             "Move 3 \\(white\\): Zorvik plays [^\n]* - Game move B1 \n"
                             "Move 3 \\(black\\): Zorvik plays [^\n]* - Game move A9 \n"));
    // At move 1 the engine preferred B1 to the J9 of the game, and its choice is marked with a
    // circle.
    EXPECT_THAT(read_file("out.sgf"), HasSubstr("CR[bi]"));

    // A record without a size cannot be replayed. The call goes past run, which would demand exit
    // status 0.
    write_file("sizeless.sgf", "(;B[aa])");
    EXPECT_EQ(run_program("sizeless.sgf --replay both").err, "Couldn't find the size (SZ) attribute!\n");
}

TEST_F(Batch, BenchmarksTheSameGameForTheSameSeed) {
    // The text before "seconds/move" holds the time taken, which differs from run to run, so only
    // what follows it is compared. If the words were missing, find would return npos and substr
    // would throw, which fails the test.
    const auto counts = [](const std::string& out) { return out.substr(out.find("seconds/move")); };
    const std::string first = run("-b 4 --boardsize 9 --level 0").out;
    // The game has to be read now, since the next run writes to the same out.sgf.
    const std::string game = main_line("out.sgf");
    EXPECT_THAT(first,
                AllOf(StartsWith("Result: "), HasSubstr(" 4 moves played in "), EndsWith(" owl nodes\n")));
    EXPECT_EQ(counts(run("-b 4 --boardsize 9 --level 0").out), counts(first));
    EXPECT_EQ(main_line("out.sgf"), game);
    // Seed 1 draws an opening of two moves on this size, and -b 4 adds four, which makes six. The
    // star admits a pass among them.
    EXPECT_THAT(game, MatchesRegex("([BW]\\[[a-i]*] ){6}"));

    // With no moves to play there is nothing to divide the time by, so no time for each move is
    // printed. A 5x5 board gets no opening either, and the record has no moves.
    EXPECT_THAT(run("-b 0 --boardsize 5").out, Not(HasSubstr("seconds/move")));
    EXPECT_EQ(main_line("out.sgf"), "");
}

TEST_F(Batch, OpensTheBenchmarkWithTwoToTenRandomMoves) {
    // Twice the draw can run into the sign of a 32-bit number, and a negative remainder shortens the opening.
    const auto moves = [](int count) { return format_text("([BW]\\[[a-i]{2}] ){%d}", count); };
    // The cases cover both ends of the range, two moves for seed 1 and ten for seed 7, and the
    // border in size: 7 still gets an opening while 6 gets none.
    const struct {
        int seed, size;
        std::string opening;
    } cases[] = {
        {1, 9, "B\\[cb] W\\[fd] "}, {2, 9, moves(3)},           {4, 9, moves(6)},
        {7, 9, moves(10)},          {1, 7, "B\\[dc] W\\[fd] "}, {1, 6, ""},
    };
    for (const auto& [seed, size, opening] : cases) {
        // With -b 0 the engine adds no move, so the main line is the opening alone. Each case
        // needs its own seed, which is why run is not used.
        run_program(format_text("-r %d -o out.sgf -b 0 --boardsize %d", seed, size));
        EXPECT_THAT(main_line("out.sgf"), MatchesRegex(opening)) << seed << " " << size;
    }
}

TEST_F(Batch, EndsTheBenchmarkWhenBothHavePassed) {
    // Ten moves are asked for, but after Black's centre stone both sides pass and the count stops
    // at 3. The board is too small for an opening, so all three moves are the engine's.
    EXPECT_THAT(run("-b 10 --boardsize 3 --level 0").out, HasSubstr(" 3 moves played in "));
    EXPECT_EQ(main_line("out.sgf"), "B[bb] W[] B[] ");
    EXPECT_THAT(read_file("out.sgf"), HasSubstr("KM[5.5]"));
}

TEST_F(Batch, BenchmarksWhereNoOpeningCanBeDrawn) {
    // The board has size 7, for which an opening is drawn when it is empty. Here just four points
    // are free: B6, D6, G2 and G1. The benchmark must still come to an end, with the given stones
    // in its record and no move.
    write_position("game.sgf", R"(
        O O O O O O O
        O . O . O O O
        O O O O O O O
        O O O O O O O
        O O O O O O O
        O O O O O O .
        O O O O O O .)");
    EXPECT_THAT(run("game.sgf -b 0").out, HasSubstr(" 0 moves played"));
    EXPECT_THAT(read_file("out.sgf"), HasSubstr("AW[aa]"));
}

TEST_F(Batch, AnswersQuestionsAndWritesTheReading) {
    write_position("game.sgf", VITAL_POINT);
    // The number of variations may change with the reading, so the patterns leave it open and fix
    // just the verdicts.
    const std::string count = " \\([0-9]+ variations\\)\n";
    const std::string examined = "finished examine_position\n";
    const std::string uncertain = " \\([0-9]+ variations\\) result uncertain\n";
    // The text after "--decide-" may carry further options. MatchesRegex compares the whole
    // output, and the longer answers count on the dot taking in line breaks, as it does in POSIX
    // extended expressions. The question "position" comes twice so that one pattern can check A2,
    // and the other the opening lines about F7 and the revision of A3.
    const std::pair<std::string, std::string> cases[] = {
        {"string F7", "F7 can be attacked at [A-J][1-9]" + count + "F7 cannot be defended" + count},
        {"string A3", "A3 cannot be attacked" + count},
        {"connection A2/D2",
         "A2 and D2 are connected as it stands" + count + "A2 and D2 cannot be disconnected" + count},
        {"connection E1/G2", "E1 and G2 (can be connected at ..|are connected as it stands)" + count +
                                 "E1 and G2 cannot be disconnected" + count},
        {"dragon A2", examined + "A2 can be attacked at B1" + count + "A2 can be defended at B1" + count},
        {"dragon A2 --owl-node-limit 1",
         examined + "A2 cannot be attacked" + uncertain + "A2 can be defended at B1" + uncertain},
        {"semeai A2/A3", examined + "Analyzing semeai between A2 and A3, white moves first\n"
                                    "Semeai defense of A2: result WIN .*\n\n.* black moves first\n.*"},
        {"tactical-semeai F7/E5", examined + "After white at PASS, F7 is dead, E5 is alive .*"
                                             "After black at .*, F7 is dead, E5 is alive .*"},
        {"position", ".*\nanalyzing A2\nstatus=.*status of A2 revised to CRITICAL\n.*"},
        {"position", "\nanalyzing F7\nstatus=dead, escape=0\nF7 can be attacked at F6" + count +
                         "F7 cannot be defended" + count +
                         "status of F7 revised to DEAD\n\nanalyzing A3\n.*status of A3 revised to ALIVE\n.*"},
        {"eye C1", "White eyespace at A1: 1122\n  vital points: B1 \\(attack\\) B1 \\(defense\\)\n"},
        {"combination --color white", "No Combination attack for white\n"},
    };
    for (const auto& [question, answer] : cases) {
        EXPECT_THAT(run("game.sgf --decide-" + question).err, MatchesRegex(answer));
        // The written reading has to be a record that can be loaded again, whatever the question
        // was.
        EXPECT_NE(main_line("out.sgf"), "unreadable") << question;
    }
}

TEST_F(Batch, AnalysesThePositionOnlyForDragonsWithLittleWayOut) {
    // A lone stone can run six ways, which is enough; a black stone on G5 leaves the white one five.
    const struct {
        const char* diagram;
        const char* escape;
        // A pattern for the whole output. The empty one demands that nothing at all is printed, so
        // the dragon with escape 6 must be passed over in silence.
        const char* analysed;
    } cases[] = {
        {R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . . . .
            . . . . . . . . .
            . . O . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "6", ""},
        {R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . X . X . .
            . . . . . . . . .
            . . O . . . . . .
            . . . . . . . . .
            . . . . . . . . .)",
         "5", ".*\nanalyzing C3\nstatus=unknown, escape=5\n.*"},
    };
    for (const auto& [diagram, escape, analysed] : cases) {
        write_position("game.sgf", diagram);
        // The first program confirms that the diagram gives the escape value on which the case
        // rests. Without that the second check would prove nothing, so a mismatch ends the test at
        // once.
        ASSERT_THAT(run_program("--mode gtp", "loadsgf game.sgf\ndragon_data C3\n").out,
                    HasSubstr(std::string("escape_route            ") + escape + "\n"));
        EXPECT_THAT(run("game.sgf --decide-position").err, MatchesRegex(analysed)) << escape;
    }
}

TEST_F(Batch, NamesEveryDefenceAgainstACombination) {
    write_position("game.sgf", R"(
        . . X O . . . . .
        . . X O . . . . .
        . . X O O O O . .
        . X X . . . O . .
        . X O O . . O . .
        . X X X . . O . .
        . . X O O . O . .
        . . X X X X O . .
        . . . . . X O . .)");
    // The wall closes in eight empty points: D6, E6, F6, E5, F5, E4, F4 and F3. Five of them are
    // defences, and the attacking point F3 is one of those. The comparison is exact, so the order
    // of the list counts too.
    EXPECT_EQ(run("game.sgf --decide-combination --color black").err,
              "Combination attack for black at F3, defense at D6, E5, E4, F4, F3\n");
}

TEST_F(Batch, ReadsATacticalRaceAsTheGtpCommandDoes) {
    // The command names each result by the status of the same number; the sentence says how each string
    // fares, so a string that the mover fails to kill is alive.
    const std::vector<std::string> statuses = {"dead",    "alive",     "critical",
                                               "unknown", "unchecked", "can threaten attack"};
    // The order carries the meaning: the place in this list, 0 for dead up to 5 for alive, is the
    // number that is looked up in statuses.
    const std::vector<std::string> fates = {
        "dead", "alive with ko (bad)", "alive with loss", "alive with gain", "alive with ko (good)", "alive"};
    // A fate that is not in the list gives 6, for which the lookups with at() below throw, so an
    // unknown wording cannot pass unnoticed.
    const auto survival = [&fates](const std::string& fate) {
        return static_cast<std::size_t>(std::ranges::find(fates, fate) - fates.begin());
    };
    write_position("game.sgf", VITAL_POINT);
    const std::string answer = run("game.sgf --decide-tactical-semeai F7/E5").err;
    // After white at G7, F7 is alive with ko (good), E5 is dead (183 nodes)
    const auto part = [](const std::string& line, std::string_view before, std::string_view after) {
        const std::size_t start = line.find(before) + before.size();
        return line.substr(start, line.find(after, start) - start);
    };
    std::string replies;
    std::istringstream lines(answer);
    for (std::string line; std::getline(lines, line);) {
        // Other lines of the reading are skipped; a verdict both begins with "After " and ends
        // with its count of nodes.
        if (!line.starts_with("After ") || !line.ends_with(" nodes)")) continue;
        const bool white_first = part(line, "After ", " ") == "white";
        const std::string f7 = part(line, ", F7 is ", ", E5 is ");
        const std::string e5 = part(line, ", E5 is ", " (");
        // F7 is White's string and E5 is Black's, so the mover's own string depends on who plays
        // first.
        const std::size_t mover = survival(white_first ? f7 : e5);
        const std::size_t other = survival(white_first ? e5 : f7);
        // The mover's fate is used as it is, and the other's is counted from the far end. In the
        // sample line above White moves, F7 has place 4 and E5 place 0, so the reply is "=
        // unchecked can threaten attack G7". A GTP answer ends with an empty line, hence the two
        // line breaks.
        replies += "= " + statuses.at(mover) + " " + statuses.at(statuses.size() - 1 - other) + " " +
                   part(line, " at ", ",") + "\n\n";
    }
    // The command takes the mover's string first. The pairs are asked in the order of the
    // sentences, White first and then Black, so the replies line up.
    const std::string input =
        "loadsgf game.sgf\ntactical_analyze_semeai F7 E5\ntactical_analyze_semeai E5 F7\n";
    // The first answer belongs to loadsgf and names the side to move. The seed is the one that run
    // uses, so both programs read alike.
    EXPECT_EQ(run_program("-r 1 --mode gtp", input).out, "= black\n\n" + replies) << answer;
}

TEST_F(Batch, CountsTheNodesOfEachRaceFromOne) {
    // The race is bounded by its count, so the second race is read as fully as if it came first.
    write_position("game.sgf", VITAL_POINT);
    const auto counts = [](const std::string& answer) {
        std::vector<int> nodes;
        std::istringstream lines(answer);
        for (std::string line; std::getline(lines, line);) {
            int count = 0;
            int end = 0;
            // sscanf returns 1 as soon as the number is read, even if " nodes" does not follow,
            // and %n does not add to that result. So end tells whether the word matched: "183
            // nodes" sets it to 9, while "7 moves" leaves it at 0 and is skipped.
            if (std::sscanf(line.c_str(), "%d nodes%n", &count, &end) == 1 && end > 0) nodes.push_back(count);
        }
        return nodes;
    };
    // The owner of the first string named moves first in the first race. White therefore starts
    // race 0 here and race 1 in the reversed question.
    const std::vector<int> both = counts(run("game.sgf --decide-semeai A2/A3").err);
    const std::vector<int> reversed = counts(run("game.sgf --decide-semeai A3/A2").err);
    // The elements are indexed below, so a wrong number of races has to stop the test here.
    ASSERT_EQ(both.size(), 2);
    ASSERT_EQ(reversed.size(), 2);
    // The comparison is crosswise: each race is read once as the first and once as the second of
    // its run. A count carried over from the race before would make the two differ.
    EXPECT_EQ(both[1], reversed[0]);
    EXPECT_EQ(both[0], reversed[1]);
}

TEST_F(Batch, AnswersOrRefusesWithoutAReading) {
    write_position("game.sgf", VITAL_POINT);
    // Even the refusals end with status 0, which run checks. A2 and A3 differ in colour, while A3
    // and E5 are both black and so cannot race. The answers are compared at their start because
    // the data of a dragon go on after the heading.
    const std::pair<std::string, std::string> cases[] = {
        {"dragon-data A2", "Dragon at A2:\n"},
        {"surrounded J9", "location must not be empty!\n"},
        {"string J9", "zorvik: --decide-string called on an empty vertex\n"},
        {"owl J9", "zorvik: --decide-dragon called on an empty vertex\n"},
        {"connection A2/A3", "zorvik: --decide-connection called for strings of different colors\n"},
        {"semeai A3/E5", "zorvik: --decide-semeai called on invalid data\n"},
        {"eye A3", "The eye at A3 is not of a single color.\n"},
    };
    for (const auto& [question, answer] : cases) {
        EXPECT_THAT(run("game.sgf --decide-" + question).err, StartsWith(answer));
        EXPECT_EQ(read_file("out.sgf"), "") << question;
    }
}

TEST_F(Batch, DrawsTheSurroundMapsBeforeItsVerdict) {
    write_position("game.sgf", VITAL_POINT);
    // The enclosing stones, then the hull that they span with its ring, in which F7 now shows red.
    const std::string drawing = "   A B C D E F G H J\n(.*\n){9}   A B C D E F G H J\n";
    const std::string surrounded = run("game.sgf --decide-surrounded F7").err;
    EXPECT_THAT(surrounded, MatchesRegex(drawing + drawing + "the dragon at F7 is SURROUNDED!\n"));
    // The escape sequence switches a terminal to red, and the O after it is the white stone at F7.
    EXPECT_THAT(surrounded, HasSubstr("\x1b[31mO"));
    EXPECT_THAT(run("game.sgf --decide-surrounded A3").err,
                MatchesRegex(drawing + drawing + "the dragon at A3 is not surrounded.\n"));
    EXPECT_EQ(read_file("out.sgf"), "");
}

}  // namespace
}  // namespace zorvik
