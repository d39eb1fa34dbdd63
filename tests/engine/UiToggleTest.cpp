/*
 * Checks that a toggle's state, look and notifications stay in step, whether a tap or code changes
 * it. The fixture gives the toggle a fill as its graphic and a knob as its handle. Its handler
 * appends each notified value to changes, so that list shows both the number and the order of
 * notifications.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class ToggleTest : public UiFixture {
protected:
    ToggleTest() {
        GameObject* o = AddRect(canvasObject, "Toggle", {0, 0}, {200, 100});  // centred on the screen
        o->AddComponent<Image>();
        toggle = o->AddComponent<Toggle>();
        fill = AddImage(o, "Fill", {0, 0}, {200, 100});
        // The fill covers the whole toggle, so it must not take the taps meant for it.
        fill->raycastTarget = false;
        toggle->graphic = fill;
        GameObject* knob = AddRect(o, "Knob", {10, 0}, {80, 80});
        toggle->handle = &knob->rectTransform();
        connections.push_back(toggle->onValueChanged.Connect([this](bool on) { changes.push_back(on); }));
        app.Frame();
    }

    // The knob's left edge from the toggle's left edge.
    float KnobLeft() const {
        const auto box = toggle->rectTransform().GetWorldCorners();
        return toggle->handle->GetWorldCorners()[0].x - box[0].x;
    }

    Toggle* toggle;
    Image* fill;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, TapFlipsItAndTheLookFollowsTheState) {
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(fill->enabled());
    EXPECT_FLOAT_EQ(KnobLeft(), 10);

    app.Tap({540, 960});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(fill->enabled());
    EXPECT_FLOAT_EQ(KnobLeft(), 200 - 10 - 80) << "the same gap from the right end";
    app.Tap({540, 960});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FLOAT_EQ(KnobLeft(), 10);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // By code: notified once per change, never without one.
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // This changes the state and the fill without an entry in changes: two entries came from the
    // taps and the third from the first SetIsOn(true).
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(fill->enabled());

    toggle->SetInteractable(false);
    // It is off at this point, so a tap that got through would turn it on and fail the check.
    app.Tap({540, 960});
    EXPECT_FALSE(toggle->isOn()) << "a disabled toggle ignores taps";
}

}  // namespace
