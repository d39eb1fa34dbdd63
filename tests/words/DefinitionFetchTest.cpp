// Definition files that arrive after they were first asked for, as in the browser build, which fetches
// them when first needed: the definitions show once they are here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "game/PlaySceneFixture.h"
#include "words/CDlgDefinition.h"

namespace {

// The fixture's files, with the definition files on their way until Arrive().
class FetchingResources final : public engine::FolderResources {
public:
    using FolderResources::FolderResources;
    std::optional<std::string> LoadText(std::string_view path) override {
        if (Pending(path))
            return std::nullopt;
        return FolderResources::LoadText(path);
    }
    bool Pending(std::string_view path) override { return !m_Arrived && path.find("dic_") != path.npos; }
    void Arrive() { m_Arrived = true; }

private:
    bool m_Arrived = false;
};

class DefinitionFetchTest : public PlaySceneFixture {
protected:
    DefinitionFetchTest() {
        auto fetching = std::make_unique<FetchingResources>(std::string(VORKAL_TEST_FIXTURES) + "/play");
        resources = fetching.get();
        services.UseResources(std::move(fetching));
    }
    FetchingResources* resources = nullptr;
};

TEST_F(DefinitionFetchTest, TheDefinitionUnderTheBoardShowsWhenItsFileArrives) {
    Game& g = StartGame();
    ASSERT_TRUE(g.OnValidateInputWord("CHAT"));
    EXPECT_EQ(g.m_UITextDefinition->text(), "");
    app.RunFrames(3);
    EXPECT_EQ(g.m_UITextDefinition->text(), "") << "nothing to show while the file is on its way";
    resources->Arrive();
    app.Frame();
    EXPECT_EQ(g.m_UITextDefinition->text(), CWikiDictionary::GetDefinition("CHAT", 0));
    EXPECT_FALSE(g.m_UITextDefinition->text().empty());

    // A word found while the first one's file is on its way keeps its own definition.
    resources = nullptr;
    auto fetching = std::make_unique<FetchingResources>(std::string(VORKAL_TEST_FIXTURES) + "/play");
    FetchingResources& again = *fetching;
    services.UseResources(std::move(fetching));
    ASSERT_TRUE(g.OnValidateInputWord("LUNES"));
    again.Arrive();
    ASSERT_TRUE(g.OnValidateInputWord("LUNE"));
    const std::string luneShown = g.m_UITextDefinition->text();
    EXPECT_EQ(luneShown.substr(0, 20), CWikiDictionary::GetDefinition("LUNE", 0).substr(0, 20));
    app.Frame();
    EXPECT_EQ(g.m_UITextDefinition->text(), luneShown);
}

TEST_F(DefinitionFetchTest, TheDialogWaitsForTheFileThenShowsTheFullDefinition) {
    Game& g = StartGame();
    auto& dlg = *g.m_DlgDefinition->GetComponent<CDlgDefinition>();
    g.OnShowDefinition("CHAT");
    EXPECT_EQ(dlg.m_UITextDefinition->text(), "...");
    app.RunFrames(2);
    EXPECT_EQ(dlg.m_UITextDefinition->text(), "...");
    resources->Arrive();
    app.Frame();
    EXPECT_EQ(dlg.m_UITextDefinition->text(), CWikiDictionary::GetFullDefinition("CHAT", 0));
    EXPECT_FALSE(dlg.m_UITextDefinition->text().empty());
}

}  // namespace
