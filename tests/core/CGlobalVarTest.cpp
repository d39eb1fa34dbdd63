/*
 * Checks the values CGlobalVar carries from one scene to the next. The forced grid file, grid
 * number and dictionary belong to the singleton instance, use -1 for "not forced" and have to
 * survive a scene load. The dictionary in force is a static member instead, so it outlives the
 * engine that a test builds.
 */
#include "core/CGlobalVar.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"

namespace {

class CGlobalVarTest : public ::testing::Test {
protected:
    CGlobalVarTest() {
        app.engine().RegisterScene("MainMenu", [](engine::GameObject&) {});
        app.engine().RegisterScene("boardgame", [](engine::GameObject&) {});
        app.engine().LoadSceneNow("MainMenu");
    }

    // Declared before app, which is built on it; members are destroyed in reverse order, so the
    // services also outlive the app.
    engine::HeadlessServices services;
    engine::HeadlessApp app{services};
};

TEST_F(CGlobalVarTest, NothingIsForcedOnAFreshInstance) {
    CGlobalVar* global = CGlobalVar::Instance();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetForcedGridFile(), -1);
    EXPECT_EQ(global->GetForcedGridNumInFile(), -1);
    EXPECT_EQ(global->GetForcedLanguageDictionary(), -1);
    EXPECT_TRUE(global->m_IsInitialized);
}

TEST_F(CGlobalVarTest, AForcedGridSurvivesTheSceneLoadAndResetClearsAllThree) {
    CGlobalVar* global = CGlobalVar::Instance();
    global->SetForcedGridFile(4);
    global->SetForcedGridNumInFile(12);
    global->SetForcedLanguageDictionary(static_cast<int>(CGlobalVar::EDictionary::EnglishTWL));

    engine::LoadScene("boardgame");
    // The load was requested with LoadScene, and running a frame lets it take place before the
    // checks.
    app.Frame();
    // Stops the test if the load replaced the instance, because the lines below still read through
    // the old pointer.
    ASSERT_EQ(CGlobalVar::Instance(), global);
    EXPECT_EQ(global->gameObject().name(), "(singleton) CGlobalVar");
    EXPECT_EQ(engine::FindObjectsOfType<CGlobalVar>().size(), 1u);
    EXPECT_EQ(global->GetForcedGridFile(), 4);
    EXPECT_EQ(global->GetForcedGridNumInFile(), 12);
    EXPECT_EQ(global->GetForcedLanguageDictionary(), 1);

    global->ResetForcedGridFileAndNum();
    EXPECT_EQ(global->GetForcedGridFile(), -1);
    EXPECT_EQ(global->GetForcedGridNumInFile(), -1);
    EXPECT_EQ(global->GetForcedLanguageDictionary(), -1);
}

TEST_F(CGlobalVarTest, TheDictionaryInForceIsOneForTheProcess) {
    // Static state would leak into later tests in the same process, so the old value is put back
    // at the end. The EXPECT checks between do not leave the function when they fail, so the
    // restore is still reached.
    const CGlobalVar::EDictionary before = CGlobalVar::m_Dictionary;
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::EnglishSOWPODS;
    engine::LoadScene("boardgame");
    app.Frame();
    EXPECT_EQ(CGlobalVar::m_Dictionary, CGlobalVar::EDictionary::EnglishSOWPODS);
    EXPECT_EQ(static_cast<int>(CGlobalVar::m_Dictionary), 2);
    CGlobalVar::m_Dictionary = before;
}

}  // namespace
