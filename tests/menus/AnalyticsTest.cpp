/*
 * Follows analytics from a finished game to a line on disk, in two halves tested apart. The first
 * turns a score, a word count, a grid language and three stored settings into an ordered parameter
 * list, and checks the event that the headless services record in memory. The second writes events
 * as JSON lines to a temporary folder and reads the file back byte for byte. Both rest on the
 * services installed in SetUp, which supply the settings, the clock and the log.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/store/JsonLinesAnalytics.h"
#include "menus/CMyAnalytics.h"

namespace {

using engine::AnalyticsParameters;

class AnalyticsTest : public ::testing::Test {
protected:
    // Must come before the first settings::Write, which is handed no store of its own. GoogleTest
    // builds a new fixture object for each test, and the defaults test needs that: its three
    // settings must not have been written yet.
    void SetUp() override { services.Install(); }
    engine::HeadlessServices services;
};

TEST_F(AnalyticsTest, TimeIsUpDescribesTheGameAndTheSettingsInOrder) {
    struct Case {
        int orientation, minLength, gameLength;
        int score, words, gridLanguage;
        AnalyticsParameters expected;
    };
    // "min" and "len" are one letter counted from 'A': 3 letters give "D" and 5 give "F", 480
    // seconds are 8 minutes and give "I", 119 seconds round down to 1 minute and give "B". "rot"
    // is "r" for the orientations above 0 and "v" for 0 and -1.
    const Case cases[] = {
        {0,
         3,
         180,
         0,
         0,
         1,
         {{"points", 0}, {"words", 0}, {"rot", "v"}, {"min", "D"}, {"len", "D"}, {"lng", "ent"}}},
        {1,
         5,
         480,
         57,
         23,
         0,
         {{"points", 57}, {"words", 23}, {"rot", "r"}, {"min", "F"}, {"len", "I"}, {"lng", "fr"}}},
        {-1,
         4,
         60,
         9,
         3,
         2,
         {{"points", 9}, {"words", 3}, {"rot", "v"}, {"min", "E"}, {"len", "B"}, {"lng", "ens"}}},
        // Seconds that are not whole minutes round down; an unknown grid language is "un".
        {2,
         3,
         119,
         1,
         1,
         7,
         {{"points", 1}, {"words", 1}, {"rot", "r"}, {"min", "D"}, {"len", "B"}, {"lng", "un"}}},
    };
    for (const Case& c : cases) {
        // The settings are not arguments: the call below reads them from the store. Each row
        // writes all three, so nothing carries over from the row before.
        settings::Write(settings::kLettersOrientation, c.orientation);
        settings::Write(settings::kWordLengthMin, c.minLength);
        settings::Write(settings::kGameLength, c.gameLength);
        EXPECT_EQ(CMyAnalytics::TimeIsUpParameters(c.score, c.words, c.gridLanguage), c.expected);
    }
}

TEST_F(AnalyticsTest, DefaultsGiveAThreeMinuteGameOfThreeLetterWords) {
    // Nothing is stored here. The indexes below rely on the fixed order of the list: points,
    // words, rot, min, len, lng.
    const AnalyticsParameters p = CMyAnalytics::TimeIsUpParameters(4, 2, 0);
    EXPECT_EQ(p[2], (std::pair<std::string, engine::AnalyticsValue>{"rot", "v"}));
    EXPECT_EQ(p[3], (std::pair<std::string, engine::AnalyticsValue>{"min", "D"}));
    EXPECT_EQ(p[4], (std::pair<std::string, engine::AnalyticsValue>{"len", "D"}));
}

// Out-of-range values of a damaged store read as the defaults (3 letters, 3 minutes).
TEST_F(AnalyticsTest, DamagedSettingStillGivesOneCharacter) {
    // Without a range check, 'A' + 168 would be 233, which is no ASCII letter, and -6000 seconds
    // would be -100 minutes, far below 'A'.
    settings::Write(settings::kWordLengthMin, 168);
    settings::Write(settings::kGameLength, -6000);
    const AnalyticsParameters p = CMyAnalytics::TimeIsUpParameters(1, 1, 0);
    EXPECT_EQ(p[3].second, engine::AnalyticsValue("D"));
    EXPECT_EQ(p[4].second, engine::AnalyticsValue("D"));
}

// FireEventTimeIsUp accepts these local types, so it is generic and finds the values by member
// name; renaming a member here breaks the build. The three numbers differ, so a mix-up between
// score, words and language would show.
struct FakeGrid {
    int m_Language = 2;
};
struct FakeGame {
    int m_Score = 14;
    int m_NbWordsFound = 6;
    std::unique_ptr<FakeGrid> m_Grid = std::make_unique<FakeGrid>();
};

TEST_F(AnalyticsTest, FiringSendsOneTimeIsUpEventFromTheGame) {
    FakeGame game;
    CMyAnalytics::FireEventTimeIsUp(game);
    ASSERT_EQ(services.analytics.events.size(), 1u);
    EXPECT_EQ(services.analytics.events[0].name, "timeIsUp");
    EXPECT_EQ(services.analytics.events[0].parameters, CMyAnalytics::TimeIsUpParameters(14, 6, 2));
}

class JsonLinesAnalyticsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The process id and the test's name keep test programs running side by side out of each
        // other's folder. The folder is emptied before use as well, since a run that was killed
        // never reaches TearDown.
        folder = std::filesystem::temp_directory_path() /
                 ("vorkal_analytics_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(JsonLinesAnalyticsTest, AppendsOneLinePerEventNextToTheStore) {
    // Only the folder of the store's path is kept and the file name is replaced; settings.db
    // itself is never created here.
    const std::filesystem::path file = engine::JsonLinesAnalytics::BesideStore(folder / "settings.db");
    EXPECT_EQ(file, folder / "analytics.jsonl");
    engine::JsonLinesAnalytics analytics(file);
    analytics.LogEvent("timeIsUp", {{"points", 12}, {"words", -7}, {"rot", "v"}, {"n", "12"}});
    // The time is taken from the services' clock at each event, so moving the second to 5 changes
    // the second line only.
    services.clock.now.second = 5;
    analytics.LogEvent("other", {});
    // Numbers stay numbers; a text that reads like one stays a text.
    EXPECT_EQ(ReadAll(file),
              "{\"time\":\"2026-12-23T12:00:00\",\"event\":\"timeIsUp\",\"parameters\":{\"points\":12,"
              "\"words\":-7,\"rot\":\"v\",\"n\":\"12\"}}\n"
              "{\"time\":\"2026-12-23T12:00:05\",\"event\":\"other\",\"parameters\":{}}\n");
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(JsonLinesAnalyticsTest, EscapesEverythingJsonCannotHoldAsIs) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The explicit length of 6 keeps the NUL and what follows it, which a plain literal would
    // lose. Invalid input gives one replacement character per byte, not per sequence: the three
    // bytes ED A0 80 become three.
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
        {std::string("nul\0x\x1f", 6), "\"nul\\u0000x\\u001f\""},
        {"français ✓ 😀 /", "\"français ✓ 😀 /\""},
        // Bytes that are not UTF-8: a lone continuation, a cut sequence, an overlong slash, a surrogate.
        {"a\x80z", "\"a\\ufffdz\""},
        {"\xC3", "\"\\ufffd\""},
        {"\xC0\xAF", "\"\\ufffd\\ufffd\""},
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::JsonLinesAnalytics::JsonString(c.text), c.json) << c.text;
}

TEST_F(JsonLinesAnalyticsTest, FailedWriteIsLoggedOnceAndLaterEventsStillLand) {
    // The parent folder does not exist yet, so both writes fail, and only the first is logged.
    const std::filesystem::path missing = folder / "not-yet" / "analytics.jsonl";
    engine::JsonLinesAnalytics analytics(missing);
    analytics.LogEvent("lost", {});
    analytics.LogEvent("lost too", {});
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(services.log.Contains("Analytics: cannot write to "));

    // The same object recovers once the folder exists, so a failure does not switch it off. The
    // file then holds "kept" alone: failed events are not queued for later.
    std::filesystem::create_directories(missing.parent_path());
    analytics.LogEvent("kept", {{"k", "v"}});
    EXPECT_EQ(ReadAll(missing),
              "{\"time\":\"2026-12-23T12:00:00\",\"event\":\"kept\",\"parameters\":{\"k\":\"v\"}}\n");
}

// A long play keeps the newest events in two files of bounded size, instead of one that grows forever.
TEST_F(JsonLinesAnalyticsTest, TheFileIsRotatedBeforeItOutgrowsItsLimit) {
    const std::filesystem::path file = folder / "analytics.jsonl";
    const std::filesystem::path older = folder / "analytics.jsonl.1";
    // Builds the bytes LogEvent should write for event n. Two-digit numbers give every line the
    // same length, so the limit below is exactly three lines.
    const auto lineOf = [](int n) {
        return engine::JsonLinesAnalytics::ToJson("2026-12-23T12:00:00", "e",
                                                  {{"n", fmt::format("{:02}", n)}}) +
               "\n";
    };
    // Room for three lines a file.
    engine::JsonLinesAnalytics analytics(file, 3 * lineOf(0).size());
    for (int n = 0; n < 20; ++n)
        analytics.LogEvent("e", {{"n", fmt::format("{:02}", n)}});
    // Events 0 to 19, three a file: 18 and 19 in the file, 15 to 17 set aside, the earlier ones dropped.
    EXPECT_EQ(ReadAll(file), lineOf(18) + lineOf(19));
    EXPECT_EQ(ReadAll(older), lineOf(15) + lineOf(16) + lineOf(17));
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
