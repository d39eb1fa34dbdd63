// The about page: its links in both languages (hidden when the build has no address), the escaped mail
// subject naming the platform, and the sources paragraph read from the data (or its absence said).

#include <gtest/gtest.h>

#include <string>

#include "core/BuildSettings.h"
#include "core/CStringManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/CPageAbout.h"
#include "menus/PageFixture.h"

namespace {

class CPageAboutTest : public PageTest {};

TEST_F(CPageAboutTest, EachLinkOpensItsAddressInEitherLanguage) {
    struct Case {
        const char* language;
        const char* wiktionary;
    };
    // Of the addresses checked here, only the Wiktionary one follows the interface language.
    for (const Case& c : {Case{"en", "https://en.wiktionary.org"}, Case{"fr", "https://fr.wiktionary.org"}}) {
        SCOPED_TRACE(c.language);
        OpenedPage page("About", c.language);
        auto* about = page.Get<CPageAbout>("PageAbout");
        ASSERT_NE(about, nullptr);
        about->OnURL_Wiktionary();
        EXPECT_EQ(page.app.lastOpenedUrl(), c.wiktionary);
        // The French-language deed, whatever the interface's language.
        about->OnURL_CreativeCommons();
        EXPECT_EQ(page.app.lastOpenedUrl(), "https://creativecommons.org/licenses/by-sa/3.0/deed.fr");

        // The build may have no addresses, so the test supplies its own. The handlers read these
        // fields when called, so a change after the page has opened still counts.
        about->m_MakerSite = "https://maker.example";
        about->m_SupportMail = "help@maker.example";
        about->OnURL_Quorrin();
        EXPECT_EQ(page.app.lastOpenedUrl(), "https://maker.example");
        about->OnURL_SendContactEmail();
        // rfind with position 0 can match only at the very start. The rest of the subject depends
        // on language and platform; "Question" opens it in both languages.
        EXPECT_EQ(page.app.lastOpenedUrl().rfind("mailto:help@maker.example?subject=Question", 0), 0u);
    }
}

TEST_F(CPageAboutTest, AnAddressTheBuildLacksHasNoButtonAndOpensNothing) {
    OpenedPage page("About", "en");
    auto* about = page.Get<CPageAbout>("PageAbout");
    ASSERT_NE(about, nullptr);
    // The page starts from the build settings.
    EXPECT_EQ(about->m_MakerSite, build_settings::MakerSite());
    EXPECT_EQ(about->m_SupportMail, build_settings::SupportMail());
    // Visibility is compared with the field rather than with a fixed answer, so the test holds for
    // builds with and without addresses.
    EXPECT_EQ(about->m_ButtonQuorrin->gameObject().activeSelf(), !about->m_MakerSite.empty());
    EXPECT_EQ(about->m_ButtonContact->gameObject().activeSelf(), !about->m_SupportMail.empty());

    // Clearing the fields after opening leaves the buttons as they were, so the handlers
    // themselves have to refuse an empty address.
    about->m_MakerSite.clear();
    about->m_SupportMail.clear();
    page.services.browser.opened.clear();
    about->OnURL_Quorrin();
    about->OnURL_SendContactEmail();
    EXPECT_TRUE(page.services.browser.opened.empty());
    EXPECT_TRUE(page.services.log.Contains("no address for the contact mail"));
}

TEST_F(CPageAboutTest, TheMailSubjectIsEscapedAndNamesThePlatform) {
    // The name is put unescaped into the expected address, so it must consist of characters that
    // escaping leaves alone.
    const std::string platform(build_settings::PlatformName());
    {
        // ContactMailUrl is static and takes its subject in the language in force, which opening
        // the page sets. The braces close the English page before the French one opens.
        OpenedPage page("About", "en");
        EXPECT_EQ(CPageAbout::ContactMailUrl("a@b.example"),
                  "mailto:a@b.example?subject=Question%20or%20suggestion%20about%20Vorkal%20%28" + platform +
                      "%29");
    }
    {
        OpenedPage page("About", "fr");
        const std::string url = CPageAbout::ContactMailUrl("a@b.example");
        // Escaping works on UTF-8 bytes: "à" is C3 A0 and becomes two escapes.
        EXPECT_NE(url.find("suggestion%20%C3%A0%20propos"), std::string::npos) << url;
        EXPECT_EQ(url.find(' '), std::string::npos);
    }
    // Without an address the result is empty, not a "mailto:" that holds only a subject.
    EXPECT_EQ(CPageAbout::ContactMailUrl(""), "");
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"a b", "a%20b"},         {"1+1=2", "1%2B1%3D2"},  // a "+" of the text is not a space
        {"Az09-_.~", "Az09-_.~"}, {"é?&#", "%C3%A9%3F%26%23"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPageAbout::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST_F(CPageAboutTest, TheDefinitionsParagraphNamesTheSourcesTheDataRecords) {
    for (const char* language : {"en", "fr"}) {
        OpenedPage page("About", language);
        const std::string text = page.Get<engine::Text>("UITextAboutDefinitions")->text();
        const char* source =
            std::string(language) == "fr" ? "la liste de mots des tests" : "the fixture word list";
        EXPECT_NE(text.find(source), std::string::npos) << text;
        // The marker that the sources replace must not be left in the shown text.
        EXPECT_EQ(text.find(CStringManager::kSourcesPlace), std::string::npos);
        if (std::string(language) == "fr") {
            EXPECT_NE(text.find("viennent de\u00a0: la liste"), std::string::npos)
                << "a no-break space before \":\"";
            // The search uses an ordinary space, so a no-break space before ";" passes.
            EXPECT_EQ(text.find(" ;"), std::string::npos) << text;
        }
    }
}

TEST_F(CPageAboutTest, WithoutTheSourcesFileThePageSaysSoAndLogsIt) {
    // This resource folder has no sources file. The app is put together by hand here to point it
    // there, and the scene must still load.
    engine::HeadlessServices services(std::string(VORKAL_TEST_FIXTURES) + "/words");
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    ASSERT_TRUE(app.engine().LoadSceneNow("About"));
    app.RunFrames(2);
    const std::string text =
        engine::FindObject("UITextAboutDefinitions")->GetComponent<engine::Text>()->text();
    EXPECT_NE(text.find("The list of the data's sources is missing"), std::string::npos) << text;
    EXPECT_TRUE(services.log.Contains("about/sources_en.txt is missing"));
}

}  // namespace
