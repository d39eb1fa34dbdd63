// The settings page: every option of the five dropdowns against the value it stores, both ways and in
// both interface languages; stored values outside the options; the sound button; and that opening the
// page stores nothing.

#include "menus/CPageSettings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/SettingsKeys.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/PageFixture.h"
#include "menus/SettingsChoices.h"

namespace {

using Settings = PageTest;

struct Option {
    const char* dropdown;
    int index;
    const char* english;
    const char* french;
    const char* key;
    int stored;
};

const Option kOptions[] = {
    {"DropdownGameLength", 0, "1 minute", "1 minute", "SettingGameLength", 60},
    {"DropdownGameLength", 1, "2 minutes", "2 minutes", "SettingGameLength", 120},
    {"DropdownGameLength", 2, "3 minutes", "3 minutes", "SettingGameLength", 180},
    {"DropdownGameLength", 3, "4 minutes", "4 minutes", "SettingGameLength", 240},
    {"DropdownGameLength", 4, "5 minutes", "5 minutes", "SettingGameLength", 300},
    {"DropdownGameLength", 5, "6 minutes", "6 minutes", "SettingGameLength", 360},
    {"DropdownGameLength", 6, "7 minutes", "7 minutes", "SettingGameLength", 420},
    {"DropdownGameLength", 7, "8 minutes", "8 minutes", "SettingGameLength", 480},
    {"DropdownLettersOrientation", 0, "Vertical letters", "Lettres verticales", "SettingLettersOrientation",
     0},
    {"DropdownLettersOrientation", 1, "Random rotation", "Orientation aléatoire", "SettingLettersOrientation",
     1},
    {"DropdownWordLengthMin", 0, "3 letters", "3 lettres", "SettingWordLengthMin", 3},
    {"DropdownWordLengthMin", 1, "4 letters", "4 lettres", "SettingWordLengthMin", 4},
    {"DropdownWordLengthMin", 2, "5 letters", "5 lettres", "SettingWordLengthMin", 5},
    {"DropdownSortingMethod", 0, "Input order", "Ordre de saisie", "SettingSortingMethod", 0},
    {"DropdownSortingMethod", 1, "Alphabetical order", "Ordre alphabétique", "SettingSortingMethod", 1},
    {"DropdownSortingMethod", 2, "Number of letters", "Nombre de lettres", "SettingSortingMethod", 2},
    // The English dictionaries come first: the mapping is not the identity.
    {"DropdownDictionary", 0, "American English", "Anglais Américain", "SettingDictionary", 1},
    {"DropdownDictionary", 1, "European English", "Anglais Européen", "SettingDictionary", 2},
    {"DropdownDictionary", 2, "French", "Français", "SettingDictionary", 0},
};

TEST_F(Settings, EveryOptionShowsAndStoresItsValueInBothLanguages) {
    for (const char* language : {"en", "fr"}) {
        for (const Option& o : kOptions) {
            const std::string what = std::string(language) + " " + o.dropdown + " " + std::to_string(o.index);
            OpenedPage page("Settings", language, {{o.key, o.stored}});
            auto* dropdown = page.Get<engine::Dropdown>(o.dropdown);
            ASSERT_NE(dropdown, nullptr) << what;
            // The stored value opens the page on its option, in the interface language.
            EXPECT_EQ(dropdown->value(), o.index) << what;
            EXPECT_EQ(dropdown->captionText->text(), std::string(language) == "fr" ? o.french : o.english)
                << what;
            // Picking the option (after another one) stores its value.
            dropdown->SetValue((o.index + 1) % static_cast<int>(dropdown->options.size()));
            EXPECT_NE(page.services.store().GetInt(o.key, -100), o.stored) << what;
            dropdown->SetValue(o.index);
            EXPECT_EQ(page.services.store().GetInt(o.key, -100), o.stored) << what;
        }
    }
}

TEST_F(Settings, StoredValuesOutsideTheOptionsShowWhatTheGamePlays) {
    struct Case {
        const char* key;
        int stored;
        const char* dropdown;
        const char* shown;
    };
    const Case cases[] = {
        // The game reads any order but 1 and 2 as the input order.
        {"SettingSortingMethod", 7, "DropdownSortingMethod", "Input order"},
        {"SettingSortingMethod", -1, "DropdownSortingMethod", "Input order"},
        // Any value above 0 rotates the letters.
        {"SettingLettersOrientation", 5, "DropdownLettersOrientation", "Random rotation"},
        {"SettingLettersOrientation", -2, "DropdownLettersOrientation", "Vertical letters"},
        // No option names this length: the nearest one is shown.
        {"SettingGameLength", 200, "DropdownGameLength", "3 minutes"},
        // Outside 1 to 8 minutes and 3 to 5 letters only a damaged store goes: the game plays the defaults.
        {"SettingGameLength", 30, "DropdownGameLength", "3 minutes"},
        {"SettingGameLength", INT_MAX, "DropdownGameLength", "3 minutes"},
        {"SettingWordLengthMin", 30, "DropdownWordLengthMin", "3 letters"},
        {"SettingWordLengthMin", 0, "DropdownWordLengthMin", "3 letters"},
        // A damaged dictionary keeps the one in force, which the next game plays.
        {"SettingDictionary", 7, "DropdownDictionary", "European English"},
    };
    for (const Case& c : cases) {
        CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::EnglishSOWPODS;
        OpenedPage page("Settings", "en", {{c.key, c.stored}});
        EXPECT_EQ(page.Get<engine::Dropdown>(c.dropdown)->captionText->text(), c.shown)
            << c.key << " " << c.stored;
        EXPECT_EQ(page.services.store().GetInt(c.key, -100), c.stored) << "opening the page rewrites nothing";
    }
    EXPECT_EQ(CGlobalVar::m_Dictionary, CGlobalVar::EDictionary::EnglishSOWPODS);
}

TEST_F(Settings, OpeningThePageStoresNothing) {
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::EnglishTWL;
    OpenedPage page("Settings", "fr");
    for (const char* key : {"SettingGameLength", "SettingLettersOrientation", "SettingWordLengthMin",
                            "SettingSortingMethod", "SettingSound", "SettingDictionary"})
        EXPECT_FALSE(page.services.store().HasKey(key)) << key;
    EXPECT_EQ(page.Get<engine::Dropdown>("DropdownDictionary")->captionText->text(), "Anglais Américain");
}

TEST_F(Settings, SoundButtonShowsAndStoresEachTap) {
    struct Case {
        int stored;
        bool shownAtStart;
        int afterFirstTap;
    };
    // Sound plays exactly when the setting is 1; any other value is off, and a tap turns it on.
    const Case cases[] = {{1, true, 0}, {0, false, 1}, {5, false, 1}, {-4, false, 1}};
    for (const Case& c : cases) {
        OpenedPage page("Settings", "en", {{"SettingSound", c.stored}});
        auto* settings = page.Get<CPageSettings>("PageSettings");
        ASSERT_NE(settings->m_SpriteSoundsOn, nullptr);
        ASSERT_NE(settings->m_SpriteSoundsOff, nullptr);
        auto shows = [&](bool on) {
            return settings->m_ImageButtonSounds->sprite ==
                   (on ? settings->m_SpriteSoundsOn : settings->m_SpriteSoundsOff);
        };
        EXPECT_TRUE(shows(c.shownAtStart)) << c.stored;
        settings->OnSoundOnOff();
        EXPECT_EQ(page.services.store().GetInt("SettingSound", -100), c.afterFirstTap) << c.stored;
        EXPECT_TRUE(shows(c.afterFirstTap == 1)) << c.stored;
        settings->OnSoundOnOff();
        EXPECT_EQ(page.services.store().GetInt("SettingSound", -100), 1 - c.afterFirstTap) << c.stored;
        EXPECT_TRUE(shows(c.afterFirstTap != 1)) << c.stored;
    }
}

TEST(SettingsChoices, GameLengthOfAnIndexIsAWholeNumberOfMinutesUpToTen) {
    const std::pair<int, int> cases[] = {{0, 60},   {2, 180},  {7, 480},       {9, 600},      {10, 180},
                                         {-1, 180}, {-2, 180}, {INT_MAX, 180}, {INT_MIN, 180}};
    for (const auto& [index, seconds] : cases)
        EXPECT_EQ(settings_choices::GameLengthSeconds(index), seconds) << index;
}

}  // namespace
