/*
 * Checks how a scroll view maps normalized positions to the place of its content, keeps that place
 * in range and lets a flick run out. Each test changes sizes, positions or pointer input on the
 * fixture's one content and reads its anchoredPosition. Drags, coasting and the correction after a
 * resize need app.Frame() to take effect, while the position setters act at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        // A 400 x 300 viewport with a 1000 x 900 content, pivot and anchors at the top-left.
        view = AddRect(canvasObject, "Scroll", {0, 0}, {400, 300});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        content = &GameObject::Create("Content", view)->rectTransform();
        // With both anchors on one point, sizeDelta is the content's size itself, and
        // anchoredPosition is {0, 0} while its top-left corner rests on the viewport's.
        content->anchorMin = content->anchorMax = {0, 1};
        content->pivot = {0, 1};
        content->sizeDelta = {1000, 900};
        scroll->content = content;
    }
    GameObject* view;
    ScrollRect* scroll;
    RectTransform* content;
};

struct PositionCase {
    float set;
    float read;
    // A 600 here stands for a content at x = -600, which the comparison turns round; the other
    // values are used as they are.
    float contentX;  // horizontal: 600 hidden
    float contentY;  // vertical: 600 hidden
};

TEST_F(ScrollRectTest, NormalizedPositionsAreClampedToTheEnds) {
    EXPECT_TRUE(view->GetComponent<RectMask2D>()) << "the viewport clips its content";
    const PositionCase cases[] = {
        {-0.5f, 0, 0, 0}, {0, 0, 0, 0}, {0.25f, 0.25f, -150, 150}, {1, 1, 600, 600}, {3, 1, 600, 600},
    };
    for (const PositionCase& c : cases) {
        // For 0.25 a quarter of the hidden 600 moves the content 150 left; the vertical setter
        // then gets 0.75, a quarter below the top, which moves it 150 up.
        scroll->SetHorizontalNormalizedPosition(c.set);
        EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), c.read) << c.set;
        EXPECT_FLOAT_EQ(content->anchoredPosition.x, c.contentX == 600 ? -600 : c.contentX) << c.set;
        // Vertical 1 is the top (content at rest), 0 the bottom (content moved up by what is hidden).
        scroll->SetVerticalNormalizedPosition(1 - c.set);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1 - c.read) << c.set;
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.contentY) << c.set;
    }
}

TEST_F(ScrollRectTest, ContentThatFitsStaysPutAndWidthChangesKeepItInRange) {
    content->sizeDelta = {300, 200};
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_EQ(content->anchoredPosition, (Vec2{0, 0}));

    // Scrolled to the right end, then the content shrinks: the next frame brings it back within its ends.
    content->sizeDelta = {1000, 900};
    scroll->SetHorizontalNormalizedPosition(1);
    content->sizeDelta = {700, 900};
    // With content 700 wide just 300 are hidden, so x = -600 has to become -300.
    app.Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -300);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);

    std::vector<Vec2> notified;
    // Connected after the resize, so the list starts empty and the step from 1 to 0.5 is its one
    // entry.
    connections.push_back(scroll->onValueChanged.Connect([&](Vec2 p) { notified.push_back(p); }));
    scroll->SetHorizontalNormalizedPosition(0.5f);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    ASSERT_EQ(notified.size(), 1u) << "notified on change only";
    EXPECT_FLOAT_EQ(notified[0].x, 0.5f);
}

TEST_F(ScrollRectTest, InertiaCoastsSlowsDownAndStopsAtTheEnd) {
    scroll->vertical = false;
    // A flick to the left: 60 pixels a frame for a few frames.
    app.PointerDown({700, 960});
    app.Frame();
    for (int i = 1; i <= 5; ++i) {
        app.PointerMove({700 - 60.0f * static_cast<float>(i), 960});
        app.Frame();
    }
    app.PointerUp();
    app.Frame();
    const float released = content->anchoredPosition.x;
    EXPECT_LT(scroll->velocity().x, 0);
    app.Frame();
    const float speed1 = content->anchoredPosition.x - released;
    app.Frame();
    // Both values are distances moved in one frame and negative, so the slower one is the greater.
    const float speed2 = content->anchoredPosition.x - released - speed1;
    EXPECT_LT(speed1, 0) << "keeps moving after the release";
    EXPECT_GT(speed2, speed1) << "and slows down";
    app.RunFrames(300);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -600) << "never past the right end";
    EXPECT_EQ(scroll->velocity(), (Vec2{}));
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);

    // Without inertia the content stops with the finger.
    scroll->inertia = false;
    scroll->SetHorizontalNormalizedPosition(0);
    app.PointerDown({700, 960});
    app.Frame();
    for (int i = 1; i <= 3; ++i) {
        app.PointerMove({700 - 60.0f * static_cast<float>(i), 960});
        app.Frame();
    }
    app.PointerUp();
    app.Frame();
    // Extra frames would show any speed left over from the drag: three moves of 60 from x = 0 must
    // still read -180.
    app.RunFrames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -180);
}

}  // namespace
