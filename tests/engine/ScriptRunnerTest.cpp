#include "engine/headless/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/headless/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Remembers where the pointer went down.
class PressRecorder : public Component {
public:
    std::vector<Vec2> presses;
    int releases = 0;

protected:
    void Update() override {
        if (Input::PointerWentDown())
            presses.push_back(Input::PointerPosition());
        if (Input::PointerWentUp())
            ++releases;
    }
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.engine().RegisterScene("test", [this](GameObject& root) {
            GameObject* canvas = GameObject::Create("Canvas", &root);
            canvas->AddComponent<Canvas>();
            recorder = canvas->AddComponent<PressRecorder>();
            for (const char* panel : {"PanelA", "PanelB"}) {
                GameObject* p = GameObject::Create(panel, canvas);
                GameObject* label = GameObject::Create("Label", p);
                label->AddComponent<Text>()->SetText(std::string("in ") + panel);
            }
            GameObject* target = GameObject::Create("Target", canvas);
            target->rectTransform().anchorMin = target->rectTransform().anchorMax = {0, 0};
            target->rectTransform().pivot = {0, 0};
            target->rectTransform().anchoredPosition = {100, 200};
            target->rectTransform().sizeDelta = {40, 60};
            GameObject::Create("Hidden", canvas)->SetActive(false);
        });
        services.store().SetInt("Count", 7);
        services.store().SetString("Name", "seven");
    }

    int Run(const std::string& script) {
        std::istringstream in(script);
        ScriptRunner runner(app, {}, out);
        return runner.Run(in, "t.vks");
    }

    HeadlessServices services;
    HeadlessApp app{services};
    PressRecorder* recorder = nullptr;
    std::ostringstream out;
};

TEST_F(ScriptRunnerTest, PlaysThroughAndChecksWhatItSees) {
    EXPECT_EQ(Run("# a comment\n"
                  "scene test\n"
                  "frames 2\n"
                  "tap Target   # centre of the target\n"
                  "expect PanelA/Label text \"in PanelA\"\n"
                  "expect Hidden active 0\n"
                  "expect Target active 1\n"
                  "expect-store Count 7\n"
                  "expect-store Name seven\n"
                  "wait 100\n"),
              0)
        << out.str();
    ASSERT_EQ(recorder->presses.size(), 1u);
    EXPECT_EQ(recorder->presses[0], (Vec2{120, 230}));
    EXPECT_EQ(recorder->releases, 1);
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineAndBothValues) {
    struct Case {
        const char* line;
        const char* reported;
    };
    const Case cases[] = {
        {"expect PanelB/Label text \"in PanelA\"", "expected: \"in PanelA\"\n  actual:   \"in PanelB\""},
        {"expect Label text \"x\"", "Label names more than one object"},
        {"expect Nowhere active 1", "no object named Nowhere"},
        {"expect Hidden active 1", "expected: active 1\n  actual:   active 0"},
        {"expect-store Missing 1", "Missing is not in the store"},
        {"expect-store Count 8", "expected: Count = \"8\""},
        {"trace CAT", "no play grid"},
        {"jump 3", "unknown command"},
        {"screenshot a.png", "screenshots need the SDL backend"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(Run(std::string("scene test\n") + c.line + "\n"), 1) << c.line;
        EXPECT_NE(out.str().find(std::string("t.vks:2: ") + c.line), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(c.reported), std::string::npos) << out.str();
    }
}

TEST_F(ScriptRunnerTest, DumpIsJsonWithPathsTextsAndRects) {
    ASSERT_EQ(Run("scene test\n"), 0);
    const std::string json = DumpSceneJson(app.engine());
    EXPECT_NE(json.find("\"path\": \"Canvas/PanelA/Label\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"text\": \"in PanelA\""), std::string::npos);
    EXPECT_NE(json.find("\"rect\": [100.0,200.0,40.0,60.0]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"name\": \"Hidden\", \"path\": \"Canvas/Hidden\", \"active\": false"),
              std::string::npos);
}

}  // namespace
