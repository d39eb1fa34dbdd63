#include "core/SettingsKeys.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessServices.h"

namespace {

class SettingsKeysTest : public ::testing::Test {
protected:
    SettingsKeysTest() { services.Install(); }
    engine::HeadlessServices services;
};

// What every read gives on a fresh install, and again after the store is erased.
void ExpectDefaults() {
    const std::pair<settings::IntKey, int> ints[] = {
        {settings::kGameLength, 180},
        {settings::kLettersOrientation, 0},
        {settings::kWordLengthMin, 3},
        {settings::kSortingMethod, 0},
        {settings::kSound, 1},
        {settings::kConjugatedForms, 0},
        {settings::kTotalGamesPlayed, 0},
        {settings::kTotalWordsFound, 0},
        {settings::kTotalPointsScored, 0},
    };
    for (auto [key, value] : ints)
        EXPECT_EQ(settings::Read(key), value) << key.name;
    EXPECT_EQ(settings::Read(settings::kLanguage), "system");
    for (int slot = 0; slot < settings::kTopGameSlots; ++slot)
        EXPECT_EQ(settings::ReadTopGame(slot), "");
    // The dictionary's default is whatever is in force at the read.
    EXPECT_EQ(settings::ReadDictionary(0), 0);
    EXPECT_EQ(settings::ReadDictionary(1), 1);
}

TEST_F(SettingsKeysTest, EveryKeyReadsItsDefaultUntilWrittenAndAfterErasing) {
    ExpectDefaults();
    settings::Write(settings::kGameLength, 300);
    settings::Write(settings::kLanguage, "fr");
    settings::WriteDictionary(2);
    settings::WriteTopGame(9, "record");
    EXPECT_EQ(settings::Read(settings::kGameLength), 300);
    EXPECT_EQ(settings::ReadDictionary(1), 2);
    EXPECT_TRUE(services.store().HasKey("TopGame_9"));
    EXPECT_TRUE(services.store().HasKey("SettingDictionary"));
    EXPECT_EQ(settings::ReadTopGame(9), "record");
    settings::EraseAll();
    ExpectDefaults();
}

TEST_F(SettingsKeysTest, TopGameSlotsAreNamedByTheirDigit) {
    EXPECT_EQ(settings::TopGameKey(0), "TopGame_0");
    EXPECT_EQ(settings::TopGameKey(9), "TopGame_9");
}

}  // namespace

// Only a damaged store holds a game length or a minimum word length the settings page never offers (1 to
// 8 minutes, 3 to 5 letters): such a value reads as the default, with one warning a read.
TEST_F(SettingsKeysTest, OutOfRangeGameLengthAndMinimumLengthReadAsTheDefault) {
    struct Case {
        settings::IntKey key;
        int stored;
        int read;
    };
    const Case cases[] = {
        {settings::kGameLength, 60, 60},   {settings::kGameLength, 480, 480},
        {settings::kGameLength, 200, 200}, {settings::kGameLength, 0, 180},
        {settings::kGameLength, -60, 180}, {settings::kGameLength, 59, 180},
        {settings::kGameLength, 481, 180}, {settings::kGameLength, 2147483647, 180},
        {settings::kWordLengthMin, 3, 3},  {settings::kWordLengthMin, 5, 5},
        {settings::kWordLengthMin, 2, 3},  {settings::kWordLengthMin, 6, 3},
        {settings::kWordLengthMin, 99, 3}, {settings::kWordLengthMin, -2147483647 - 1, 3},
    };
    for (const Case& c : cases) {
        services.log.lines.clear();
        settings::Write(c.key, c.stored);
        EXPECT_EQ(settings::Read(c.key), c.read) << c.key.name << " " << c.stored;
        EXPECT_EQ(services.log.Count(engine::LogLevel::Warning), c.read == c.stored ? 0u : 1u)
            << c.key.name << " " << c.stored;
        // The stored value itself is left as it is.
        EXPECT_EQ(services.store().GetInt(c.key.name, 0), c.stored);
    }
}
