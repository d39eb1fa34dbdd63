// Fitting a world-space canvas to the main camera: the four modes on the worked numbers, the perspective
// view, and the sizes and missing camera that would divide by zero.

#include <gtest/gtest.h>

#include "engine/headless/HeadlessApp.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CCanvasWorldSpace.h"

using namespace engine;
using Mode = CCanvasWorldSpace::EMode;

namespace {

class CCanvasWorldSpaceTest : public ::testing::Test {
protected:
    // The app is built on these services, so they come first and are destroyed last.
    HeadlessServices services;
    HeadlessApp app{services};

    // With an aspect of 0.5 the view is 5 units wide and 10 high. The camera stands 10 units from
    // a canvas at the origin, a distance that matters only to the perspective view.
    Camera* MakeCamera() {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;  // a view 10 units high
        camera->aspectOverride = 0.5f;
        camera->rectTransform().SetLocalPosition({0, 0, -10});
        return camera;
    }

    // The mode is set before any frame runs, because the component fits the canvas when it starts.
    CCanvasWorldSpace* MakeCanvas(Mode mode, Vec2 size) {
        GameObject* o = GameObject::Create("WorldCanvas");
        o->rectTransform().sizeDelta = size;
        auto* fit = o->AddComponent<CCanvasWorldSpace>();
        fit->m_FitMode = mode;
        return fit;
    }
};

TEST_F(CCanvasWorldSpaceTest, ScalesA10By16CanvasToTheViewInEachMode) {
    // The screen has the same 0.5 proportion as the camera. The homothetic mode takes its canvas
    // width from the screen, so the two have to agree for the numbers below.
    services.device.width = 500;
    services.device.height = 1000;
    MakeCamera();
    struct Case {
        Mode mode;
        Vec3 scale;
        float width;  // the canvas's width after the fit
    };
    // The view is 5 by 10 and the canvas 10 by 16, giving ratios of 5 / 10 = 0.5 and 10 / 16 =
    // 0.625. Fitting both dimensions uses each on its own axis, fitting inside takes the smaller
    // and fitting outside the larger. In the homothetic mode the width becomes 8, so 5 / 8 is also
    // 0.625 and the content is not stretched.
    const Case cases[] = {
        {Mode::FitBothDimensions, {0.5f, 0.625f, 1}, 10},
        {Mode::FitInsideAndKeepCanvasRatio, {0.5f, 0.5f, 1}, 10},
        {Mode::FitOutsideAndKeepCanvasRatio, {0.625f, 0.625f, 1}, 10},
        // The canvas takes the screen's proportions: 16 / (1000 / 500) = 8 units wide.
        {Mode::FitBothDimensionsButKeepContentHomothetic, {0.625f, 0.625f, 1}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each case needs a new canvas, since a fit changes the scale and may change the size it
        // would next start from.
        CCanvasWorldSpace* fit = MakeCanvas(c.mode, {10, 16});
        app.Frame();  // fitted when it starts
        const RectTransform& t = fit->rectTransform();
        EXPECT_FLOAT_EQ(t.localScale.x, c.scale.x);
        EXPECT_FLOAT_EQ(t.localScale.y, c.scale.y);
        EXPECT_FLOAT_EQ(t.localScale.z, 1);
        EXPECT_FLOAT_EQ(t.sizeDelta.x, c.width);
        fit->gameObject().Destroy();
    }
}

TEST_F(CCanvasWorldSpaceTest, APerspectiveViewIsMeasuredAtTheCanvasDistance) {
    Camera* camera = MakeCamera();
    camera->orthographic = false;
    camera->fieldOfView = 90;  // the view is 2 x distance high
    camera->aspectOverride = 1;
    CCanvasWorldSpace* fit = MakeCanvas(Mode::FitBothDimensions, {4, 5});
    // Fitted directly, without a frame. At distance 10 and 90 degrees the view is 2 * 10 * tan(45)
    // = 20 high, and as wide with an aspect of 1, so the scales are 20 / 4 = 5 and 20 / 5 = 4.
    ASSERT_TRUE(fit->Fit());
    EXPECT_NEAR(fit->rectTransform().localScale.x, 20.0f / 4, 1e-4);
    EXPECT_NEAR(fit->rectTransform().localScale.y, 20.0f / 5, 1e-4);
}

TEST_F(CCanvasWorldSpaceTest, SkipsTheFitWithAWarningWhenItCannotBeMade) {
    struct Case {
        const char* what;
        bool camera;
        Vec2 canvas;
        int screenWidth, screenHeight;
    };
    const Case cases[] = {
        {"no main camera", false, {10, 16}, 500, 1000},
        {"a canvas without width", true, {0, 16}, 500, 1000},
        {"a canvas without height", true, {10, 0}, 500, 1000},
        {"a screen without height", true, {10, 16}, 500, 0},
        {"a screen without width", true, {10, 16}, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.device.width = c.screenWidth;
        services.device.height = c.screenHeight;
        Camera* camera = c.camera ? MakeCamera() : nullptr;
        if (camera)
            camera->aspectOverride = 0;  // follows the screen
        // This mode divides by the canvas size and by the proportions of the screen, so each of
        // the bad sizes matters to it.
        CCanvasWorldSpace* fit = MakeCanvas(Mode::FitBothDimensionsButKeepContentHomothetic, c.canvas);
        // Emptied just before the frame, so that the single warning counted below belongs to this
        // case.
        services.log.lines.clear();
        app.Frame();
        const RectTransform& t = fit->rectTransform();
        // A skipped fit must change nothing: neither the scale nor the canvas size may be left
        // half adjusted.
        EXPECT_EQ(t.localScale, (Vec3{1, 1, 1}));
        EXPECT_EQ(t.sizeDelta, c.canvas);
        EXPECT_TRUE(services.log.Contains("is not fitted")) << "a warning says why";
        EXPECT_EQ(services.log.Count(LogLevel::Warning), 1u);
        fit->gameObject().Destroy();
        if (camera)
            camera->gameObject().Destroy();
        // Runs one more frame after the objects are destroyed, before the next case creates its
        // own camera and canvas.
        app.Frame();
    }
}

}  // namespace
