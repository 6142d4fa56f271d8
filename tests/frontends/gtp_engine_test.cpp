// The commands that read, analyse, play and count. Whether the engine's judgements are right is tested where
// they are made; here the question is whether they are asked for and reported properly.

#include <climits>
#include <functional>

#include "engine/board/game.h"
#include "engine/board/hash.h"
#include "engine/board/scoped_value.h"
#include "engine/movegen/genmove.h"
#include "engine/reading/tactics.h"
#include "frontends/gtp/time_control.h"
#include "frontends/gtp/vertices.h"
#include "tests/frontends/gtp_session.h"

namespace zorvik {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

TEST_F(Gtp, ReportsTacticalReading) {
    // The picture lies in the lower left corner of the 9x9 board. White's C3 is held on three
    // sides, and D3 is its last liberty.
    set_up_board(R"(. . . . . . .
                    . . X . X . X
                    . X O . . . .
                    . . X . . . .
                    . . . . . . O)",
                 9);
    // The refusals show what each command demands: an empty point for the move, stones where a
    // string or dragon is named, and matching colours where two are compared. White's D3 on trial
    // gives C3 the liberties D4, E3 and D2, hence the 3. It must be popped before play is allowed.
    expect_exchanges({
        {"attack C3", "= 1 D3"},
        {"attack E4", "= 0"},
        {"does_attack C4 C3", "? move vertex must be empty"},
        {"does_attack D3 A1", "? string vertex must not be empty"},
        {"attack_either C3 C4", "? vertices must have same color"},
        {"connect C3 A1", "? vertex must not be empty"},
        {"ladder_attack C3", "? string must have exactly 2 liberties"},
        {"break_in C3 A1 B1 x", "? invalid coordinate"},
        {"move_reasons C3", "? vertex must not be occupied"},
        {"owl_connection_defends D3 C4 C3", "? dragon vertices must have the same color"},
        {"analyze_semeai_after_move b B3 C3 C4", "? move vertex is not empty"},
        {"trymove w D3"},
        {"countlib C3", "= 3"},
        {"popgo"},
        {"play w E3"},
        {"does_defend D3 C3", "= 1"},
        {"does_attack D3 C3", "= 1"},
        {"disconnect C3 E3", "= 1 D3"},
    });

    std::string whole_board;  // A goal has no more points than the board; what follows them is not read.
    for (int k = 0; k < MAX_POINTS; k++) whole_board += " A1";
    // The x comes after MAX_POINTS vertices and is not reached, whereas break_in above refuses the
    // same x within its goal. Naming A1 over and over must give the same reply as naming it once.
    EXPECT_EQ(ask("block_off C3" + whole_board + " x"), ask("block_off C3 A1"));
}

TEST_F(Gtp, OrdersTheReadingByAnyTunedScores) {
    // These are the 67 scores the engine starts with. They are sent back at the end, both to prove
    // that and because the tuning would otherwise last. If the built-in scores change, this list
    // has to follow.
    const std::string defaults =
        "-5 -4 0 3 5 50  0 0 2 3 5  0 6 9 13 18 24  0 2 4 6 7 8  0 3 6 8 10 12  0 1 2 3 4 "
        "10 -4 2 3 4  -5 2 3 7 10 19  -4 4 10 15 20 25  0 10 13 18 21 24  0 0 2 4 4  5 1 -15 -20 8";
    set_up_board(R"(. . . . . .
                    . . . . . .
                    . X X . . .
                    X O O . . .
                    . X X . . .)",
                 9);
    // Measures the cost of one reading in nodes. The cache is cleared first, since a stored result
    // would make the second reading cheaper than the first. The defence itself must be D2 whatever
    // the scores are.
    const auto effort = [] {
        expect_exchanges({{"clear_cache"}, {"reset_reading_node_counter"}, {"defend C2", "= 1 D2"}});
        return ask("get_reading_node_counter");
    };
    const std::string as_shipped = effort();
    // The largest and the smallest int, so that the reading has to cope with scores at both ends
    // of the range.
    for (const char* extreme : {"2147483647 ", "-2147483648 "}) {
        std::string all;
        for (int k = 0; k < MOVE_ORDERING_PARAMETERS; k++) all += extreme;
        expect_exchanges({{"tune_move_ordering " + all}});
        EXPECT_NE(effort(), as_shipped) << extreme;  // Any order finds the one defence, at its own cost.
    }
    expect_exchanges({{"tune_move_ordering " + defaults + " 99"}});  // What follows the last is not read.
    EXPECT_EQ(effort(), as_shipped);
}

TEST_F(Gtp, ReportsLifeAndDeath) {
    // Black has two separate eyes, at B6 and F6. White has the three points B1, C1 and D1 in a
    // row, so whoever plays C1 first decides whether there are two eyes or one.
    set_up_board(R"(X X X X X X X
                    X . X X X . X
                    X X X X X X X
                    X X X X X X X
                    X X X X X X X
                    O O O O O X X
                    O . . . O X X)");
    // eval_eye gives the fewest and the most eyes, then the points to attack and to defend if
    // these differ: B1 yields 1, 2 and C1 twice. A point outside any eye yields -1. White cannot
    // play B6, where the stone would have no liberty and capture nothing, so the last two commands
    // refuse it.
    expect_exchanges({
        {"eval_eye B1", "= 1 2 C1 C1"},
        {"eval_eye A7", "= -1"},
        {"eval_eye F6", "= 1 1"},
        {"owl_attack A1", "= 1 C1"},
        {"owl_defend A1", "= 1 C1"},
        {"owl_does_defend B1 A1", "= 0"},
        {"dragon_status", "= A7: alive\nA2: critical C1 C1"},
        {"dragon_stones white", "= A2 B2 C2 D2 E2 A1 E1 "},
        {"worm_stones E1", "= A2 B2 C2 D2 E2 A1 E1 "},
        {"worm_stones B1", "? worm_stones called on an empty vertex"},
        {"same_dragon A1 E1", "= 1"},
        {"unconditional_status A7", "= alive"},
        {"unconditional_status A1", "= undecided"},
        {"worm_cutstone A1", "=  0"},
        {"worm_data E1", StartsWith("= E1:\norigin               A2\ncolor                white\n")},
        {"dragon_data A1", AllOf(StartsWith("= A1:\ncolor "), HasSubstr("critical"))},
        {"dragon_data B1", "= B1 empty"},
        {"eye_data w C1",
         HasSubstr("esize                3\nmsize                0\nvalue                1122\n")},
        {"eye_data b pass",
         StartsWith("= origin               PASS\ncolor                empty\nesize                0\n")},
        {"analyze_semeai A1 E1", "? vertices must have different colors"},
        {"report_uncertainty onward"},  // Only the first two letters count.
        {"report_uncertainty off"},
        {"analyze_semeai_after_move w B6 A1 A7", "? illegal move"},
        {"aa_confirm_safety w B6", "? illegal move"},
    });
    {
        // The block confines the changed rule to these two exchanges, and the clean-board checks
        // after it run under the usual one.
        const ScopedValue suicide(allow_suicide, true);  // Reading cannot play B6 all the same.
        expect_exchanges({
            {"analyze_semeai_after_move w B6 A1 A7", "? illegal move"},
            {"aa_confirm_safety w B6", "? illegal move"},
        });
    }
    // With no stones on the board these commands have nothing to report, but they still owe a
    // reply.
    expect_exchanges({
        {"clear_board"},
        {"dragon_status"},
        {"dragon_data"},
        {"worm_stones black"},
        {"dragon_stones black"},
    });
}

TEST_F(Gtp, ReportsCombinations) {
    // Neither pair of white stones can be captured, but the atari at a forces b, and then c is a double
    // atari.
    set_up_board(R"(. . X O . . . . .
                    . . X O . . . . .
                    . . X O O O O . .
                    . X X . . . O . .
                    . X O O c . O . .
                    . X X X b . O . .
                    . . X O O a O . .
                    . . X X X X O . .
                    . . . . . X O . .)");
    // Black starts at a, F3, which puts D3 and E3 in atari. White runs to b, E4, and Black's c,
    // E5, then leaves that string with F4 alone and the other pair with D6 alone. White can save
    // one of them. marked() takes the points from the letters, so the replies follow the picture
    // if it is moved.
    expect_exchanges({
        {"combination_attack b", "= " + gtp_vertex(marked('a'))},
        {"combination_attack w", "= PASS"},
        {"combination_defend b", HasSubstr(gtp_vertex(marked('a')))},
        {"combination_defend w", "= PASS"},
    });
}

TEST_F(Gtp, WeighsASafetyWithTheWholeAnalysisEvenWhenMirroring) {
    // When Black has played at a, White's mirror move is G1; White at D3 lets Black in by a combination.
    set_up_board(R"(. . . . . . . . . . . . a O . . . . .
                    . . . . . . . . . . . . X O O O O . .
                    . . . . . . . . . . . . X . X . O . .
                    . . . . . . . . . . . . X . . O O O .
                    . . . . . . . . . . . . X . . X X O .
                    . . . . . . . . . . . . X . . . O O .
                    . . . . . . . . . . . . X X X X O . .
                    . . . . . . . . . . . . . . . X O . .
                    . . . . . . . . . . . . . . . X O . .
                    . . . . . . . . . . . . . . . . . . .
                    . . X O . . . . . . . . . . . . . . .
                    . . X O . . . . . . . . . . . . . . .
                    . . X O O O O . . . . . . . . . . . .
                    . X X . . . O . . . . . . . . . . . .
                    . X O O . . O . . . . . . . . . . . .
                    . X X X . . O . . . . . . . . . . . .
                    . . X . O . O . . . . . . . . . . . .
                    . . X X X X O . . . . . . . . . . . .
                    . . . . . X . . . . . . . . . . . . .)",
                 19);
    // With this set, genmove answers with the mirror move, but the check of D3 must still look at
    // the whole position.
    const ScopedValue mirror(play_mirror_go, true);
    // The letter a is N19, column 13 and row 19. Mirrored through the centre that is column 20 -
    // 13 = 7 and row 20 - 19 = 1, which is G1.
    expect_exchanges({
        {"play b " + gtp_vertex(marked('a'))},
        {"aa_confirm_safety w D3", "= 0 D6"},
        {"genmove w", "= G1"},
    });
}

TEST_F(Gtp, AuditsAnEyeShapeOnceForEachOfItsPoints) {
    // Counts the trial moves of one audit. A warm cache would save some of them, so it is cleared
    // each time.
    const auto effort = [](const std::string& shape) {
        expect_exchanges({{"clear_cache"}, {"reset_trymove_counter"}, {"test_eyeshape " + shape}});
        return ask("get_trymove_counter");
    };
    // Both lists name the same three points, so equal counts show that the repeated E1 and D1 cost
    // nothing and change nothing.
    EXPECT_EQ(effort("D1 E1 E1 F1 D1"), effort("D1 E1 F1"));

    // Every filling of 31 points would never be done; saying that all of them passed would be a lie.
    expect_exchanges({{"clear_board"}, {"play b J9"}});
    // Even with two choices for each point, 31 points make 2^31 fillings, one more than the
    // largest 32-bit int. The stone at J9 must outlast the refusal.
    std::string too_large;
    for (const Point pos : board_points().first(31)) too_large += " " + gtp_vertex(pos);
    expect_exchanges({{"test_eyeshape" + too_large, "? failed to analyze"}, {"list_stones b", "= J9"}});
}

TEST_F(Gtp, CountsAFinishedGame) {
    EXPECT_EQ(ask("estimate_score"), "= W+0.0 (upper bound: 0.0, lower: 0.0)") << "An even game is White's.";
    // White has 18 points on the right, counting the one under the dead stone at G2, and one
    // prisoner for that stone. Black has 12 on the left, so White leads by 18 + 1 - 12 = 7.
    set_up_board(R"(. . X O . . .
                    . . X O . . .
                    . . X O . . .
                    X X X O O O O
                    . . X O . . .
                    . . X O . . X
                    . . X O . . .)");
    // The second final_score must come from the stored count, as no trial move is made for it. A
    // komi of -7 cancels White's lead and the result is a plain 0; half a point more gives Black
    // the game. The dead stone stays on the board, and the seed stays as it was.
    expect_exchanges({
        {"final_score", "= W+7.0"},
        {"reset_trymove_counter"},
        {"final_score", "= W+7.0"},
        {"get_trymove_counter", "= 0"},  // The game was not played out again.
        {"final_status G2", "= dead"},
        {"final_status_list dead", "= G2"},
        {"final_status_list black_territory", "= A7 B7 A6 B6 A5 B5 A3 B3 A2 B2 A1 B1"},
        {"final_status_list alive", "= C7 C6 C5 A4 B4 C4 C3 C2 C1\nD7 D6 D5 D4 E4 F4 G4 D3 D2 D1"},
        {"final_status_list dame"},
        {"komi -7"},
        {"final_score -1", "= 0"},
        {"komi -7.5"},
        {"final_score -1", "= B+0.5"},
        {"estimate_score", MatchesRegex(R"(= [BW]\+[0-9.]+ \(upper bound: [-0-9.]+, lower: [-0-9.]+\))")},
        {"color G2", "= black"},
        {"get_random_seed", "= 1"},
    });
}

// A stored count may be used again only while everything it rests on is the same. Each change
// below touches one such thing and must cause a fresh count.
TEST_F(Gtp, CountsAgainWhenAnythingThatDecidesTheCountChanges) {
    set_up_board(R"(. . X O . . .
                    . . X O . . .
                    X X X O O O O
                    . . X O . . .
                    . . X O . . X)");
    // Tells a fresh count from a stored one by its trial moves: a stored result needs none, so the
    // counter stays at 0.
    const auto counts_again = [] {
        ask("reset_trymove_counter");
        ask("final_score");
        return ask("get_trymove_counter") != "= 0";
    };
    // Set to its own present value, which changes nothing now but lets the old rules return after
    // the test has flipped them.
    const ScopedValue rules(chinese_rules, chinese_rules);
    // Some changes go through commands and others straight to the engine's variables, where no
    // command sets just that one thing here. The changes add up from one entry to the next. For
    // the seed, the count with 5 takes the place of the stored one, so the plain count after it
    // has to be made anew.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"seed", [] { ask("final_score 5"); }},     {"komi", [] { ask("komi 3.5"); }},
        {"turn", [] { ask("play b pass"); }},       {"ko", [] { set_ko_point(at("A1")); }},
        {"prisoners", [] { captured_by_white++; }}, {"rules", [] { chinese_rules = !chinese_rules; }},
        {"level", [] { ask("level 9"); }},
    };
    // Fills the store. Its result is ignored, because nothing is known yet about what was counted
    // before.
    counts_again();
    for (const auto& [name, change] : changes) {
        // Counting twice without a change comes first. It makes sure that the fresh count after
        // the change is due to that change alone.
        EXPECT_FALSE(counts_again()) << name;
        change();
        EXPECT_TRUE(counts_again()) << name;
    }
    // The ko point was set directly on the board, so it is taken off again by hand.
    set_ko_point(NO_MOVE);
}

TEST_F(Gtp, GeneratesAndExplainsMoves) {
    // White's C3 and C4 share D4 as their last liberty, so Black can capture both there.
    set_up_board(R"(. . X . .
                    . X O . O
                    . X O X .
                    . . X . .
                    . . . . .)",
                 9);
    // Drops the "= " in front, leaving the bare vertex for the expected replies below.
    const std::string move = ask("reg_genmove b").substr(2);
    // reg_genmove and gg_genmove suggest without playing, so the point is still empty after them.
    // genmove plays the move, and with the seed set to 0 it must pick the same one. C3 is
    // occupied, which leaves D4 as the one choice for restricted_genmove.
    expect_exchanges({
        {"gg_genmove b 0", "= " + move},
        {"color " + move, "= empty"},
        {"top_moves", StartsWith("= " + move + " ")},
        {"all_move_values", HasSubstr(move)},
        {"move_reasons D4", HasSubstr("D4")},
        {"restricted_genmove b D4 C3", "= D4"},
        {"move_influence b pass black_influence", "? invalid move"},
        {"move_influence b D4 influence_regions", MatchesRegex("= (([ -][0-4] ){9}\n){8}([ -][0-4] ){9}")},
        {"get_random_seed", "= 1"},
        {"set_random_seed 0"},
        {"genmove b", "= " + move},
        {"last_move", "= black " + move},
    });
    // The name of the influence data is matched by its beginning, so the extra letters behind it
    // make no difference.
    EXPECT_EQ(ask("initial_influence w territory_value_extra"), ask("initial_influence w territory_value"));
}

TEST_F(Gtp, ShowsTheInfluenceOfAMoveAsTheLastMoveGenerationValuedIt) {
    // D3 is pinned so that the moves asked about below, E5 and C4, are not the one that was
    // chosen.
    expect_exchanges({{"play b C3"}, {"play w D4"}, {"reg_genmove b", "= D3"}});
    // Kept for comparison: asking for the influence of another move must not replace the list of
    // the last generation.
    const std::string top_moves = ask("top_moves");
    // Nine rows of nine numbers with two decimals. Each number is followed by a space, and there
    // is no newline after the last row.
    const auto map = MatchesRegex("= (( *-?[0-9]+\\.[0-9]{2} ){9}\n){8}( *-?[0-9]+\\.[0-9]{2} ){9}");
    expect_exchanges({
        {"move_influence b E5 territory_value", map},
        {"followup_influence b C4 white_strength", map},
        {"top_moves", top_moves},
        {"move_influence b C3 territory_value", "? invalid move"},
        {"followup_influence b pass territory_value", "? invalid move"},
        {"move_influence w E5 territory_value", map},  // Black's reasons are no use to White.
        {"play b E5"},
        {"move_influence w E6 territory_value", map},  // nor to another position
    });
}

TEST_F(Gtp, SuggestsMovesUnderTheirOwnSeedAndWithinTheSearchArea) {
    // On the empty board the random terms decide between equal moves.
    const std::string under_seed_0 = ask("gg_genmove b 0");
    // If both seeds gave the same move, the comparison below could not tell whether reg_genmove
    // uses seed 0 or the game's own seed 1.
    ASSERT_NE(ask("gg_genmove b 1"), under_seed_0);
    // reg_genmove must answer as under seed 0 although the game's seed is 1, and must leave that
    // seed alone. Once the search is limited to A1 and B2 it passes. The mask is then reset so
    // that the limit does not stay.
    expect_exchanges({
        {"get_random_seed", "= 1"},
        {"reg_genmove b", under_seed_0},
        {"get_random_seed", "= 1"},
        {"set_search_limit A1"},
        {"set_search_limit B2"},
        {"limit_search 1"},
        {"reg_genmove b", "= PASS"},
        {"reset_search_mask"},
    });
}

TEST_F(Gtp, FitsTheLevelToTheClock) {
    // Each report is the text behind "time_left b": the seconds left, then the stones still to
    // play in the period, where 0 stands for main time.
    struct clock_case {
        const char* settings;
        std::vector<const char*> reports;
        int offset;
    };
    // In the fifth case the last move took 5 seconds and ten are left. 55 covers 5 * 10 = 50 but
    // not 5 * 13 = 65, hence -1. In the last case one move took 2147483646 seconds, so a product
    // with the moves to go would not fit in 32 bits, and the answer must still be -5.
    const clock_case cases[] = {
        {"0 1 0", {"300 0", "100 0"}, 0},      // No time limit.
        {"600 0 0", {}, 0},                    // No reports yet: the last game's are forgotten.
        {"600 0 0", {"300 0", "100 0"}, -5},   // Far too slow.
        {"600 0 0", {"600 0", "600 0"}, 2},    // Time to spare.
        {"0 300 25", {"60 11", "55 10"}, -1},  // Just enough for the period, but no reserve.
        {"0 300 25", {"60 11", "300 25"}, 0},  // A new period tells nothing.
        {"2147483647 0 0", {"2147483647 0", "1 0"}, -5},
    };
    for (const auto& [settings, reports, offset] : cases) {
        // Setting the level puts the offset back to 0, so no case builds on the one before. The
        // last line needs no newline to be read.
        gtp_output(std::string("clear_board\nlevel 7\ntime_settings ") + settings);
        for (const char* report : reports) ask(std::string("time_left b ") + report);
        gtp_adjust_level(BLACK);
        EXPECT_EQ(gtp_level_offset, offset) << settings;
    }
    // The last case left -5. Another -5 would make -10, but level 7 can go down by no more than 7,
    // to level 0.
    gtp_adjust_level(BLACK);
    EXPECT_EQ(gtp_level_offset, -7) << "The offset builds up, but only as far as the lowest level.";

    // The offset applies while the move is generated, and the level that was asked for is in place
    // again afterwards.
    ask("genmove b");
    EXPECT_EQ(level, 7);
    ask("level 5");
    EXPECT_EQ(gtp_level_offset, 0);

    // A move of 200 seconds with 100 left would lower the level sharply, as in the second slow
    // case above, so an offset of 0 shows that loading dropped both reports.
    write_file("game.sgf", "(;SZ[9];B[ee])");
    gtp_output("time_settings 600 0 0\ntime_left b 300 0\ntime_left b 100 0\nloadsgf game.sgf\n");
    gtp_adjust_level(BLACK);
    EXPECT_EQ(gtp_level_offset, 0) << "A record forgets the clock reports of the game before.";
}

/// The offset that the clock sets for Black's next move at level 7, after the two reports of his time.
int clock_offset(const std::string& settings, const std::string& before, const std::string& now,
                 int passes = 0) {
    // clear_board and level remove the moves and the offset of an earlier call, so calls can
    // follow one another in any order.
    gtp_output("clear_board\nlevel 7\ntime_settings " + settings + "\n");
    // Black passes first, so an even number leaves Black to move. The passes come before the
    // reports because moves already played lower the number still to go.
    for (int k = 0; k < passes; k++) ask(k % 2 ? "play w pass" : "play b pass");
    gtp_output("time_left b " + before + "\ntime_left b " + now + "\n");
    gtp_adjust_level(BLACK);
    return gtp_level_offset;
}

TEST_F(Gtp, LowersTheLevelOnceForEachDegreeOfShortage) {
    // Each move of the period took 6 seconds; ten are left to play. Every limit is the first time left
    // that no longer falls short of it: 78 = 6 (10 + 3), 60 = 6 * 10, 40 = 2/3, 30 = 1/2 and 20 = 1/3 of
    // that. Time to spare is over 96 = 6 (10 + 6), and plenty of it over twice as much.
    const struct {
        int time_left;
        int offset;
    } cases[] = {
        {193, 2}, {192, 1}, {97, 1},  {96, 0},  {78, 0},  {77, -1}, {60, -1},
        {59, -2}, {40, -2}, {39, -3}, {30, -3}, {29, -4}, {20, -4}, {19, -5},
    };
    for (const auto& [time_left, offset] : cases) {
        // The earlier report has 6 seconds and one stone more, which fixes the length of the move.
        // For 193 the reports are 199 with 11 stones and 193 with 10, and 193 is just over 2 * 96.
        const std::string left = std::to_string(time_left);
        EXPECT_EQ(clock_offset("0 300 25", std::to_string(time_left + 6) + " 11", left + " 10"), offset)
            << time_left << " seconds left";
    }
}

TEST_F(Gtp, WorksOutTheTimeOfTheLastMoveAndTheMovesToGo) {
    // A 9x9 game is taken for 27 moves of each player, 10 at the least, less those played already. Time
    // to spare is more than a second a move over six moves more.
    const struct {
        const char* idea;
        const char* settings;
        const char* before;
        const char* now;
        int passes;
        int offset;
    } cases[] = {
        {"27 moves to go", "600 0 0", "35 0", "34 0", 0, 1},
        {"not more than 27", "600 0 0", "34 0", "33 0", 0, 0},
        {"22 moves to go after ten", "600 0 0", "29 0", "28 0", 10, 0},
        {"10 moves to go at the least", "600 0 0", "18 0", "17 0", 40, 1},
        {"not more than 10", "600 0 0", "17 0", "16 0", 40, 0},
        {"no time taken counts as a second", "600 0 0", "33 0", "33 0", 0, 0},
        {"the clock went back", "600 0 0", "100 0", "200 0", 0, 0},
        {"the period follows the main time", "600 300 25", "100 0", "90 0", 0, 1},
        {"the period began with this move", "600 300 25", "10 0", "295 25", 0, -2},
        {"main time ran out with the last move", "600 300 25", "0 0", "280 25", 0, -3},
        {"a time left below zero before", "600 300 25", "-5 0", "290 25", 0, 0},
        {"two stones played since", "600 300 25", "60 12", "50 10", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clock_offset(c.settings, c.before, c.now, c.passes), c.offset) << c.idea;

    // The first call leaves the level at 7 and prints nothing. The second prints one line, with
    // the new level 7 - 2 = 5, the 15 seconds of the last move, and the 295 seconds and 25 stones
    // left.
    testing::internal::CaptureStderr();
    clock_offset("600 0 0", "34 0", "33 0");
    clock_offset("600 300 25", "10 0", "295 25");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "New level 5 (0 black 15 295 25)\n");

    // No time was taken, which counts as a second, and 600 is far more than twice 33, hence 2. A
    // second adjustment would make 4 but stops at 3, which is level 10.
    clock_offset("600 0 0", "600 0", "600 0");
    EXPECT_EQ(gtp_level_offset, 2);
    gtp_adjust_level(BLACK);
    EXPECT_EQ(gtp_level_offset, 3) << "The offset builds up, but only as far as the highest level.";
}

}  // namespace
}  // namespace zorvik
