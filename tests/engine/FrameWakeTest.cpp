// When the engine asks for its next frame, and what counts as a change of the picture.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "UiFixture.h"
#include "engine/Engine.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Infinity compares equal to itself, so "no frame due" can be checked with an exact EXPECT_EQ,
// while the finite waits need a tolerance.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Gives the tests one routine that waits for times and one that waits for frames. Both raise
// steps, which shows whether a frame resumed a routine or passed it by.
class Waiter : public Component {
public:
    std::function<Routine()> routine;
    int steps = 0;
    // steps stays 0 until the first wait is over. The second wait only begins in the frame that
    // ends the first, so the two times add up rather than run side by side.
    Routine Sleep(float first, float second) {
        co_await WaitSeconds(first);
        ++steps;
        co_await WaitSeconds(second);
        ++steps;
    }
    // Has no end of its own: it goes on asking for the next frame until the routine is stopped
    // from outside.
    Routine EveryFrame() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};

class FrameWakeTest : public engine::testing::UiFixture {
protected:
    // A component that is still due to start makes the next frame due at once. Without these
    // frames the tests would begin with a wake time of 0 instead of kNever.
    FrameWakeTest() {
        waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
        app.RunFrames(2);  // everything started
    }
    Engine& e() { return app.engine(); }
    Waiter* waiter = nullptr;
};

TEST_F(FrameWakeTest, NothingScheduledMeansNoFrameIsDue) {
    EXPECT_EQ(e().SecondsUntilWake(), kNever);
}

TEST_F(FrameWakeTest, RoutinesWaitingForATimeWakeOnTimeHoweverFarApartTheFramesAre) {
    waiter->StartRoutine(waiter->Sleep(0.4f, 2.5f));
    // The wait is given as a float, and 0.4f is not exactly 0.4 once widened to double, hence the
    // tolerance here and below.
    EXPECT_NEAR(e().SecondsUntilWake(), 0.4, 1e-6);
    e().Frame(0.1f);
    EXPECT_NEAR(e().SecondsUntilWake(), 0.3, 1e-6);
    // One frame exactly when it is due resumes the routine, which then waits again.
    e().Frame(static_cast<float>(e().SecondsUntilWake()));
    // The 0.4 s wait was used up by frames of 0.1 s and about 0.3 s. The second length went
    // through a cast to float, so a frame that meets the due time within rounding has to be enough
    // to resume.
    EXPECT_EQ(waiter->steps, 1);
    EXPECT_NEAR(e().SecondsUntilWake(), 2.5, 1e-6);
    e().Frame(2.5f);
    EXPECT_EQ(waiter->steps, 2);
    EXPECT_EQ(e().SecondsUntilWake(), kNever);
}

TEST_F(FrameWakeTest, ARoutineWaitingForFramesKeepsTheLoopAwakeUntilStopped) {
    // The first step runs inside StartRoutine and stops at NextFrame, so a frame is already due
    // before the loop below runs one.
    const RoutineId id = waiter->StartRoutine(waiter->EveryFrame());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e().SecondsUntilWake(), 0);
        e().Frame(0.016f);
    }
    waiter->StopRoutine(id);
    // The wake time is read a frame after the stop, so the test does not settle what it is between
    // StopRoutine and that frame.
    e().Frame(0.016f);
    EXPECT_EQ(e().SecondsUntilWake(), kNever);
}

TEST_F(FrameWakeTest, AskingForAFrameHoldsUntilItsTimeIsReached) {
    WakeAfter(1.0);
    WakeAfter(3.0);  // the earliest request wins
    // 0.25 and 0.75 are exact in binary and add up to exactly 1.0, so the second frame lands on
    // the earlier request without a rounding error.
    e().Frame(0.25f);
    EXPECT_NEAR(e().SecondsUntilWake(), 0.75, 1e-6);
    e().Frame(0.75f);
    // The request for 3.0 s does not live on for the remaining 2 s: once the earliest time is
    // reached, nothing is left scheduled.
    EXPECT_EQ(e().SecondsUntilWake(), kNever);
    // KeepAwake covers a single frame, so code that wants to stay awake longer has to call it
    // again.
    KeepAwake();
    EXPECT_EQ(e().SecondsUntilWake(), 0);
    e().Frame(0.016f);
    EXPECT_EQ(e().SecondsUntilWake(), kNever);
}

TEST_F(FrameWakeTest, InputASceneLoadAComponentDueToStartOrTheAppLeavingNeedTheNextFrame) {
    // Each cause starts from an idle engine and must make a frame due at once. The order matters
    // for the last two: coming back is only a change because the cause before it left the app
    // paused.
    const std::function<void()> causes[] = {
        [&] {
            e().input().SetPointer(true, {10, 10});
        },
        [&] { e().input().PressBack(); },
        [&] { e().input().AddTypedText("a"); },
        [&] {
            e().RegisterScene("other", [](GameObject&) {});
            e().RequestLoadScene("other");
        },
        [&] { GameObject::Create("Late")->AddComponent<Waiter>(); },
        [&] { e().SetApplicationPaused(true); },
        [&] { e().SetApplicationPaused(false); },
    };
    for (const auto& cause : causes) {
        e().Frame(0.016f);
        // Stops the test if something is still scheduled, since a wake time of 0 after the cause
        // would then prove nothing about that cause.
        ASSERT_EQ(e().SecondsUntilWake(), kNever);
        cause();
        EXPECT_EQ(e().SecondsUntilWake(), 0);
        e().Frame(0.016f);
        // Releases the pointer that the first cause pressed. This is input too, so another frame
        // follows to use it up before the next cause is tried.
        e().input().SetPointer(false, {10, 10});
        e().Frame(0.016f);
    }
}

// Sets up a canvas with a visible image, a visible label and an inactive image, so that a test can
// change something drawn or something not drawn and compare signatures.
class DrawSignatureTest : public engine::testing::UiFixture {
protected:
    DrawSignatureTest() {
        image = AddImage(canvasObject, "Image", {0, 0}, {100, 100});
        text = AddRect(canvasObject, "Label", {0, 200}, {300, 50})->AddComponent<Text>();
        text->SetText("3:00");
        hidden = AddImage(canvasObject, "Hidden", {0, -200}, {10, 10});
        hidden->gameObject().SetActive(false);
        app.RunFrames(1);
    }
    // The size is the same in each call, so two different signatures can only come from what is in
    // the scene.
    std::uint64_t Signature() const { return DrawSignature(1080, 1920); }
    Engine& e() { return app.engine(); }

    Image* image = nullptr;
    Text* text = nullptr;
    Image* hidden = nullptr;
};

TEST_F(DrawSignatureTest, EveryFieldThatIsDrawnChangesIt) {
    auto sprite = std::make_shared<Sprite>();
    // The changes pile up on the same objects, in this order. Those that turn off, hide or destroy
    // an object stand last, because a later change to something no longer drawn would not alter
    // the signature.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"text", [&] { text->SetText("2:59"); }},
        {"text colour", [&] { text->color = Color(1, 0.5f, 0, 1); }},
        {"font size", [&] { text->fontSize = 30; }},
        {"alignment", [&] { text->alignment = TextAnchor::MiddleCenter; }},
        {"image colour", [&] { image->color.a = 0.5f; }},
        {"pressed tint", [&] { image->stateTint = Color(0.8f, 0.8f, 0.8f, 1); }},
        {"sprite", [&] { image->sprite = sprite; }},
        {"corner radius", [&] { image->cornerRadius = 8; }},
        {"moved", [&] { image->rectTransform().anchoredPosition.x += 0.5f; }},
        {"resized", [&] { image->rectTransform().sizeDelta.y = 120; }},
        {"turned", [&] { image->rectTransform().localRotationZ = 15; }},
        {"scaled",
         [&] {
             image->rectTransform().localScale = {1.1f, 1.1f, 1};
         }},
        {"anchors",
         [&] {
             text->rectTransform().anchorMax = {1, 1};
         }},
        {"pivot",
         [&] {
             text->rectTransform().pivot = {0, 0};
         }},
        {"reordered", [&] { image->gameObject().SetAsLastSibling(); }},
        {"new object",
         [&] {
             AddImage(canvasObject, "New", {0, 0}, {1, 1});
         }},
        {"canvas order", [&] { canvas->sortingOrder = 3; }},
        {"object shown", [&] { hidden->gameObject().SetActive(true); }},
        {"image turned off", [&] { image->SetEnabled(false); }},
        {"object hidden", [&] { image->gameObject().SetActive(false); }},
        {"destroyed", [&] { text->gameObject().Destroy(); }},
    };
    for (const auto& [what, change] : changes) {
        // Taken afresh in each round, so a change is compared with the state the earlier ones left
        // and not with the untouched scene.
        const std::uint64_t before = Signature();
        change();
        // Read before any frame runs. Even Destroy, whose teardown waits for the frame, has to
        // show in the signature at once.
        EXPECT_NE(Signature(), before) << what;
        // Lets the frame finish what the change began, such as a pending destroy, so that the next
        // "before" is not taken halfway.
        app.RunFrames(1);
    }
}

TEST_F(DrawSignatureTest, WhatIsNotDrawnLeavesItAlone) {
    const std::uint64_t before = Signature();
    // Frames that change nothing must not move the signature, or an idle screen would be drawn
    // again and again.
    app.RunFrames(3);
    hidden->color = Color(1, 0, 0, 1);
    hidden->rectTransform().anchoredPosition.x = 40;
    image->gameObject().SetName("Renamed");
    // Raycasting decides what a pointer hits, not what is seen.
    image->raycastTarget = false;
    EXPECT_EQ(Signature(), before);
    // One pixel more in height counts as a change although the scene is the same.
    EXPECT_NE(DrawSignature(1080, 1921), before);
}

TEST_F(DrawSignatureTest, MeshesCamerasAndFocusCount) {
    GameObject* cameraObject = GameObject::Create("Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    GameObject* meshObject = GameObject::Create("Mesh");
    auto* filter = meshObject->AddComponent<MeshFilter>();
    filter->mesh = std::make_shared<Mesh>();
    meshObject->AddComponent<MeshRenderer>();
    auto* field = AddRect(canvasObject, "Field", {0, 400}, {300, 60})->AddComponent<InputField>();
    field->textComponent = text;
    app.RunFrames(1);
    // Unlike the table above, no frame runs between these changes: the signature is expected to
    // follow the fields as they are set.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"background", [&] { camera->backgroundColor = Color(0, 0, 0, 1); }},
        {"camera moved", [&] { cameraObject->rectTransform().localPositionZ = -20; }},
        {"mesh rebuilt",
         [&] {
             // The mesh is altered in place and the filter keeps the same pointer, so the
             // signature has to depend on the contents of the mesh.
             filter->mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
         }},
        {"mesh order", [&] { meshObject->GetComponent<MeshRenderer>()->sortingOrder = 2; }},
        {"caret", [&] { field->caretWidth = 2; }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = Signature();
        change();
        EXPECT_NE(Signature(), before) << what;
    }
    // Rebuilt the same, as a trail does every frame: nothing to draw.
    const std::uint64_t before = Signature();
    // A signature that counted calls to SetVertices would differ here; the same three vertices
    // must give the same value.
    filter->mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(Signature(), before);
}

TEST_F(DrawSignatureTest, ThePacerDrawsChangesAndStaysAwakeOneFrameAfter) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.FrameRan(e(), 1080, 1920, 0, false));  // the first frame
    EXPECT_FALSE(pacer.FrameRan(e(), 1080, 1920, 0, false));
    // The frame before drew nothing, so the pacer adds no wake-up of its own to an engine that has
    // nothing scheduled.
    EXPECT_EQ(pacer.SecondsUntilNextFrame(e()), kNever);
    text->SetText("2:59");
    EXPECT_TRUE(pacer.FrameRan(e(), 1080, 1920, 0, false));
    // After a frame that was drawn the next one is due at once, where the undrawn frame above gave
    // kNever.
    EXPECT_EQ(pacer.SecondsUntilNextFrame(e()), 0);
    EXPECT_FALSE(pacer.FrameRan(e(), 1080, 1920, 0, false));
    EXPECT_TRUE(pacer.FrameRan(e(), 1080, 1920, 7, false));  // the backend's own change
    EXPECT_TRUE(pacer.FrameRan(e(), 1080, 1920, 7, true));   // uncovered
    pacer.Invalidate();
    // The size, the 7 and the scene are as in the call before and nothing was uncovered, so only
    // Invalidate can cause this draw.
    EXPECT_TRUE(pacer.FrameRan(e(), 1080, 1920, 7, false));
    // FrameRan was called seven times. Five calls returned true: the first frame, the new text,
    // the change from 0 to 7, the uncovering and the invalidation.
    EXPECT_EQ(pacer.framesRun(), 7);
    EXPECT_EQ(pacer.framesDrawn(), 5);
}

}  // namespace
