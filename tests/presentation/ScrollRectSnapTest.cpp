// Page snapping: the pages' layout, the page buttons at both ends and during a drag, the nearest page and
// its dot, easing to a chosen page, and fewer pages than the row needs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/HeadlessApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ScrollRectSnap.h"

using namespace engine;

namespace {

// The colour of the dots of pages that aren't current; the current page's dot takes the next
// colour.
const Color kDot = Color::FromRGBA8(119, 110, 101, 255);
const Color kLit = Color::FromRGBA8(237, 153, 91, 255);

class ScrollRectSnapTest : public ::testing::Test {
protected:
    HeadlessServices services;
    HeadlessApp app{services};

    // A viewport `width` wide and 50 high holding a panel of `pages` pages, with `dots` dots.
    ScrollRectSnap& Make(int pages, int dots, float width = 100.7f) {
        GameObject* viewport = GameObject::Create("Viewport");
        viewport->rectTransform().sizeDelta = {width, 50};
        GameObject* panel = GameObject::Create("Panel", viewport);
        RectTransform& p = panel->rectTransform();
        // With anchors and pivot at the left edge, the panel's x is 0 on the first page and falls
        // by one page distance for each page after it.
        p.anchorMin = p.anchorMax = p.pivot = {0, 0.5f};
        p.anchoredPosition = {};
        GameObject* center = GameObject::Create("Center", viewport);
        center->rectTransform().sizeDelta = {};
        // The panel, centre, pages and dots are assigned after the component is created, so a
        // frame must run before the layout and distances can be relied on.
        auto* snap = GameObject::Create("Snap")->AddComponent<ScrollRectSnap>();
        snap->panel = &p;
        snap->center = &center->rectTransform();
        for (int i = 0; i < pages; ++i)
            snap->bttn.push_back(GameObject::Create("Page", panel));
        for (int i = 0; i < dots; ++i) {
            auto* dot = GameObject::Create("Dot")->AddComponent<Image>();
            // White is neither of the two dot colours, so a dot that's still white has never been
            // coloured.
            dot->color = Color::White();
            snap->m_ImageDots.push_back(dot);
        }
        return *snap;
    }

    std::vector<Color> DotColours(const ScrollRectSnap& snap) {
        std::vector<Color> colours;
        for (const Image* dot : snap.m_ImageDots)
            colours.push_back(dot->color);
        return colours;
    }
};

TEST_F(ScrollRectSnapTest, LaysThePagesOutAViewportWideAndLightsTheFirstDot) {
    ScrollRectSnap& snap = Make(3, 3);
    app.Frame();
    // Pages are placed at the viewport's full width of 100.7, while the distance used for snapping
    // drops the fraction.
    for (std::size_t i = 0; i < 3; ++i) {
        const RectTransform& page = snap.bttn[i]->rectTransform();
        EXPECT_FLOAT_EQ(page.rect().width, 100.7f);
        EXPECT_FLOAT_EQ(page.rect().height, 50);
        EXPECT_FLOAT_EQ(page.position().x - snap.bttn[0]->rectTransform().position().x,
                        100.7f * static_cast<float>(i));
    }
    EXPECT_EQ(snap.bttnDistance, 100) << "the distance between pages, without its fraction";
    EXPECT_EQ(snap.CurrentPage(), 0);
    EXPECT_FLOAT_EQ(snap.distance[0], 0);
    EXPECT_EQ(DotColours(snap), (std::vector<Color>{kLit, kDot, kDot}));
}

TEST_F(ScrollRectSnapTest, PageButtonsStopAtBothEndsAndDoNothingDuringADrag) {
    struct Case {
        const char* what;
        int from;
        bool drag;
        void (ScrollRectSnap::*press)();
        int target;
    };
    const Case cases[] = {
        {"next on the last page", 2, false, &ScrollRectSnap::OnPageNext, 2},
        {"previous on the first page", 0, false, &ScrollRectSnap::OnPagePrev, 0},
        {"next in the middle", 1, false, &ScrollRectSnap::OnPageNext, 2},
        {"previous in the middle", 1, false, &ScrollRectSnap::OnPagePrev, 0},
        {"next during a drag", 1, true, &ScrollRectSnap::OnPageNext, 1},
        {"previous during a drag", 1, true, &ScrollRectSnap::OnPagePrev, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new snap for each case, so no target or drag carries over from the one before.
        ScrollRectSnap& snap = Make(3, 3);
        app.Frame();
        // The target changes at once, without a frame. It's set before the drag starts, so the
        // drag cases begin at page 1 and must still be there after the press.
        snap.GoToPage(c.from);
        if (c.drag)
            snap.StartDrag();
        (snap.*c.press)();
        EXPECT_EQ(snap.TargetPage(), c.target);
    }
}

TEST_F(ScrollRectSnapTest, GoToPageEasesThereAndStaysWhileTheDotsFollowThePassingPages) {
    ScrollRectSnap& snap = Make(3, 3);
    app.Frame();
    snap.GoToPage(2);
    std::vector<int> lit;
    // Keeps the current page only when it changes, so the list shows the order of pages passed and
    // not the frames spent on each.
    for (int frame = 0; frame < 120; ++frame) {
        app.Frame();
        if (lit.empty() || lit.back() != snap.CurrentPage())
            lit.push_back(snap.CurrentPage());
    }
    EXPECT_EQ(lit, (std::vector<int>{0, 1, 2})) << "the middle page's dot lights on the way";
    // The resting place is 2 x 100, from the whole-number distance, though the third page lies
    // 201.4 along the panel.
    EXPECT_NEAR(snap.panel->anchoredPosition.x, -200, 0.01);
    EXPECT_EQ(DotColours(snap), (std::vector<Color>{kDot, kDot, kLit}));

    // Moved by hand (as a drag would) nearer page 0, the panel still goes back to page 2.
    snap.panel->anchoredPosition.x = -10;
    app.RunFrames(120);
    EXPECT_NEAR(snap.panel->anchoredPosition.x, -200, 0.01);

    // After a drag, it snaps to the nearest page instead.
    snap.StartDrag();
    // The panel is now about 39 from page 1 and 61 from page 2, so page 1 is nearest.
    snap.panel->anchoredPosition.x = -140;
    app.Frame();
    snap.EndDrag();
    app.RunFrames(120);
    EXPECT_EQ(snap.TargetPage(), 1);
    EXPECT_NEAR(snap.panel->anchoredPosition.x, -100, 0.01);
}

TEST_F(ScrollRectSnapTest, NearestPageTiesGoToTheLowerPage) {
    // At the default width of 100.7 a panel at -50 would be nearer to page 0, and there would be
    // no tie to settle.
    ScrollRectSnap& snap = Make(3, 3, 100);  // halves exactly
    app.Frame();
    snap.StartDrag();  // the panel stays where it is put
    snap.panel->anchoredPosition.x = -50;
    app.Frame();
    EXPECT_EQ(snap.distance[0], snap.distance[1]);
    EXPECT_EQ(snap.CurrentPage(), 0);
    EXPECT_EQ(snap.TargetPage(), 0);
}

TEST_F(ScrollRectSnapTest, FewerDotsThanPagesAreNeverColoured) {
    // With two dots for three pages none is coloured, not even by a direct call for page 1, which
    // does have a dot.
    ScrollRectSnap& snap = Make(3, 2);
    app.Frame();
    snap.GoToPage(2);
    app.RunFrames(60);
    snap.OnPageChanged(1);
    EXPECT_EQ(DotColours(snap), (std::vector<Color>{Color::White(), Color::White()}));
}

TEST_F(ScrollRectSnapTest, PageNumbersAreBoundedAndOneOrNoPageIsHarmless) {
    ScrollRectSnap& three = Make(3, 3);
    app.Frame();
    // Numbers past either end are moved to the nearest valid page: 7 becomes 2 and -1 becomes 0.
    three.GoToPage(7);
    EXPECT_EQ(three.TargetPage(), 2);
    three.GoToPage(-1);
    EXPECT_EQ(three.TargetPage(), 0);

    ScrollRectSnap& one = Make(1, 1);
    ScrollRectSnap& none = Make(0, 0);
    app.RunFrames(3);
    // There's no second page to measure to, so the distance comes from the width of 100.7 without
    // its fraction.
    EXPECT_EQ(one.bttnDistance, 100) << "a single page is a viewport wide";
    one.OnPageNext();
    one.GoToPage(3);
    none.GoToPage(1);
    none.OnPageNext();
    app.RunFrames(30);
    EXPECT_EQ(one.TargetPage(), 0);
    EXPECT_NEAR(one.panel->anchoredPosition.x, 0, 0.01);
    EXPECT_EQ(none.TargetPage(), 0);
    // With no pages there is no nearest one, so the current page is -1 while the target stays 0.
    // Check for -1 before using the current page as an index.
    EXPECT_EQ(none.CurrentPage(), -1);
}

}  // namespace
