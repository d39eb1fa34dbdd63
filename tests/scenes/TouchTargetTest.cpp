// Every control of every scene can be hit with a finger: on the reference phone screen (1080 x 1920 pixels
// at 420 dpi), each one's touch target is at least 48 density-independent pixels (1/160 inch each) wide
// and high. Scenes are taken from the registry, so a scene added later is checked without a word here;
// hidden dialogs are checked too, and the play scene also with a found word in its list.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/CGlobalVar.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "scenes/SceneRegistry.h"
#include "words/CWikiDictionary.h"

namespace {

constexpr float kMinimumDp = 48;
constexpr float kReferenceDpi = 420;

struct Target {
    std::string path;
    float widthDp, heightDp;
};

// The touch target of each control of the loaded scene (active or not), in dp.
std::vector<Target> TouchTargets(engine::Engine& engine) {
    std::vector<Target> targets;
    const float dpPerPixel = 160.0f / kReferenceDpi;
    for (engine::Selectable* control : engine.sceneRoot().GetComponentsInChildren<engine::Selectable>(true)) {
        const engine::Canvas* canvas = control->gameObject().GetComponentInParent<engine::Canvas>();
        const auto corners = control->rectTransform().GetWorldCorners();
        std::vector<engine::Vec2> screen;
        for (const engine::Vec3& corner : corners)
            screen.push_back(canvas ? canvas->WorldToScreenPoint(corner) : corner.xy());
        auto extent = [&](float engine::Vec2::*axis) {
            const auto [low, high] =
                std::minmax_element(screen.begin(), screen.end(),
                                    [&](const auto& a, const auto& b) { return a.*axis < b.*axis; });
            return ((*high).*axis - (*low).*axis) * dpPerPixel;
        };
        targets.push_back({control->gameObject().Path(), extent(&engine::Vec2::x), extent(&engine::Vec2::y)});
    }
    return targets;
}

void ExpectFingerSized(engine::Engine& engine, const std::string& where) {
    const std::vector<Target> targets = TouchTargets(engine);
    for (const Target& t : targets) {
        EXPECT_GE(t.widthDp, kMinimumDp) << where << ": " << t.path << " is " << t.widthDp << " dp wide";
        EXPECT_GE(t.heightDp, kMinimumDp) << where << ": " << t.path << " is " << t.heightDp << " dp high";
    }
}

TEST(TouchTargetTest, EveryControlOfEverySceneIsAtLeast48DpOnTheReferencePhone) {
    engine::HeadlessServices services(std::string(VORKAL_TEST_FIXTURES) + "/play");
    services.device.width = 1080;
    services.device.height = 1920;
    services.device.dpi = kReferenceDpi;
    CWikiDictionary::ResetKeyTables();
    engine::HeadlessApp app(services);
    scenes::RegisterAll(app.engine());
    const std::vector<std::string> names = app.engine().SceneNames();
    ASSERT_FALSE(names.empty());
    std::size_t controls = 0;
    for (const std::string& name : names) {
        ASSERT_TRUE(app.engine().LoadSceneNow(name));
        app.RunFrames(3);
        controls += TouchTargets(app.engine()).size();
        ExpectFingerSized(app.engine(), name);
    }
    EXPECT_GT(controls, names.size()) << "the walk found hardly any control";

    // Buttons made while playing: a found word in the list.
    if (app.engine().HasScene("boardgame")) {
        // The pages walked above may have chosen another dictionary; the fixture's grid is French.
        CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French;
        ASSERT_TRUE(app.engine().LoadSceneNow("boardgame"));
        std::ostringstream out;
        engine::ScriptRunner runner(app, {scenes::TracePathOnPlayGrid}, out);
        for (const char* line : {"frames 2", "tap UIButtonTouchOnStart", "trace CHAT", "frames 3"})
            ASSERT_TRUE(runner.RunLine(line)) << out.str();
        std::string error;
        ASSERT_NE(runner.Resolve("WordButton_CHAT", error), nullptr) << error;
        ExpectFingerSized(app.engine(), "boardgame with a found word");
    }
    // The next test starts as a new process does.
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French;
}

}  // namespace
