/*
 * Checks the definition dialog in two ways: the address it builds for a word, which needs no
 * scene, and the dialog inside a started game. The scene tests open it with OnShowDefinition and
 * close it with OnHideDefinition, then read the labels, the text height, the scroll position and
 * the addresses the headless browser recorded. A font size of 400 makes a short definition tall
 * enough to outgrow its label.
 */
#include "words/CDlgDefinition.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/PlaySceneFixture.h"

namespace {

TEST(CDlgDefinitionUrlTest, EnglishArticleInLowerCaseFrenchSearchAsItIs) {
    using D = CGlobalVar::EDictionary;
    // The build's defaults are the two public sites.
    EXPECT_EQ(CDlgDefinition::kWiktionaryEN.substr(0, 8), "https://");
    EXPECT_EQ(CDlgDefinition::kWiktionaryFR.substr(0, 8), "https://");
    EXPECT_EQ(CDlgDefinition::WiktionaryUrl("MOON", D::EnglishTWL),
              std::string(CDlgDefinition::kWiktionaryEN) + "/wiki/moon");
    EXPECT_EQ(CDlgDefinition::WiktionaryUrl("MOON", D::EnglishSOWPODS),
              std::string(CDlgDefinition::kWiktionaryEN) + "/wiki/moon");
    EXPECT_EQ(CDlgDefinition::WiktionaryUrl("LUNE", D::French),
              std::string(CDlgDefinition::kWiktionaryFR) + "/wiki/Sp%C3%A9cial:Recherche/LUNE");
    // Anything but plain letters is escaped, so a word can never leave its path segment.
    EXPECT_EQ(CDlgDefinition::WiktionaryUrl("A/B?C#D E", D::EnglishTWL),
              std::string(CDlgDefinition::kWiktionaryEN) + "/wiki/a%2Fb%3Fc%23d%20e");
    // É is the two UTF-8 bytes C3 89 and each byte is escaped on its own, while the plain T
    // between them stays as it is.
    EXPECT_EQ(CDlgDefinition::WiktionaryUrl("\xC3\x89T\xC3\x89", D::French),
              std::string(CDlgDefinition::kWiktionaryFR) + "/wiki/Sp%C3%A9cial:Recherche/%C3%89T%C3%89");
}

class CDlgDefinitionTest : public PlaySceneFixture {
protected:
    // Goes through the fixture's game pointer, so StartGame() has to run first.
    CDlgDefinition& Dialog() { return *game->m_DlgDefinition->GetComponent<CDlgDefinition>(); }
};

TEST_F(CDlgDefinitionTest, ShowsTheFullDefinitionAndGrowsWithIt) {
    Game& g = StartGame();
    CDlgDefinition& dlg = Dialog();
    engine::Text& label = *dlg.m_UITextDefinition;
    // Taken before the first show: this is the floor that a short definition must not shrink
    // below.
    const float sceneHeight = dlg.m_MinimumUITextHeight;
    EXPECT_GT(sceneHeight, 0.1f);
    EXPECT_EQ(dlg.m_UITextBtnBack->text(), "BACK");
    EXPECT_EQ(dlg.m_UITextBtnMoreOnWiktionary->text(), "More on Wiktionary");

    g.OnValidateInputWord("CHAT");
    g.OnShowDefinition("CHAT");
    EXPECT_EQ(dlg.m_UIWord->text(), "CHAT");
    EXPECT_EQ(label.text(), CWikiDictionary::GetFullDefinition("CHAT", 0));
    EXPECT_FLOAT_EQ(label.rectTransform().rect().height, sceneHeight)
        << "a short text keeps the scene height";
    g.OnHideDefinition();

    // A word without definition: the missing text.
    g.OnShowDefinition("ROSE");
    EXPECT_EQ(label.text(), "(Definition not found for this word)");
    g.OnHideDefinition();

    // A text taller than the label: preferred height + anchored y + 50.
    label.fontSize = 400;
    g.OnShowDefinition("LUNE");
    // Measured after the show, so that the preferred height is that of the new text. The assertion
    // below proves that this text exceeds the floor; otherwise the last check would only test the
    // minimum height again.
    const float expected = label.preferredHeight() + label.rectTransform().anchoredPosition.y + 50;
    ASSERT_GT(expected, sceneHeight);
    EXPECT_FLOAT_EQ(label.rectTransform().rect().height, expected);
}

TEST_F(CDlgDefinitionTest, OpensScrolledToTheTop) {
    Game& g = StartGame();
    CDlgDefinition& dlg = Dialog();
    dlg.m_UITextDefinition->fontSize = 400;
    g.OnShowDefinition("LUNE");
    auto* scroll = dlg.m_UITextDefinition->gameObject().parent()->GetComponent<engine::ScrollRect>();
    scroll->SetVerticalNormalizedPosition(0);
    app.Frame();
    // Proves that the view really left the top (1 is the top, 0 the bottom). Without this, the
    // final check would also pass for a dialog that never resets its scroll position.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f);
    g.OnHideDefinition();
    g.OnShowDefinition("LUNE");
    app.Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(CDlgDefinitionTest, WiktionaryButtonOpensTheWordThroughTheBrowser) {
    Game& g = StartGame();
    g.OnShowDefinition("LUNE");
    Dialog().OnButtonSeeDefinitionOnWiktionary();
    // An assertion rather than an expectation, because the next check reads element 0.
    ASSERT_EQ(services.browser.opened.size(), 1u);
    EXPECT_EQ(services.browser.opened[0],
              std::string(CDlgDefinition::kWiktionaryFR) + "/wiki/Sp%C3%A9cial:Recherche/LUNE");
}

}  // namespace
