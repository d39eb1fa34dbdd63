/*
 * Tests the table of texts and the choice of language in CStringManager. The manager picks its
 * language on first use, from the stored setting or else from the device, so the tests go through
 * Manager(), which sets both before it asks for the instance. GetText then looks an id up in the
 * current language, falls back to the English row and at last to the id itself. SetLanguage
 * switches the same manager and stores the choice.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/BuildSettings.h"
#include "core/CLocalizedString.h"
#include "core/CStringManager.h"
#include "core/SettingsKeys.h"
#include "engine/headless/HeadlessApp.h"

namespace {

using Lng = CStringManager::Lng;

// A fresh process: new services, a new engine and so a new string manager.
class StringsTest : public ::testing::Test {
protected:
    // Sets the device and the stored language before the first Instance() call, as later changes
    // to them would come after the choice was made. A null storedLanguage leaves the setting
    // unwritten, so it reads as "system". The null check is an EXPECT because ASSERT works only in
    // functions that return nothing.
    CStringManager& Manager(const std::string& deviceLanguage, const char* storedLanguage = nullptr) {
        services.device.language = deviceLanguage;
        if (storedLanguage)
            settings::Write(settings::kLanguage, storedLanguage);
        CStringManager* manager = CStringManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    engine::HeadlessServices services;
    // Built after services, on which it depends, and destroyed before them.
    engine::HeadlessApp app{services};
};

TEST_F(StringsTest, TableHoldsEveryIdOnceInEachLanguageInTheSameOrder) {
    const std::vector<CLocalizedString>& rows = Manager("en").Strings();
    // 71 ids in two languages. The English rows come first and the French ones follow in the same
    // order, so row i and row i + 71 are one text.
    ASSERT_EQ(rows.size(), 142u);
    std::set<std::string> ids;
    for (int i = 0; i < CStringManager::kNbStringIds; ++i) {
        const CLocalizedString& english = rows[i];
        const CLocalizedString& french = rows[i + CStringManager::kNbStringIds];
        EXPECT_EQ(english.m_Language, Lng::English);
        EXPECT_EQ(french.m_Language, Lng::French);
        EXPECT_EQ(english.m_TextIDstr, french.m_TextIDstr);
        // rfind with position 0 can match only at the start, so this asks whether the id begins
        // with "STR_".
        EXPECT_EQ(english.m_TextIDstr.rfind("STR_", 0), 0u) << english.m_TextIDstr;
        EXPECT_FALSE(english.m_String.empty()) << english.m_TextIDstr;
        EXPECT_FALSE(french.m_String.empty()) << french.m_TextIDstr;
        ids.insert(english.m_TextIDstr);
    }
    // A repeated id would be dropped by the set and leave fewer than 71.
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
    // The spaces at the start of the two message texts are part of them: the text is the end of a
    // sentence that begins with the word played.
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

TEST_F(StringsTest, AboutTextsNameTheMakerOnlyFromTheBuildSettingsAndLeaveTheSourcesToTheData) {
    CStringManager& strings = Manager("en");
    const std::string maker(build_settings::MakerName());
    const std::string host(build_settings::MakerHost());
    for (Lng language : {Lng::English, Lng::French}) {
        strings.SetLanguage(language);
        const bool french = language == Lng::French;
        const std::string vorkal = strings.GetText("STR_PAGE_ABOUT_VORKAL");
        EXPECT_EQ(vorkal.rfind(french ? "<size=34><color=black>À propos de Vorkal...</color></size>\n\n"
                                      : "<size=34><color=black>About Vorkal...</color></size>\n\n",
                               0),
                  0u)
            << vorkal;
        const std::string made =
            french ? "Vorkal est une réalisation " + maker + "." : "Vorkal is a " + maker + " production.";
        const std::string site =
            (french ? "Retrouvez nos autres jeux sur le site " : "Check out our other games on ") + host +
            ".";
        // A sentence about the maker only when the build names one: no made-up name or site.
        EXPECT_EQ(vorkal.find(made) != std::string::npos, !maker.empty()) << vorkal;
        EXPECT_EQ(vorkal.find(site) != std::string::npos, !host.empty()) << vorkal;
        EXPECT_EQ(vorkal.back(), '.');

        // The sources come from the data builder's record; the text only keeps their place.
        const std::string definitions = strings.GetText("STR_PAGE_ABOUT_DEFINITIONS");
        const std::size_t place = definitions.find(CStringManager::kSourcesPlace);
        ASSERT_NE(place, std::string::npos) << definitions;
        // Searching again from just behind the first match shows that the mark stands in the text
        // once, so there is a single place to fill in.
        EXPECT_EQ(definitions.find(CStringManager::kSourcesPlace, place + 1), std::string::npos);
        for (const char* source : {"WikDict", "WordNet", "Grammalecte", "Princeton"})
            EXPECT_EQ(definitions.find(source), std::string::npos) << source << " in\n" << definitions;
        EXPECT_EQ(
            definitions.rfind(french ? "<size=34><color=black>À propos des définitions...</color></size>"
                                     : "<size=34><color=black>About the definitions...</color></size>",
                              0),
            0u);
    }
}

TEST_F(StringsTest, UnknownIdIsShownAsItselfAndLoggedEachTime) {
    CStringManager& strings = Manager("en");
    EXPECT_EQ(strings.GetText("STR_NOT_THERE"), "STR_NOT_THERE");
    EXPECT_EQ(strings.GetText("STR_NOT_THERE"), "STR_NOT_THERE");
    std::size_t logged = 0;
    // Adds 1 for a line that matches exactly. Two lookups give two lines, so a missing text is not
    // remembered as already reported.
    for (const engine::LogLine& line : services.log.lines)
        logged += line.text == "MISSING TEXT: STR_NOT_THERE";
    EXPECT_EQ(logged, 2u);
    // Ids are compared exactly.
    EXPECT_EQ(strings.GetText("str_menu_play"), "str_menu_play");
}

TEST_F(StringsTest, IdWithOnlyAnEnglishRowShowsEnglishWithoutLogging) {
    CStringManager& strings = Manager("fr");
    ASSERT_EQ(strings.GetLanguage(), Lng::French);  // builds the table
    // Adds an English row that has no French partner, which the built-in table never contains.
    strings.m_Strings.emplace_back(Lng::English, "STR_ONLY_ENGLISH", "Only English");
    // Counted after the manager has started, because choosing the language writes a log line of
    // its own.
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

    // 7 is no value of Lng. It ends up as English both in the manager and in the store, so an odd
    // value cannot be saved.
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

// Takes its parameter through WithParamInterface because StringsTest already derives from Test,
// and a second Test base would make the class ambiguous.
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

// The cases where device and stored language differ show which one decided: "en" with a stored
// "fr" gives French. A stored value that is neither "en" nor "fr", such as "de" or "system",
// counts as no choice, so "fr" with a stored "de" gives French from the device. A device language
// other than French gives English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoiceTest,
    ::testing::Values(LanguageCase{"fr", nullptr, Lng::French}, LanguageCase{"en", nullptr, Lng::English},
                      LanguageCase{"de", nullptr, Lng::English}, LanguageCase{"en", "fr", Lng::French},
                      LanguageCase{"fr", "en", Lng::English}, LanguageCase{"fr", "de", Lng::French},
                      LanguageCase{"en", "system", Lng::English}, LanguageCase{"fr", "system", Lng::French}));

}  // namespace
