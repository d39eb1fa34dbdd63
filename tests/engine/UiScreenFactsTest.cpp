// What a phone's screen brings to the layout: its density keeps sizes physical on screens with fewer pixels
// per inch of width than the reference phone, and its safe-area insets keep every control out of notches
// and rounded corners; a tap lands where the control is drawn.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;

namespace {

class UiScreenFactsTest : public engine::testing::UiFixture {
protected:
    UiScreenFactsTest() {
        scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->referencePixelsPerInch = CanvasScaler::kReferencePixelsPerInch;
        // A control in the top-left corner of the canvas.
        corner = AddRect(canvasObject, "Corner", {}, {100, 100});
        RectTransform& rt = corner->rectTransform();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
        rt.anchoredPosition = {};
    }
    CanvasScaler* scaler = nullptr;
    GameObject* corner = nullptr;
};

TEST_F(UiScreenFactsTest, DensityAndSafeAreaPlaceTheCanvas) {
    const struct Case {
        const char* name;
        int width, height;
        float dpi;
        SafeAreaInsets insets;
        float scale;
        Vec2 topLeft;  // the corner control's top-left, in screen pixels
    } cases[] = {
        {"reference phone", 1080, 1920, 420, {}, 1.0f, {0, 1920}},
        {"denser but same shape", 1440, 2560, 560, {}, 1440.0f / 1080, {0, 2560}},
        // 360 dp wide: the layout shrinks less than the screen so that sizes stay physical.
        {"narrow in the hand", 720, 1280, 320, {}, 320.0f / 420, {0, 1280}},
        {"desktop window", 540, 960, 96, {}, 0.5f, {0, 960}},
        {"notch and rounded corners", 1080, 2340, 420, {30, 100, 30, 60}, 1.0f, {30, 2240}},
        {"insets that leave no room are ignored", 1080, 1920, 420, {600, 0, 600, 0}, 1.0f, {0, 1920}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.device.width = c.width;
        services.device.height = c.height;
        services.device.dpi = c.dpi;
        services.device.safeArea = c.insets;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        const auto corners = corner->rectTransform().GetWorldCorners();
        EXPECT_NEAR(corners[1].x, c.topLeft.x, 0.01f);
        EXPECT_NEAR(corners[1].y, c.topLeft.y, 0.01f);
        EXPECT_NEAR(corners[2].x - corners[1].x, 100 * c.scale, 0.01f);
        // The canvas fills the safe area exactly.
        const Rect safe = Canvas::SafeScreenRect();
        const Rect rect = canvasObject->rectTransform().rect();
        EXPECT_NEAR(rect.width * c.scale, safe.width, 0.01f);
        EXPECT_NEAR(rect.height * c.scale, safe.height, 0.01f);
    }
}

TEST_F(UiScreenFactsTest, ATapInsideTheSafeAreaReachesTheControlDrawnThere) {
    services.device.height = 2340;
    services.device.safeArea = {0, 100, 0, 60};
    int clicks = 0;
    Button* button = AddButton(canvasObject, "Button", {0, 0}, {200, 200}, &clicks);
    RectTransform& rt = button->rectTransform();
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {};
    app.Tap({540, 2240 - 100});
    EXPECT_EQ(clicks, 1);
    // Under the notch, above the canvas: nothing.
    app.Tap({540, 2300});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
