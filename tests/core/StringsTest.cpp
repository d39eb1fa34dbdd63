#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/CLocalizedString.h"
#include "core/CStringManager.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessApp.h"

namespace {

using Lng = CStringManager::Lng;

// A fresh process: new services, a new engine and so a new string manager.
class StringsTest : public ::testing::Test {
protected:
    CStringManager& Manager(const std::string& deviceLanguage, const char* storedLanguage = nullptr) {
        services.device.language = deviceLanguage;
        if (storedLanguage)
            settings::Write(settings::kLanguage, storedLanguage);
        CStringManager* manager = CStringManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    engine::HeadlessServices services;
    engine::HeadlessApp app{services};
};

TEST_F(StringsTest, TableHoldsEveryIdOnceInEachLanguageInTheSameOrder) {
    const std::vector<CLocalizedString>& rows = Manager("en").Strings();
    ASSERT_EQ(rows.size(), 142u);
    std::set<std::string> ids;
    for (int i = 0; i < CStringManager::kNbStringIds; ++i) {
        const CLocalizedString& english = rows[i];
        const CLocalizedString& french = rows[i + CStringManager::kNbStringIds];
        EXPECT_EQ(english.m_Language, Lng::English);
        EXPECT_EQ(french.m_Language, Lng::French);
        EXPECT_EQ(english.m_TextIDstr, french.m_TextIDstr);
        EXPECT_EQ(english.m_TextIDstr.rfind("STR_", 0), 0u) << english.m_TextIDstr;
        EXPECT_FALSE(english.m_String.empty()) << english.m_TextIDstr;
        EXPECT_FALSE(french.m_String.empty()) << french.m_TextIDstr;
        ids.insert(english.m_TextIDstr);
    }
    EXPECT_EQ(ids.size(), 71u);
    EXPECT_EQ(rows.front().m_TextIDstr, "STR_MENU_PLAY");
    EXPECT_EQ(rows[CStringManager::kNbStringIds - 1].m_TextIDstr, "STR_GAME_BTN_BACK");
}

TEST_F(StringsTest, TextsThatOtherTextIsBuiltOnAreExact) {
    struct Case {
        const char* id;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"STR_MENU_PLAY", "PLAY!", "JOUER !"},
        {"STR_GAME_MSG_INVALIDWORD", " is not in the dictionary.",
         " n'est pas présent dans le dictionnaire."},
        {"STR_GAME_MSG_ALREADYFOUND", " has already been found.", " a déjà été trouvé."},
        {"STR_PAGE_STATS_LETTERS", "letters and more", "lettres et plus"},
        {"STR_PAGE_SETTINGS_DIC_TWL", "American English", "Anglais Américain"},
        {"STR_EMAIL_SUBJECT", "Question or suggestion about Vorkal",
         "Question ou suggestion à propos de Vorkal"},
    };
    CStringManager& strings = Manager("en");
    for (const Case& c : cases)
        EXPECT_EQ(strings.GetText(c.id), c.english);
    strings.SetLanguage(Lng::French);
    for (const Case& c : cases)
        EXPECT_EQ(strings.GetText(c.id), c.french);
}

TEST_F(StringsTest, AboutTextsNameTheMakerSiteAndEveryDefinitionSource) {
    CStringManager& strings = Manager("en");
    for (Lng language : {Lng::English, Lng::French}) {
        strings.SetLanguage(language);
        const std::string vorkal = strings.GetText("STR_PAGE_ABOUT_VORKAL");
        const std::string lead = language == Lng::English ? "Check out our other games on "
                                                          : "Retrouvez nos autres jeux sur le site ";
        const std::size_t host = vorkal.find(lead);
        ASSERT_NE(host, std::string::npos) << vorkal;
        // The host name, then a full stop that ends the text.
        EXPECT_GT(vorkal.size(), host + lead.size() + 1);
        EXPECT_EQ(vorkal.back(), '.');

        const std::string definitions = strings.GetText("STR_PAGE_ABOUT_DEFINITIONS");
        for (const char* source :
             {"Wiktionary (", "Wikimedia Foundation", "WikDict", "WordNet", "Princeton University",
              "Grammalecte", "(CC BY-SA 3.0)", "(GPL 3)", "GCIDE"})
            EXPECT_NE(definitions.find(source), std::string::npos) << source << " in\n" << definitions;
        // Not every definition is from Wiktionary, and the text does not say so.
        const std::string opening = language == Lng::English
                                        ? "<size=34><color=black>About the "
                                          "definitions...</color></size>\n\nThe definitions come "
                                          "from Wiktionary ("
                                        : "<size=34><color=black>À propos des "
                                          "définitions...</color></size>\n\nLes définitions "
                                          "viennent du site Wiktionary (";
        EXPECT_EQ(definitions.rfind(opening, 0), 0u) << definitions;
    }
}

TEST_F(StringsTest, UnknownIdIsShownAsItselfAndLoggedEachTime) {
    CStringManager& strings = Manager("en");
    EXPECT_EQ(strings.GetText("STR_NOT_THERE"), "STR_NOT_THERE");
    EXPECT_EQ(strings.GetText("STR_NOT_THERE"), "STR_NOT_THERE");
    std::size_t logged = 0;
    for (const engine::LogLine& line : services.log.lines)
        logged += line.text == "MISSING TEXT: STR_NOT_THERE";
    EXPECT_EQ(logged, 2u);
    // Ids are compared exactly.
    EXPECT_EQ(strings.GetText("str_menu_play"), "str_menu_play");
}

TEST_F(StringsTest, IdWithOnlyAnEnglishRowShowsEnglishWithoutLogging) {
    CStringManager& strings = Manager("fr");
    ASSERT_EQ(strings.GetLanguage(), Lng::French);  // builds the table
    strings.m_Strings.emplace_back(Lng::English, "STR_ONLY_ENGLISH", "Only English");
    const std::size_t linesBefore = services.log.lines.size();
    EXPECT_EQ(strings.GetText("STR_ONLY_ENGLISH"), "Only English");
    EXPECT_EQ(services.log.lines.size(), linesBefore);
}

TEST_F(StringsTest, SetLanguageStoresTheChoiceAndAnythingButFrenchIsEnglish) {
    CStringManager& strings = Manager("en");
    strings.SetLanguage(Lng::French);
    EXPECT_EQ(strings.GetLanguage(), Lng::French);
    EXPECT_EQ(settings::Read(settings::kLanguage), "fr");
    EXPECT_EQ(strings.GetText("STR_MENU_PLAY"), "JOUER !");

    strings.SetLanguage(static_cast<Lng>(7));
    EXPECT_EQ(strings.GetLanguage(), Lng::English);
    EXPECT_EQ(settings::Read(settings::kLanguage), "en");
    EXPECT_EQ(strings.GetText("STR_MENU_PLAY"), "PLAY!");
}

struct LanguageCase {
    const char* device;
    const char* stored;  // null: nothing stored
    Lng expected;
};

class LanguageChoiceTest : public StringsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoiceTest, StoredChoiceWinsElseTheDeviceLanguage) {
    const LanguageCase& c = GetParam();
    CStringManager& strings = Manager(c.device, c.stored);
    EXPECT_EQ(strings.GetLanguage(), c.expected);
    EXPECT_EQ(strings.GetText("STR_MENU_PLAY"), c.expected == Lng::French ? "JOUER !" : "PLAY!");
    EXPECT_TRUE(services.log.Contains(std::string("Language: ") +
                                      (c.expected == Lng::French ? "French" : "English")));
    // Choosing the language on first use does not store it.
    EXPECT_EQ(settings::Read(settings::kLanguage), c.stored ? c.stored : "system");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(LanguageCase{"fr", nullptr, Lng::French}, LanguageCase{"en", nullptr, Lng::English},
                      LanguageCase{"de", nullptr, Lng::English}, LanguageCase{"en", "fr", Lng::French},
                      LanguageCase{"fr", "en", Lng::English}, LanguageCase{"fr", "de", Lng::French},
                      LanguageCase{"en", "system", Lng::English}, LanguageCase{"fr", "system", Lng::French}));

}  // namespace
