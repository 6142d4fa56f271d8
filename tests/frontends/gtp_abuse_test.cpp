// Whatever a controller sends, it gets one whole reply, and a refusal leaves the game as it was.

#include <random>

#include "frontends/gtp/vertices.h"
#include "tests/frontends/gtp_session.h"

namespace zorvik {
namespace {

using testing::MatchesRegex;

// Joins copies end to end; a count of zero or less gives an empty string. Any separator has to be
// part of the text: repeated("A1 ", 1000) makes 3000 characters and ends with a space.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int k = 0; k < times; k++) all += text;
    return all;
}

/// Missing, wrong and huge arguments, and sound ones that may not suit the position.
std::vector<std::string> argument_lists() {
    return {"",
            "A1",
            "A1 A1",
            "A1 B2",
            "C3 A1 B2",
            "b",
            "w A1",
            "b pass",
            "w C3 A1 B2",
            "pass pass",
            "Z9",
            "A0",
            "b I1",
            "purple",
            "-1",
            "0",
            "nan",
            "1e99",
            "%s%n",
            "\xff\x01",
            "2147483647",
            "-2147483648",
            "b 2147483647 -2147483648",
            "A99999999999999999999",
            repeated("2147483647 ", 100),
            repeated("A1 ", 1000),
            repeated("x", 10000)};
}

// stackp is added so that a trial move left standing, or taken back, counts as a change too.
std::string game_state() {
    return gtp_output("showboard\nmove_history\nget_komi\n") + std::to_string(stackp);
}

TEST_F(Gtp, AnswersEveryCommandWithAnyArguments) {
    const std::string middle_game = "boardsize 4\nplay b B2\nplay w C2\nplay b A1\nplay w B3\nplay b A3\n";
    // The eight handicap stones leave C3 as the one empty point of the 3x3 board. The last
    // position keeps three trial moves on the stack, one of them a pass.
    const std::string positions[] = {
        "boardsize 3\n",
        "boardsize 1\n",
        "boardsize 3\nset_free_handicap A1 A2 A3 B1 B2 B3 C1 C2\n",
        middle_game,
        middle_game + "trymove w B1\ntrymove b pass\ntryko w A2\n",
    };

    for (const std::string& position : positions) {
        for (const gtp_command& command : gtp_commands()) {
            if (command.name == "tune_move_ordering") continue;  // There is no way back from it.
            // Empty for each new command, so the first comparison differs and sets the position
            // up. Later ones do so only after a command has changed the game.
            std::string before;
            for (const std::string& arguments : argument_lists()) {
                if (before != game_state()) {
                    start_afresh();
                    gtp_output("level 0\n" + position);
                    before = game_state();
                }
                const std::string line = std::string(command.name) + " " + arguments;
                SCOPED_TRACE(position + line.substr(0, 80));
                const std::string reply = ask(line);
                ASSERT_TRUE(reply.starts_with("= ") || reply.starts_with("? ")) << reply;
                // A blank line ends a GTP reply, so a controller would take whatever follows one
                // for another reply.
                ASSERT_EQ(reply.find("\n\n"), std::string::npos) << reply;
                // A list of handicap stones that breaks off leaves the first ones on the board.
                if (reply.starts_with('=') || command.name == "set_free_handicap") continue;
                ASSERT_EQ(game_state(), before);
            }
        }
    }
}

/// Every command with arguments of every kind, on small boards with and without moves on trial.
TEST_F(Gtp, SurvivesRandomCommands) {
    std::mt19937 generator(1);
    const auto pick = [&](const auto& choices) { return choices[generator() % std::size(choices)]; };
    const auto argument = [&](char kind) -> std::string {
        constexpr const char* NUMBERS[] = {"0", "1", "2", "-1", "5", "99999999999"};
        constexpr const char* WORDS[] = {"pass", "dead", "on", "territory_value", "X.!%..", "Z9"};
        if (kind == 'v') return gtp_vertex(pick(board_points()));
        if (kind == 'c') return generator() % 2 ? "b" : "w";
        return kind == 'n' ? pick(NUMBERS) : pick(WORDS);
    };
    constexpr std::string_view FORMS[] = {"",   "v",  "v",    "vv",  "vv", "vvv", "c",
                                          "cv", "cv", "cvvv", "cvw", "cw", "n",   "w"};

    for (int game = 0; game < 60; game++) {
        start_afresh();
        ask("level 1");
        const int size = 1 + game % 6;
        // The second argument comes to 0 for size 1, 10 for size 4 and 24 for size 6.
        play_random_game(size, size * size * 2 / 3, generator);
        for (int count = 0; count < 150; count++) {
            // Nothing is reset within a game, so trial moves and settings pile up.
            // tune_move_ordering may be picked here, since no form gives more than four arguments
            // and it wants 67.
            std::string line(pick(gtp_commands()).name);
            for (const char kind : pick(FORMS)) line += " " + argument(kind);
            ASSERT_THAT(ask(line), MatchesRegex("[=?] .*")) << line;
        }
    }
}

}  // namespace
}  // namespace zorvik
