// The main menu page: the dictionary choice it makes each time it opens, shown by the settings page's
// name for it, and the debug reset that only debug builds have.

#include "menus/CPageMainMenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/SettingsKeys.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/PageFixture.h"

namespace {

using MainMenuPage = PageTest;

// The choice is checked in three places that must agree: the global the game uses, the store and
// the label. The label is in the interface language, so dictionary 0 reads "Français" on a French
// device and "French" on an English one. A German device gets English for both.
TEST_F(MainMenuPage, ChoosesTheDictionaryAndNamesIt) {
    struct Case {
        const char* device;
        std::optional<int> stored;
        int chosen;
        const char* shown;
    };
    const Case cases[] = {
        {"fr", std::nullopt, 0, "Français"},
        {"en", std::nullopt, 1, "American English"},
        {"de", std::nullopt, 1, "American English"},
        {"fr", 2, 2, "Anglais Européen"},
        {"en", 0, 0, "French"},
        // A damaged value: the device's choice, stored in its place.
        {"fr", 7, 0, "Français"},
        {"en", -1, 1, "American English"},
    };
    for (const Case& c : cases) {
        // Left empty, the key is absent, as on a first start.
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored)
            stored.emplace_back("SettingDictionary", *c.stored);
        OpenedPage page("MainMenu", c.device, stored);
        EXPECT_EQ(static_cast<int>(CGlobalVar::m_Dictionary), c.chosen) << c.device;
        // The fallback -100 is no dictionary, so a choice that was not stored fails.
        EXPECT_EQ(page.services.store().GetInt("SettingDictionary", -100), c.chosen) << c.device;
        EXPECT_EQ(page.Get<engine::Text>("UITextDictionaryInForce")->text(), c.shown) << c.device;
    }
}

TEST_F(MainMenuPage, DebugResetOnlyInDebugBuilds) {
    OpenedPage page("MainMenu", "en",
                    {{"TotalWordsFound", 12}, {"TotalGamesPlayed", 2}, {"SettingGameLength", 60}});
    // The list given to OpenedPage holds whole numbers, so this text record is written separately,
    // once the page is open.
    page.services.store().SetString(settings::TopGameKey(0),
                                    "4;0;0;IDIMENULESORTAHC;2;2;23/12/2026;180;0;3;0;0;43200");
    engine::GameObject* reset = page.Find("ButtonDebugResetSettings");
#ifdef NDEBUG
    EXPECT_EQ(reset, nullptr) << "a release build cannot erase the player's records";
#else
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(page.Get<engine::Text>("UITextNbWordsFound")->text(), "12");
    reset->GetComponent<engine::Button>()->onClick.Invoke();
    // The test never stored SettingDictionary: opening the menu did. The reset must remove it too,
    // and not store a new choice at once.
    for (const char* key :
         {"TotalWordsFound", "TotalGamesPlayed", "SettingGameLength", "SettingDictionary", "TopGame_0"})
        EXPECT_FALSE(page.services.store().HasKey(key)) << key;
    // The label is read without running a frame, so the reset itself has to refresh it.
    EXPECT_EQ(page.Get<engine::Text>("UITextNbWordsFound")->text(), "0");
#endif
}

}  // namespace
