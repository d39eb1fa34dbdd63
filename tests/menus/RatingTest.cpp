/*
 * Checks at which counts of games played the player is asked for a rating. The request reads the
 * count from the settings and reaches the prompt and the log through the installed services, so
 * each test installs its own services before it writes the count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/store/LoggingReviewPrompt.h"
#include "menus/CMyRating.h"

namespace {

TEST(RatingTest, AsksAfterTheFifthGameThenEveryThirtieth) {
    engine::HeadlessServices services;
    services.Install();
    std::vector<int> askedAt;
    // Comparing the request counter around each call records the counts that asked: 5, then the
    // multiples of 30. Zero is also a multiple of 30 but must not ask.
    for (int games = 0; games <= 125; ++games) {
        settings::Write(settings::kTotalGamesPlayed, games);
        const int before = services.review.requests;
        CMyRating::RequestRating();
        if (services.review.requests != before)
            askedAt.push_back(games);
    }
    EXPECT_EQ(askedAt, (std::vector<int>{5, 30, 60, 90, 120}));
    std::size_t logged = 0;
    for (const engine::LogLine& line : services.log.lines)
        logged += line.text == "Requesting Review";
    EXPECT_EQ(logged, 5u);
}

TEST(RatingTest, GameFormIgnoresTheGame) {
    engine::HeadlessServices services;
    services.Install();
    settings::Write(settings::kTotalGamesPlayed, 5);
    struct AnyGame {
    } game;
    CMyRating::RequestRating(game);
    EXPECT_EQ(services.review.requests, 1);
}

TEST(RatingTest, DesktopPromptOnlyLogs) {
    engine::HeadlessServices services;
    services.Install();
    engine::LoggingReviewPrompt prompt;
    // Only the prompt is replaced in this copy, so both messages still reach the same log while
    // the headless review counter stays at 0.
    engine::Services desktop = engine::GetServices();
    desktop.review = &prompt;
    engine::SetServices(desktop);
    settings::Write(settings::kTotalGamesPlayed, 30);
    CMyRating::RequestRating();
    EXPECT_TRUE(services.log.Contains("Requesting Review"));
    EXPECT_TRUE(services.log.Contains("Review prompt requested"));
    EXPECT_EQ(services.review.requests, 0);
}

}  // namespace
