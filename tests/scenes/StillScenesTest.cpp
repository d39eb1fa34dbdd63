// Every screen left alone goes still: once it has settled, the windowed loop would sleep and draw nothing,
// so a page that animates forever (or rebuilds something different every frame) shows up here. The one
// page that does animate on its own, the rules' tracing demo, wakes the loop for each of its steps.

#include <gtest/gtest.h>

#include <string>

#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/ui/Text.h"
#include "menus/CRulesTraceDemo.h"
#include "scenes/SceneRegistry.h"

namespace {

class StillScenesTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(StillScenesTest, SettlesAndThenWakesAtMostOnceASecond) {
    engine::HeadlessServices services(std::string(VORKAL_TEST_FIXTURES) + "/play");
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    scenes::PrepareStart(app.engine());
    ASSERT_TRUE(app.engine().LoadSceneNow(GetParam()));
    app.AdvanceMs(3000);
    const std::int64_t woken = app.framesWoken(), drawn = app.framesDrawn();
    app.AdvanceMs(10000);
    EXPECT_EQ(app.framesDrawn() - drawn, 0);
    EXPECT_LE(app.framesWoken() - woken, 10);
}

INSTANTIATE_TEST_SUITE_P(AllScenes, StillScenesTest,
                         ::testing::Values(scene_names::kMainMenu, scene_names::kBoardGame,
                                           scene_names::kSettings, scene_names::kStatistics,
                                           scene_names::kDictionary, scene_names::kAbout),
                         [](const auto& info) { return std::string(info.param); });

// Frames only when the engine asks: each die of the demo still comes half a second after the last.
TEST(StillScenes, TheRulesDemoWakesTheLoopForEachStep) {
    engine::HeadlessServices services(std::string(VORKAL_TEST_FIXTURES) + "/play");
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    ASSERT_TRUE(app.engine().LoadSceneNow(scene_names::kRulesEN));
    app.RunFrames(3);
    auto demos = engine::FindObjectsOfType<CRulesTraceDemo>();
    ASSERT_EQ(demos.size(), 1u);
    CRulesTraceDemo& demo = *demos.front();
    ASSERT_NE(demo.m_UITextWord, nullptr);
    engine::Engine& e = app.engine();
    std::string shown = demo.m_UITextWord->text();
    double changedAt = e.time();
    int changes = 0, frames = 0;
    while (changes < 8 && frames < 200) {
        const double wake = e.SecondsUntilWake();
        ASSERT_LE(wake, CRulesTraceDemo::kStepSeconds + 1e-3) << shown;
        e.Frame(static_cast<float>(wake > 0 ? wake : 0.016));
        ++frames;
        if (demo.m_UITextWord->text() == shown)
            continue;
        shown = demo.m_UITextWord->text();
        // A die every step; the word back to its first letter after the hold.
        const double step = shown.size() == 1 ? CRulesTraceDemo::kHoldSeconds + CRulesTraceDemo::kStepSeconds
                                              : CRulesTraceDemo::kStepSeconds;
        if (changes > 0) {
            EXPECT_NEAR(e.time() - changedAt, step, 0.02) << shown;
        }
        changedAt = e.time();
        ++changes;
    }
    EXPECT_EQ(changes, 8);
    EXPECT_LE(frames, 8 * 4);
}

}  // namespace
