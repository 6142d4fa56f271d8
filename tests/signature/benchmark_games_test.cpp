// The engine's play as a whole: a few benchmark games, move by move, with the reading each move took.
//
// Any change of a rule that touches play changes one of these games. When a change is meant to play
// differently, record the games again with scripts/record-signature, and say in the same commit why play
// changed. Setting ZORVIK_RECORD_SIGNATURE when running this test writes the record instead of comparing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program.h"

namespace zorvik {
namespace {

struct benchmark_game {
    int size;
    int seed;
    int moves;

    std::string arguments() const {
        return "--boardsize " + std::to_string(size) + " --seed " + std::to_string(seed) + " --benchmark " +
               std::to_string(moves) + " --statistics";
    }
};

// A 9x9 game played out to its two passes, through fights, the endgame and the filling of dame; and a 19x19
// game up to the fights that its random opening in the centre starts. Under the sanitizers each takes a
// minute or two.
const benchmark_game GAMES[] = {
    {9, 1, 100},
    {19, 2, 24},
};

const char* const RECORD = ZORVIK_SIGNATURE_RECORD;

const std::string HEADER =
    "# Made by scripts/record-signature. Re-record only in a commit that says why play changed.\n"
    "# A game is its command line, then a line per move with the reading that found it (nodes, results\n"
    "# entered, hits, trusted hits), then the result and the totals.\n";

std::vector<std::string> lines_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The count of a line of reading statistics, and whether it opens the statistics of a move.
struct statistics_line {
    std::string count;
    bool opens_move;
};

std::optional<statistics_line> statistics_of(const std::string& line) {
    const std::string_view labels[] = {
        "Nodes:", "Read results entered:", "Read result hits:", "Trusted read result hits:"};
    for (std::string_view label : labels) {
        if (line.starts_with(label)) {
            return statistics_line{line.substr(line.find_first_not_of(' ', label.size())),
                                   label == labels[0]};
        }
    }
    return std::nullopt;
}

/// One line per move: the move and the reading that found it, which is printed before the move. Moves are
/// printed on standard error, passes on standard output.
std::vector<std::string> moves_of(const program_run& run) {
    std::vector<std::string> passes;
    for (const std::string& line : lines_of(run.out)) {
        if (line.ends_with("): Pass")) passes.push_back(line);
    }
    auto next_pass = passes.begin();
    const auto pass = [&] { return next_pass == passes.end() ? std::string("(pass?)") : *next_pass++; };

    const std::string warning = "CPU timing unavailable - returning wall time.";
    const auto with_reading = [](std::string move, const std::string& reading) {
        move.resize(std::max<std::size_t>(move.size(), 16), ' ');
        return move + reading;
    };
    std::vector<std::string> moves;
    std::string reading;
    for (std::string line : lines_of(run.err)) {
        if (line.starts_with(warning)) line.erase(0, warning.size());
        if (const std::optional<statistics_line> statistics = statistics_of(line)) {
            if (statistics->opens_move && !reading.empty()) moves.push_back(with_reading(pass(), reading));
            reading = statistics->opens_move ? statistics->count : reading + " " + statistics->count;
        } else if (!reading.empty() && line.find("): ") != std::string::npos) {
            moves.push_back(with_reading(line, reading));
            reading.clear();
        } else {
            moves.push_back(line);
        }
    }
    if (!reading.empty()) moves.push_back(with_reading(pass(), reading));
    return moves;
}

/// The score and the totals, without the times.
std::vector<std::string> totals_of(const program_run& run) {
    std::vector<std::string> totals;
    for (std::string line : lines_of(run.out)) {
        if (line.ends_with("): Pass") || line.ends_with("seconds/move")) continue;
        if (line.find("moves played in") != std::string::npos) line.erase(line.rfind(" in "));
        if (line.starts_with("Result: ")) {
            const std::size_t end = line.find("   ");
            totals.push_back(line.substr(0, end));
            line.erase(0, end);
        }
        if (const std::size_t start = line.find_first_not_of(' '); start != std::string::npos) {
            totals.push_back(line.substr(start));
        }
    }
    return totals;
}

/// The record of one game: its command line and the lines that it printed.
std::string signature_of(const benchmark_game& game, const program_run& run) {
    std::string text = "\nzorvik " + game.arguments() + "\n";
    for (const std::string& line : moves_of(run)) text += "  " + line + "\n";
    for (const std::string& line : totals_of(run)) text += "  " + line + "\n";
    if (run.status != 0) text += "  exit status " + std::to_string(run.status) + "\n";
    return text;
}

/// Plays every game at once, each a program of its own.
std::vector<std::string> play_games() {
    const ScratchFolder folder;
    std::vector<std::unique_ptr<RunningProgram>> programs;
    for (int k = 0; k < std::ssize(GAMES); ++k) {
        const std::string files =
            " </dev/null >" + std::to_string(k) + ".out 2>" + std::to_string(k) + ".err";
        programs.push_back(std::make_unique<RunningProgram>(GAMES[k].arguments() + files));
    }
    std::vector<std::string> signatures;
    for (int k = 0; k < std::ssize(GAMES); ++k) {
        const program_run run = {programs[k]->wait(), read_file(std::to_string(k) + ".out"),
                                 read_file(std::to_string(k) + ".err")};
        signatures.push_back(signature_of(GAMES[k], run));
    }
    return signatures;
}

/// The recorded games, split where each begins.
std::vector<std::string> recorded_games() {
    std::vector<std::string> games;
    const std::string text = read_file(RECORD);
    for (std::size_t start = text.find("\nzorvik "); start != std::string::npos;) {
        const std::size_t end = text.find("\nzorvik ", start + 1);
        games.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        start = end;
    }
    return games;
}

TEST(Signature, BenchmarkGamesPlayAsRecorded) {
    const std::vector<std::string> played = play_games();
    if (std::getenv("ZORVIK_RECORD_SIGNATURE")) {
        std::ofstream record(RECORD);
        record << HEADER;
        for (const std::string& game : played) record << game;
        ASSERT_TRUE(record.good()) << "cannot write " << RECORD;
        return;
    }

    const std::vector<std::string> recorded = recorded_games();
    ASSERT_EQ(recorded.size(), played.size()) << "the record holds other games: " << RECORD;
    for (std::size_t k = 0; k < played.size(); ++k) {
        EXPECT_EQ(played[k], recorded[k])
            << "The engine plays differently. If that is meant, run scripts/record-signature and say in the "
               "commit why play changed.";
    }
}

}  // namespace
}  // namespace zorvik
