// What the app does before its first scene: it opens on the main menu, and it chooses the dictionary
// whatever scene it opens on, so that a start straight on the board plays the stored dictionary.

#include <gtest/gtest.h>

#include <string>

#include "core/CGlobalVar.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "scenes/SceneRegistry.h"

namespace {

TEST(StartScene, OpensOnTheMainMenu) {
    engine::HeadlessServices services;
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    EXPECT_EQ(scenes::FirstScene(app.engine()), "MainMenu");
}

TEST(StartScene, TheBoardOpenedFirstPlaysTheStoredDictionary) {
    engine::HeadlessServices services(std::string(VORKAL_TEST_FIXTURES) + "/play");
    services.device.language = "fr";
    services.store().SetInt("SettingDictionary", 2);
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French;
    scenes::PrepareStart(app.engine());
    EXPECT_EQ(CGlobalVar::m_Dictionary, CGlobalVar::EDictionary::EnglishSOWPODS);
    ASSERT_TRUE(app.engine().LoadSceneNow("boardgame"));
    app.RunFrames(2);
    bool sowpods = false;
    for (const engine::LogLine& line : services.log.lines)
        sowpods = sowpods || line.text.rfind("File = grids-en-sowpods/", 0) == 0;
    EXPECT_TRUE(sowpods) << "the board loads a European English grid";
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French;
}

}  // namespace
