/*
 * Checks the countdown of a game: its starting value, how it runs down, the text and colour it
 * shows, and its arithmetic with extreme input. The fixture installs headless services, so a test
 * can write the game length to the settings before it constructs a countdown, which takes the
 * length from there. Tests then feed milliseconds through Update and read the public fields. The
 * milliseconds are the leading value. The whole seconds follow at an Update, so some tests call
 * Update(0) or set the seconds by hand.
 */
#include "game/CCountdown.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"

namespace {

class CCountdownTest : public ::testing::Test {
protected:
    CCountdownTest() { services.Install(); }

    // A running countdown with `ms` left, its seconds brought up to date.
    CCountdown RunningAt(int ms) {
        // 480 s gives 480000 ms, above any value the tests pass here. The debug setter can lower
        // the time but not raise it, so a short game length would spoil the setup.
        settings::Write(settings::kGameLength, 480);
        CCountdown countdown;
        countdown.Resume();
        countdown.DebugSetRemainingMilliseconds(ms);
        countdown.Update(0);
        return countdown;
    }

    engine::HeadlessServices services;
};

TEST_F(CCountdownTest, StartsPausedAtTheGameLength) {
    settings::Write(settings::kGameLength, 120);
    CCountdown countdown;
    EXPECT_EQ(countdown.m_SettingGameLength, 120);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 120000);
    EXPECT_EQ(countdown.GetString(), "2:00");
    EXPECT_EQ(countdown.GetColor(), CCountdown::kColorNormal);
    countdown.Update(5000);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 120000);
    countdown.Resume();
    countdown.Update(5000);
    EXPECT_EQ(countdown.GetString(), "1:55");
    countdown.Pause();
    countdown.Update(5000);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 115000);
}

TEST_F(CCountdownTest, RunsDownToZeroAndStops) {
    CCountdown countdown;  // the default length, 180 s
    countdown.Resume();
    // 180000 - 16 = 179984 ms. Whole seconds are rounded down, so the text drops to 2:59 on the
    // very first frame.
    countdown.Update(16);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 179984);
    EXPECT_EQ(countdown.m_RemainingSeconds, 179);
    EXPECT_EQ(countdown.GetString(), "2:59");
    EXPECT_FALSE(countdown.IsTimeOver());
    countdown.Update(0);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 179984);
    // More than the 179984 ms left: the rest is cut to 0 instead of going negative.
    countdown.Update(200000);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 0);
    EXPECT_EQ(countdown.GetString(), "0:00");
    EXPECT_TRUE(countdown.IsTimeOver());
    EXPECT_EQ(countdown.GetColor(), CCountdown::kColorWarning);
}

TEST_F(CCountdownTest, ShowsMinutesAndTwoDigitSeconds) {
    const std::pair<int, const char*> cases[] = {{180, "3:00"},   {65, "1:05"}, {9, "0:09"},
                                                 {600, "10:00"},  {0, "0:00"},  {3599, "59:59"},
                                                 {6000, "100:00"}};
    CCountdown countdown;
    for (auto [seconds, text] : cases) {
        // GetString works from the whole seconds alone, so no Update is needed. Minutes do not
        // roll over into hours: 6000 s reads 100:00.
        countdown.m_RemainingSeconds = seconds;
        EXPECT_EQ(countdown.GetString(), text) << seconds;
    }
}

TEST_F(CCountdownTest, BlinksThroughTheLastTenSeconds) {
    // At 10 whole seconds the warning colour shows while the remainder is above 500 ms: 10501
    // warns, 10500 does not. 1000 has a remainder of 0 and is normal. In the last second the
    // colour stays on, so 500 and 400 warn too.
    const std::pair<int, bool> cases[] = {
        // milliseconds left, warning colour
        {11600, false}, {11000, false}, {10600, true}, {10501, true}, {10500, false}, {10400, false},
        {1000, false},  {600, true},    {501, true},   {500, true},   {400, true},    {0, true},
    };
    for (auto [ms, warning] : cases) {
        const CCountdown countdown = RunningAt(ms);
        EXPECT_EQ(countdown.GetColor(), warning ? CCountdown::kColorWarning : CCountdown::kColorNormal) << ms;
    }
    EXPECT_EQ(CCountdown::kColorWarning, engine::Color::FromRGBA8(237, 153, 91));
    EXPECT_EQ(CCountdown::kColorNormal, engine::Color::White());
}

TEST_F(CCountdownTest, DebugStopOnlyLowersTheTimeLeft) {
    CCountdown countdown = RunningAt(3000);
    countdown.DebugSetRemainingMilliseconds(5000);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 3000);
    countdown.DebugSetRemainingMilliseconds(1);
    EXPECT_EQ(countdown.m_RemainingMilliseconds, 1);
    EXPECT_EQ(countdown.m_RemainingSeconds, 3);  // follows at the next Update
    EXPECT_FALSE(countdown.IsTimeOver());
    // Takes nothing off: 1 ms is left, and although that is 0 whole seconds the time is not over
    // until the milliseconds reach 0.
    countdown.Update(0);
    EXPECT_FALSE(countdown.IsTimeOver());
    countdown.Update(1);
    EXPECT_TRUE(countdown.IsTimeOver());
}

TEST_F(CCountdownTest, FrameIncrementDropsTheFractionOfAMillisecond) {
    // Seconds times 1000, rounded down: 0.0169 gives 16. Negative and NaN input counts as no time,
    // and 1e10 stops at INT_MAX, since converting a float beyond the range of int is undefined.
    const std::pair<float, int> cases[] = {
        {0.0169f, 16}, {0.016f, 16}, {0.033f, 33}, {0.0005f, 0},     {0.0f, 0},
        {-0.1f, 0},    {NAN, 0},     {1.5f, 1500}, {1e10f, INT_MAX},
    };
    for (auto [seconds, ms] : cases)
        EXPECT_EQ(CCountdown::FrameIncrementMs(seconds), ms) << seconds;
}

// The store may hold any number; the countdown neither overflows nor goes below zero.
// Only a damaged store holds such lengths: they read as the default three minutes.
TEST_F(CCountdownTest, OutlandishGameLengthsStayInRange) {
    settings::Write(settings::kGameLength, -5);
    EXPECT_EQ(CCountdown().m_RemainingMilliseconds, 180000);
    settings::Write(settings::kGameLength, INT_MAX);
    EXPECT_EQ(CCountdown().GetString(), "3:00");
    // The arithmetic stays in range at the extremes all the same.
    CCountdown longest;
    // Has no effect, as 180000 ms is already less.
    longest.DebugSetRemainingMilliseconds(INT_MAX);
    longest.Resume();
    // A negative step adds time: 180000 + 2147483648 is past INT_MAX, so the result is held there.
    longest.Update(INT_MIN);
    EXPECT_EQ(longest.m_RemainingMilliseconds, INT_MAX);
    longest.Update(INT_MAX);
    EXPECT_TRUE(longest.IsTimeOver());
}

}  // namespace
