#include "engine/movegen/clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/board/scoped_value.h"
#include "port/streams.h"
#include "tests/support/diagram.h"

namespace zorvik {
namespace {

using testing::HasSubstr;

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
