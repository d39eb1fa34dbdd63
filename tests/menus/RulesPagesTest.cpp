// The rules scenes: the pages and their snapping, the score table from the game's scoring, and the
// tracing picture's ribbon following the traced dice.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CRulesTraceDemo.h"
#include "menus/PageFixture.h"
#include "menus/RulesTopics.h"
#include "presentation/CFxCartouche.h"
#include "presentation/ScrollRectSnap.h"

namespace {

class RulesPagesTest : public PageTest {};

TEST_F(RulesPagesTest, TheTracingPageTracesTheWordWithTheRibbonOnTheDice) {
    OpenedPage page("RulesEN", "en");
    auto* demo = page.Get<CRulesTraceDemo>("RulesBoard");
    auto* ribbon = page.Get<CFxCartouche>("Ribbon");
    ASSERT_TRUE(demo && ribbon);
    page.app.AdvanceMs(1100);  // three dice: T R A
    EXPECT_EQ(demo->TracedCount(), 3);
    EXPECT_EQ(page.Get<engine::Text>("UITextTracedWord")->text(), "TRA");
    EXPECT_EQ(ribbon->m_NbControlPointsInUse, 3);
    // The ribbon's first point is on the first die's centre, on screen.
    const engine::RectTransform& die = page.Find("Die0")->rectTransform();
    // Control points are in the ribbon's own space, so the point goes through the ribbon's
    // transform before it is compared with the position of the die. The small tolerance leaves
    // room for rounding.
    const engine::Vec3 first = ribbon->rectTransform().TransformPoint(ribbon->m_ControlPoints[0]);
    EXPECT_NEAR(first.x, die.position().x, 0.01);
    EXPECT_NEAR(first.y, die.position().y, 0.01);
    const engine::Mesh& mesh = *ribbon->m_MeshFilter->mesh;
    // Each square and each band takes two triangles, and three points have two gaps between them:
    // 6 + 4 = 10.
    EXPECT_EQ(mesh.triangleCount(), 3u * 2 + 2u * 2) << "three squares and the two bands between them";

    // With 2.1 s gone in all, the remaining two dice have been traced and the word is complete.
    page.app.AdvanceMs(1000);
    EXPECT_EQ(page.Get<engine::Text>("UITextTracedWord")->text(), "TRACE");

    // Turned away from, the picture stops and its ribbon goes.
    page.Get<ScrollRectSnap>("RulesView")->OnPageNext();
    // The page change gets a second of simulated time before the ribbon's path is expected to be
    // empty and the label to show the second page.
    page.app.AdvanceMs(1000);
    EXPECT_EQ(ribbon->m_NbControlPointsInUse, 0);
    EXPECT_EQ(page.Get<engine::Text>("UITextPageNumber")->text(), "2 / 6");
}

TEST_F(RulesPagesTest, TheScoringPageShowsTheGamesOwnScoreTable) {
    // The table is checked on its own first, then one of its values is looked up on the page.
    const std::vector<ScoreRow> rows = ScoreTableRows();
    ASSERT_EQ(rows.size(), 6u);
    const std::pair<const char*, int> expected[] = {{"3", 1}, {"4", 1}, {"5", 2},
                                                    {"6", 3}, {"7", 5}, {"8+", 11}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].letters, expected[i].first);
        EXPECT_EQ(rows[i].points, expected[i].second);
    }
    OpenedPage page("RulesFR", "fr");
    // The object of a row is named "Score" followed by the letters of the row, and its points are
    // in a child object.
    engine::GameObject* eight = page.Find("Score8+");
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->Find("Points")->GetComponent<engine::Text>()->text(), "11");
}

TEST_F(RulesPagesTest, TheWordsPageNamesTheMinimumLengthOfTheSettings) {
    for (const auto& [language, expected] : {std::pair{CStringManager::Lng::English, "at least 4 letters"},
                                             std::pair{CStringManager::Lng::French, "au moins 4 lettres"}}) {
        // The page is opened in English in both passes: it is there to put the stored minimum of 4
        // in place and must stay alive while the topics are built. The language under test goes
        // straight to RulesTopics.
        OpenedPage page("RulesEN", "en", {{"SettingWordLengthMin", 4}});
        const std::vector<RulesTopic> topics = RulesTopics(language);
        ASSERT_GE(topics.size(), 2u);
        // Index 1 is the words topic. Searching for the phrase alone leaves the rest of the
        // paragraph free to change.
        EXPECT_NE(topics[1].paragraphs[0].find(expected), std::string::npos) << topics[1].paragraphs[0];
    }
}

}  // namespace
