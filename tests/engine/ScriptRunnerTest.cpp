/*
 * Plays short command scripts through ScriptRunner on a headless app, then checks the returned
 * code, the report written to `out` and the state left in the app. SetUp only registers two scene
 * callbacks; their objects exist once a script or a start scene loads them, and loading fills
 * `recorder`, `keys` and `field`. Both Run helpers build a new runner over the same app, services
 * and `out`, so a later run in the same test starts from what the earlier one left. A result of 0
 * means the whole script passed, 1 that a line failed.
 */
#include "engine/script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/headless/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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
        // The two checks are independent, so a press and a release seen in the same frame would
        // both be recorded.
        if (Input::PointerWentDown())
            presses.push_back(Input::PointerPosition());
        if (Input::PointerWentUp())
            ++releases;
    }
};

// Shows, from the moment it wakes, what the settings store holds under "Best" and "Player".
class StoreEcho : public Component {
protected:
    // The store is read once, on waking, so later writes do not change the text. A key that is
    // missing at that moment shows as -1 or "nobody".
    void Awake() override {
        KeyValueStore& store = *GetServices().store;
        gameObject().AddComponent<Text>()->SetText(std::to_string(store.GetInt("Best", -1)) + " " +
                                                   store.GetString("Player", "nobody"));
    }
};

// Counts what reaches the app from the keyboard: back key presses, and the field's submissions.
class KeyRecorder : public Component {
public:
    int backs = 0;

protected:
    // The bool adds 1 in a frame where the back key went down and 0 otherwise.
    void Update() override { backs += Input::BackWentDown(); }
};

// googletest builds a new fixture for each test, so the store, the counters and the registered
// scenes start afresh.
class ScriptRunnerTest : public ::testing::Test {
protected:
    // A button filling a rectangle anchored at (anchor) of its parent, running `onClick`.
    GameObject* AddButton(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 position,
                          std::function<void()> onClick) {
        GameObject* o = GameObject::Create(name, parent);
        // Both anchors are the same point, so sizeDelta is the button's full size, and with the
        // pivot in the middle the position is its centre. OpenLink, at (100, 100) from the bottom
        // left corner, covers 50..150 both ways in canvas units.
        o->rectTransform().anchorMin = o->rectTransform().anchorMax = anchor;
        o->rectTransform().pivot = {0.5f, 0.5f};
        o->rectTransform().anchoredPosition = position;
        o->rectTransform().sizeDelta = {100, 100};
        o->AddComponent<Image>();
        // Destroying a Connection disconnects its listener, so the connection is kept in the
        // fixture; dropped here, the button would click without running anything.
        connections.push_back(o->AddComponent<Button>()->onClick.Connect(std::move(onClick)));
        return o;
    }

    void SetUp() override {
        app.engine().RegisterScene("test", [this](GameObject& root) {
            GameObject* canvas = GameObject::Create("Canvas", &root);
            canvas->AddComponent<Canvas>();
            recorder = canvas->AddComponent<PressRecorder>();
            // Both panels hold a child called Label, so a script must write PanelA/Label; the bare
            // name is ambiguous, which the failure cases rely on.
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
            // Inactive, yet still found by name: scripts can check its state, and the dump lists
            // it.
            GameObject::Create("Hidden", canvas)->SetActive(false);
        });
        // A page on a canvas that scales with the screen: an input field, buttons reaching the platform
        // services, and one in the top right corner that moves as the screen changes.
        app.engine().RegisterScene("form", [this](GameObject& root) {
            GameObject* canvas = GameObject::Create("Canvas", &root);
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<CanvasScaler>();
            // Buttons and the field get their taps through the event system. The "test" scene does
            // without one because its recorder reads Input directly.
            GameObject::Create("EventSystem", &root)->AddComponent<EventSystem>();
            keys = root.AddComponent<KeyRecorder>();
            GameObject::Create("StoreEcho", canvas)->AddComponent<StoreEcho>();
            GameObject* fieldObject = GameObject::Create("Field", canvas);
            fieldObject->rectTransform().sizeDelta = {600, 100};
            fieldObject->AddComponent<Image>();
            field = fieldObject->AddComponent<InputField>();
            field->textComponent = GameObject::Create("Text", fieldObject)->AddComponent<Text>();
            connections.push_back(
                field->onSubmit.Connect([this](const std::string& t) { submitted.push_back(t); }));
            AddButton(canvas, "OpenLink", {0, 0}, {100, 100},
                      [] { GetServices().browser->OpenUrl("https://example.org/?q=a%20b"); });
            AddButton(canvas, "Leave", {0, 0}, {300, 100}, [] { GetServices().activity->MoveTaskToBack(); });
            AddButton(canvas, "GoElsewhere", {0, 0}, {500, 100}, [] { LoadScene("Elsewhere"); });
            AddButton(canvas, "Corner", {1, 1}, {-50, -50}, [this] { ++cornerClicks; });
        });
        // One integer and one string, so that `expect-store` is tried against both kinds of entry.
        services.store().SetInt("Count", 7);
        services.store().SetString("Name", "seven");
    }

    // The script is read from memory; "t.vks" is the name that failure reports put before the line
    // number, as in "t.vks:2: ". No start scene is set, so the script has to load one itself.
    int Run(const std::string& script) {
        std::istringstream in(script);
        ScriptRunner runner(app, {}, out);
        return runner.Run(in, "t.vks");
    }

    // The start scene is named before Run and is loaded only once the script's leading set-up
    // commands are done, or not at all if the script goes on to load a scene itself.
    int Run(const std::string& script, const std::string& startScene) {
        std::istringstream in(script);
        ScriptRunner runner(app, {}, out);
        runner.SetStartScene(startScene);
        return runner.Run(in, "t.vks");
    }

    // Must stay above `app`, which is constructed from it; members are destroyed in reverse order,
    // so the app goes first.
    HeadlessServices services;
    HeadlessApp app{services};
    // These three are null until their scene is loaded. The components belong to scene objects, so
    // use the pointers only while that scene is up.
    PressRecorder* recorder = nullptr;
    KeyRecorder* keys = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> submitted;
    int cornerClicks = 0;
    // Declared after the counters that the handlers write to, so the handlers are disconnected
    // before those counters are destroyed.
    std::vector<Connection> connections;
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
                  "expect-no-store Missing\n"
                  "wait 100\n"),
              0)
        << out.str();
    // Stops the test here if nothing was recorded, since the next check indexes the first press.
    ASSERT_EQ(recorder->presses.size(), 1u);
    // The target starts at (100, 200) and measures 40 by 60, so its centre is (100 + 20, 200 +
    // 30).
    EXPECT_EQ(recorder->presses[0], (Vec2{120, 230}));
    EXPECT_EQ(recorder->releases, 1);
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineAndBothValues) {
    struct Case {
        const char* line;
        const char* reported;
    };
    // Failed checks, unknown names and malformed commands all have to end the same way: result 1
    // and a report quoting the line. `reported` need only occur somewhere in the output.
    const Case cases[] = {
        {"expect PanelB/Label text \"in PanelA\"", "expected: \"in PanelA\"\n  actual:   \"in PanelB\""},
        {"expect Label text \"x\"", "Label names more than one object"},
        {"expect Nowhere active 1", "no object named Nowhere"},
        {"expect Hidden active 1", "expected: active 1\n  actual:   active 0"},
        {"expect-store Missing 1", "Missing is not in the store"},
        {"expect-store Count 8", "expected: Count = \"8\""},
        {"expect-no-store Count", "expected: Count is not in the store\n  actual:   Count is in the store"},
        {"trace CAT", "no play grid"},
        {"jump 3", "unknown command jump"},
        {"frames", "wrong number of arguments; usage: frames N"},
        {"expect Hidden visible 1", "expect checks text or active"},
        {"screenshot a.png", "screenshots need the SDL backend"},
        {"expect-url \"https://example.org\"",
         "expected: \"https://example.org\"\n  actual:   no address was opened"},
        {"expect-background 1",
         "expected: sent to the background 1 times\n  actual:   sent to the background 0 times"},
        {"expect-background -1", "takes a count"},
        {"backspace 0", "at least 1"},
        {"key f1", "no key named f1"},
        {"resize 0 1920", "positive width and height"},
        {"resize 1080", "usage: resize WIDTH HEIGHT"},
        {"store Count seven", "store takes an integer"},
    };
    for (const Case& c : cases) {
        // The stream is shared by all runs; without clearing it, a message from an earlier case
        // could satisfy the searches below.
        out.str("");
        EXPECT_EQ(Run(std::string("scene test\n") + c.line + "\n"), 1) << c.line;
        EXPECT_NE(out.str().find(std::string("t.vks:2: ") + c.line), std::string::npos) << out.str();
        EXPECT_NE(out.str().find(c.reported), std::string::npos) << out.str();
    }
}

TEST_F(ScriptRunnerTest, DumpIsJsonWithPathsTextsAndRects) {
    // The scene stays loaded in the app after the runner is gone, so it can be dumped afterwards.
    ASSERT_EQ(Run("scene test\n"), 0);
    const std::string json = DumpSceneJson(app.engine());
    EXPECT_NE(json.find("\"path\": \"Canvas/PanelA/Label\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"text\": \"in PanelA\""), std::string::npos);
    // The order is x, y, width, height, with the lower left corner first and one decimal each.
    EXPECT_NE(json.find("\"rect\": [100.0,200.0,40.0,60.0]"), std::string::npos) << json;
    // A single search string across three keys also fixes their order and spacing.
    EXPECT_NE(json.find("\"name\": \"Hidden\", \"path\": \"Canvas/Hidden\", \"active\": false"),
              std::string::npos);
}

}  // namespace

namespace {

TEST_F(ScriptRunnerTest, SetUpCommandsRunBeforeTheStartSceneWakes) {
    // The first three commands need no scene, so they run before "form" loads and StoreEcho wakes
    // to "42 Ann Lee"; loaded any earlier, it would show "-1 nobody". The stub gives
    // LoadScene("Elsewhere") a scene to load, holding an object named ElsewhereStub.
    EXPECT_EQ(Run("store Best 42\n"
                  "store-text Player \"Ann Lee\"\n"
                  "stub-scene Elsewhere\n"
                  "expect StoreEcho text \"42 Ann Lee\"\n"
                  "store Best 43\n"
                  "expect-store Best 43\n"
                  "expect-store Player \"Ann Lee\"\n"
                  "tap GoElsewhere\n"
                  "expect ElsewhereStub active 1\n",
                  "form"),
              0)
        << out.str();
    EXPECT_EQ(app.engine().activeSceneName(), "Elsewhere");

    // A script that opens on a scene of its own never loads the start scene.
    out.str("");
    // The result wanted here is 1: StoreEcho exists only in "form", so failing to find it shows
    // that "form" was not loaded.
    EXPECT_EQ(Run("store Best 1\nscene test\nexpect StoreEcho active 1\n", "form"), 1);
    EXPECT_NE(out.str().find("no object named StoreEcho"), std::string::npos) << out.str();
    // A stub also replaces a scene already registered under that name: "test" now holds testStub.
    EXPECT_EQ(Run("stub-scene test\nscene test\nexpect testStub active 1\n", ""), 0) << out.str();
}

TEST_F(ScriptRunnerTest, KeysReachTheFocusedField) {
    // Text typed before the field has focus is lost. Then "chats" loses one letter and two more,
    // leaving "ch"; tab adds nothing, and "ez moi" completes "chez moi". Return submits it and
    // escape arrives as the back key.
    EXPECT_EQ(Run("type early\n"
                  "tap Field\n"
                  "type chats\n"
                  "backspace\n"
                  "backspace 2\n"
                  "key tab\n"
                  "expect Field text \"ch\"\n"
                  "type \"ez moi\"\n"
                  "key return\n"
                  "key escape\n",
                  "form"),
              0)
        << out.str();
    EXPECT_EQ(submitted, (std::vector<std::string>{"chez moi"}));
    EXPECT_EQ(keys->backs, 1);
}

TEST_F(ScriptRunnerTest, ChecksTheAddressesOpenedAndTheTripsToTheBackground) {
    // The background count is a running total, so two taps on Leave give 2. The address must
    // arrive exactly as passed, with its %20 intact.
    EXPECT_EQ(Run("expect-url \"\"\n"
                  "expect-background 0\n"
                  "tap OpenLink\n"
                  "expect-url \"https://example.org/?q=a%20b\"\n"
                  "tap Leave\n"
                  "tap Leave\n"
                  "expect-background 2\n",
                  "form"),
              0)
        << out.str();
}

TEST_F(ScriptRunnerTest, ResizeMovesLayoutAndHitTests) {
    // At the reference size the corner button's centre is at (1030, 1870); on half the screen the canvas
    // scales by a half, so the button is drawn, and answers, at (515, 935) and no longer at the old spot.
    EXPECT_EQ(Run("resize 540 960\n"
                  "down 1030 1870\n"
                  "up\n"
                  "tap Corner\n",
                  "form"),
              0)
        << out.str();
    EXPECT_EQ(services.device.width, 540);
    EXPECT_EQ(services.device.height, 960);
    // Only the tap by name counts; the raw press at the old spot must not add a click.
    EXPECT_EQ(cornerClicks, 1);
    // Half of 1080 - 50 is 515 and half of 1920 - 50 is 935.
    EXPECT_EQ(ScreenCenterOf(*FindObject("Corner")), (Vec2{515, 935}));
}

}  // namespace
