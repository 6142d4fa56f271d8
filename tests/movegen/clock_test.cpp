#include "engine/movegen/clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/board/scoped_value.h"
#include "engine/reading/depths.h"
#include "port/streams.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

using testing::HasSubstr;
using testing::Not;

double now = 0;

class Clock : public testing::Test {
protected:
    void start(int main_time, int byoyomi_time = 0, int byoyomi_stones = 0) {
        new_board(19);
        clock_settings(main_time, byoyomi_time, byoyomi_stones);
        clock_enable();
        clock_enable_autolevel();
        level_ = 10;
        play(BLACK, 0);
    }

    /// Chooses the level, thinks, and pushes the button. Returns what the clock said.
    std::string play(Color color, double seconds) {
        testing::internal::CaptureStderr();
        level_ = clock_adapt_level(level_, color);
        now += seconds;
        clock_push_button(color);
        return testing::internal::GetCapturedStderr();
    }

    void play_rounds(int rounds, double white_seconds, double black_seconds) {
        for (int round = 0; round < rounds; ++round) {
            play(WHITE, white_seconds);
            play(BLACK, black_seconds);
        }
    }

    /// White has played five moves and Black as many: the level is adapted from now on. Returns what the
    /// clock says as White chooses the level of his sixth.
    std::string sixth_white_move(double white_seconds, double black_seconds) {
        play_rounds(4, 1, 1);
        play(WHITE, white_seconds - 4);
        opponent_plays(black_seconds - 4);
        return play(WHITE, 0);
    }

    /// Black's moves come from elsewhere: his clock runs, but no level is chosen for him.
    static void opponent_plays(double seconds) {
        now += seconds;
        testing::internal::CaptureStderr();
        clock_push_button(BLACK);
        testing::internal::GetCapturedStderr();
    }

    void TearDown() override { clock_settings(-1, -1, -1); }

    int level_ = 10;

private:
    ScopedValue<double (*)()> time_source_{clock_time_source, [] { return now; }};
};

TEST_F(Clock, ChargesEachPlayerForItsOwnMoves) {
    start(600);
    EXPECT_EQ(play(WHITE, 75.5), "clock: White   8min 44.50sec \n");
    EXPECT_EQ(play(WHITE, 10), "clock: double push.\n");
    EXPECT_EQ(clock_time_left(WHITE), 524.5);
    EXPECT_EQ(clock_time_left(BLACK), 590);
    EXPECT_EQ(play(BLACK, 600), "clock: Black TIME OUT! \n");
}

TEST_F(Clock, RenewsAByoyomiPeriodThatWasPlayedInTime) {
    start(600, 300, 2);
    play_rounds(1, 590, 1);
    EXPECT_EQ(play(WHITE, 20), "clock: White byoyomi  4min 40.00sec for 2 stones.\n\n");
    play(BLACK, 1);
    play_rounds(1, 100, 1);
    EXPECT_EQ(play(WHITE, 100), "clock: White byoyomi  5min 0.00sec for 2 stones.\n\n");
    play(BLACK, 1);
    play_rounds(2, 160, 1);
    EXPECT_TRUE(clock_time_out(WHITE));
    EXPECT_FALSE(clock_in_byoyomi(BLACK));
}

TEST_F(Clock, LowersTheLevelOfASlowPlayerAndRaisesItAgain) {
    start(3600);
    play_rounds(5, 60, 60);
    EXPECT_EQ(level_, 10);
    play_rounds(15, 60, 60);
    EXPECT_EQ(level_, 4);
    play_rounds(20, 1, 1);
    EXPECT_EQ(level_, 10);
}

TEST_F(Clock, HurriesWhenTheTimeIsNearlyUp) {
    start(300);
    play_rounds(5, 20, 20);
    EXPECT_THAT(play(WHITE, 191), HasSubstr("deltamax: 40sec, delta=0sec => equal\n"));
    play(BLACK, 1);
    EXPECT_THAT(play(WHITE, 1), HasSubstr("*** hurry limit reached:\n"));
    EXPECT_EQ(level_, 1);
}

TEST_F(Clock, HurriesOrKeepsAheadAsTheTimeLeftRunsShort) {
    // A player hurries with less than 2% of the main time left, but at least 10 seconds, and tries to keep
    // ahead of the opponent with less than 20%, but at least 300 seconds. He is behind or ahead once the
    // difference is more than 10% of the time that both have left, but at least 10 seconds.
    const struct {
        int main_time;
        double white_seconds;
        double black_seconds;
        const char* verdict;
    } cases[] = {
        {3600, 3528, 100, "=> behind\n"},
        {3600, 3529, 100, "*** hurry limit reached:\n"},
        {300, 290, 290, "=> equal\n"},
        {300, 291, 290, "*** hurry limit reached:\n"},
        {3600, 2880, 2880, "level 10.0 at move 0\n"},
        {3600, 2881, 2881, "=> equal\n"},
        {1000, 700, 700, "level 10.0 at move 0\n"},
        {1000, 701, 701, "=> equal\n"},
        {1000, 820, 780, "deltamax: 40sec, delta=-40sec => equal\n"},
        {1000, 820, 779, "deltamax: 40.1sec, delta=-41sec => behind\n"},
        {1000, 780, 820, "deltamax: 40sec, delta=40sec => equal\n"},
        {1000, 779, 820, "deltamax: 40.1sec, delta=41sec => ahead\n"},
        {1000, 960, 970, "deltamax: 10sec, delta=10sec => equal\n"},
        {1000, 959, 970, "deltamax: 10sec, delta=11sec => ahead\n"},
    };
    for (const auto& c : cases) {
        start(c.main_time);
        const std::string said = sixth_white_move(c.white_seconds, c.black_seconds);
        EXPECT_THAT(said, HasSubstr(c.verdict)) << c.main_time << " " << c.white_seconds;
        if (!std::string_view(c.verdict).starts_with("level")) continue;
        EXPECT_THAT(said, Not(HasSubstr("safe limit"))) << c.main_time << " " << c.white_seconds;
    }

    // Falling behind does not take the level under the lowest allowed.
    const ScopedValue<int> lowest{min_level, 10};
    start(1000);
    EXPECT_THAT(sixth_white_move(820, 779), HasSubstr("behind\nlevel 10.0 at move 0\n"));
}

TEST_F(Clock, KeepsToAContractUntilTheMiddleOfTheGame) {
    // Until move 180 the time left, less a quarter of the main time, is shared among the moves up to
    // there. The level goes up when the next move is likely to take less than its share, and down when
    // it is likely to take more, unless it is 5 or lower. Until five moves of a player are known the
    // prediction is 0, give or take 3 seconds.
    start(3600);
    level_ = 6;
    EXPECT_THAT(sixth_white_move(2445, 5),
                HasSubstr("  85 moves must be played in 255.00sec\n"
                          "time/move: prediction=0.00+/-3.00sec --> expected=3.00\n"
                          "level  6.0 at move 0\n"));
    start(3600);
    level_ = 6;
    EXPECT_THAT(sixth_white_move(2444, 5), HasSubstr("level  6.4 at move 0\n"));

    // White has taken 10 seconds for each of his last five moves; Black's last move was as long as
    // foreseen, which leaves a second of uncertainty.
    const struct {
        double first_move;
        const char* said;
    } cases[] = {
        {1894, "prediction=10.00+/-1.00sec --> expected=9.00\nlevel  6.4 at move 0\n"},
        {1895, "prediction=10.00+/-1.00sec --> expected=8.99\nlevel  6.0 at move 0\n"},
    };
    for (const auto& [first_move, said] : cases) {
        start(3600);
        level_ = 6;
        play(WHITE, first_move);
        opponent_plays(1);
        for (int k = 0; k < 5; k++) {
            play(WHITE, 10);
            opponent_plays(1);
        }
        EXPECT_THAT(play(WHITE, 0), HasSubstr(said)) << first_move;
    }

    start(3600);
    level_ = 5;
    sixth_white_move(2445, 5);  // A slow move among the last five.
    opponent_plays(1);
    EXPECT_THAT(play(WHITE, 0),
                HasSubstr("prediction=651.33+/-1.00sec --> expected=3.04\nlevel  5.0 at move 0\n"));

    // The contract ends with move 180.
    start(3600);
    for (int k = 0; k < 89; k++) {
        play(WHITE, 1);
        opponent_plays(1);
    }
    EXPECT_THAT(play(WHITE, 1), HasSubstr("time contract"));
    opponent_plays(1);
    EXPECT_THAT(play(WHITE, 1), Not(HasSubstr("time contract")));
}

TEST_F(Clock, OutlastsAVeryLongGameAndAMoveOutOfTurn) {
    start(3600);
    play_rounds(10, 2, 1);
    EXPECT_THAT(play(BLACK, 0), HasSubstr("prediction=1.00"));
    play_rounds(290, 2, 1);
    EXPECT_EQ(clock_time_used(WHITE), 600);

    const std::string report =
        printed_text([](FILE* stream) { clock_write_autolevel_report(stream, WHITE); });
    EXPECT_EQ(std::ranges::count(report, '\n'), 3 + 296);
    EXPECT_THAT(report, testing::EndsWith("10.00   2.00   0.00   2.00\n"));
}

}  // namespace
}  // namespace zorvik
