#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Input.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class EventSystemTest : public UiFixture {
protected:
    // Press, move through the given points one frame each, release at the last one.
    void Gesture(Vec2 press, const std::vector<Vec2>& moves) {
        app.PointerDown(press);
        app.Frame();
        for (Vec2 p : moves) {
            app.PointerMove(p);
            app.Frame();
        }
        app.PointerUp();
        app.Frame();
    }
};

struct GestureCase {
    const char* name;
    Vec2 press;
    std::vector<Vec2> moves;
    int clicks;
};

TEST_F(EventSystemTest, ClickFiresOnReleaseOverTheSameButtonOnly) {
    int clicks = 0;
    // A 200 x 100 button centred on the screen: x 440..640, y 910..1010.
    AddButton(canvasObject, "Button", {0, 0}, {200, 100}, &clicks);
    const GestureCase cases[] = {
        {"tap", {540, 960}, {}, 1},
        {"tap on the edge", {440, 910}, {}, 1},
        {"released outside", {540, 960}, {{800, 960}}, 0},
        {"pressed outside, released inside", {800, 960}, {{540, 960}}, 0},
        {"left and came back", {540, 960}, {{800, 960}, {560, 970}}, 1},
        {"moved far inside: no scroll view takes the drag", {450, 960}, {{630, 960}}, 1},
        {"tap beside", {700, 960}, {}, 0},
    };
    for (const GestureCase& c : cases) {
        clicks = 0;
        Gesture(c.press, c.moves);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(EventSystemTest, TopmostTargetInDrawOrderTakesThePress) {
    int below = 0, above = 0;
    AddButton(canvasObject, "Below", {0, 0}, {200, 100}, &below);
    Button* top = AddButton(canvasObject, "Above", {50, 0}, {200, 100}, &above);
    app.Tap({600, 960});  // where both overlap: the later sibling is on top
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    app.Tap({460, 960});  // only the first
    EXPECT_EQ(below, 1);

    // A label inside the button is hit first; the press goes up to the button.
    auto* label = GameObject::Create("Label", &top->gameObject())->AddComponent<Text>();
    label->rectTransform().sizeDelta = {50, 50};
    app.Tap({590, 960});
    EXPECT_EQ(above, 2);

    // A disabled button on top swallows the tap; it does not fall through to the one below.
    top->SetInteractable(false);
    app.Tap({600, 960});
    EXPECT_EQ(above, 2);
    EXPECT_EQ(below, 1);

    // An image that is not a raycast target lets the pointer through.
    top->gameObject().SetActive(false);
    Image* veil = AddImage(canvasObject, "Veil", {0, 0}, {1080, 1920});
    veil->raycastTarget = false;
    app.Tap({600, 960});
    EXPECT_EQ(below, 2);
}

TEST_F(EventSystemTest, CanvasSortOrderDecidesWhichCanvasIsOnTop) {
    int front = 0, back = 0;
    GameObject* second = GameObject::Create("Canvas2");
    second->AddComponent<Canvas>()->sortingOrder = -1;
    AddButton(canvasObject, "Front", {0, 0}, {200, 100}, &front);
    AddButton(second, "Back", {0, 0}, {200, 100}, &back);
    app.Tap({540, 960});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    canvas->sortingOrder = -2;
    app.Tap({540, 960});
    EXPECT_EQ(back, 1);
}

TEST_F(EventSystemTest, ModalPanelBlocksWhatLiesUnderIt) {
    int game = 0, dialog = 0;
    AddButton(canvasObject, "GameButton", {0, 0}, {200, 100}, &game);
    GameObject* panel = AddRect(canvasObject, "DlgResult", {0, 0}, {600, 600});
    panel->AddComponent<ModalBlocker>();
    AddButton(panel, "ButtonReplay", {0, 200}, {200, 100}, &dialog);

    app.Tap({540, 960});
    EXPECT_EQ(game, 0) << "under the dialog";
    app.Tap({50, 50});
    EXPECT_EQ(game, 0) << "the blocker covers the whole screen, not only its panel";
    app.Tap({540, 1160});
    EXPECT_EQ(dialog, 1) << "the dialog's own button";

    // A dialog that shows nothing but its background yet: the tap reaches nothing.
    panel->Find("ButtonReplay")->SetActive(false);
    app.Tap({540, 1160});
    EXPECT_EQ(dialog, 1);
    EXPECT_EQ(game, 0);

    panel->SetActive(false);
    app.Tap({540, 960});
    EXPECT_EQ(game, 1) << "hidden dialog";

    // A full-screen background image blocks in the same way.
    panel->SetActive(true);
    panel->GetComponent<ModalBlocker>()->SetEnabled(false);
    panel->rectTransform().anchorMin = {0, 0};
    panel->rectTransform().anchorMax = {1, 1};
    panel->rectTransform().sizeDelta = {0, 0};
    panel->AddComponent<Image>()->color = Color::Clear();
    app.Tap({540, 960});
    EXPECT_EQ(game, 1);
}

class ScrollListTest : public EventSystemTest {
protected:
    ScrollListTest() {
        // A horizontal list 400 wide (x 340..740) holding content 1000 wide, left-aligned.
        view = AddRect(canvasObject, "Scroll", {0, 0}, {400, 200});
        scroll = view->AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->inertia = false;
        content = GameObject::Create("Content", view);
        RectTransform& t = content->rectTransform();
        t.anchorMin = t.anchorMax = {0, 1};
        t.pivot = {0, 1};
        t.sizeDelta = {1000, 200};
        scroll->content = &t;
        word = AddButton(content, "Word", {0, 0}, {100, 50}, &clicks);
        word->rectTransform().anchorMin = word->rectTransform().anchorMax = {0, 1};
        word->rectTransform().pivot = {0, 1};
        word->rectTransform().anchoredPosition = {5, -2};  // x 345..445, y 1008..1058
    }
    GameObject* view;
    ScrollRect* scroll;
    GameObject* content;
    Button* word;
    int clicks = 0;
};

TEST_F(ScrollListTest, DragPastTheThresholdScrollsAndCancelsThePress) {
    int began = 0, ended = 0;
    connections.push_back(scroll->onBeginDrag.Connect([&] { ++began; }));
    connections.push_back(scroll->onEndDrag.Connect([&] { ++ended; }));

    Gesture({400, 1030}, {{395, 1030}});
    EXPECT_EQ(clicks, 1) << "a small slip is still a tap";
    EXPECT_EQ(began, 0);

    app.PointerDown({400, 1030});
    app.Frame();
    EXPECT_TRUE(word->isPressed());
    app.PointerMove({380, 1030});
    app.Frame();
    EXPECT_FALSE(word->isPressed()) << "the scroll view took the pointer";
    EXPECT_EQ(began, 1);
    app.PointerMove({300, 1030});
    app.Frame();
    // The content follows the finger from the press on: 100 to the left.
    EXPECT_FLOAT_EQ(content->rectTransform().anchoredPosition.x, -100);
    app.PointerMove({400, 1030});  // back over the word
    app.Frame();
    app.PointerUp();
    app.Frame();
    EXPECT_EQ(clicks, 1) << "a drag never clicks";
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(content->rectTransform().anchoredPosition.x, 0);

    // Dragging to the right at the left end goes nowhere: the content stays clamped.
    Gesture({400, 1030}, {{500, 1030}, {700, 1030}});
    EXPECT_FLOAT_EQ(content->rectTransform().anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollListTest, ContentScrolledOutOfTheViewportCannotBeTapped) {
    scroll->SetHorizontalNormalizedPosition(1);  // content moved 600 to the left: the word is off-view
    ASSERT_FLOAT_EQ(content->rectTransform().anchoredPosition.x, -600);
    // Move the word to where the viewport's left edge was cut, then tap just left of the viewport.
    word->rectTransform().anchoredPosition = {500, -2};  // x 240..340 on screen
    app.Tap({300, 1030});
    EXPECT_EQ(clicks, 0) << "clipped by the viewport";
    word->rectTransform().anchoredPosition = {650, -2};  // x 390..490
    app.Tap({400, 1030});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListTest, NestedScrollViewsTakeDragsAlongTheirAxis) {
    // The list sits inside a vertical page.
    GameObject* page = AddRect(canvasObject, "Page", {0, 0}, {1080, 1920});
    auto* pageScroll = page->AddComponent<ScrollRect>();
    pageScroll->horizontal = false;
    pageScroll->inertia = false;
    GameObject* pageContent = GameObject::Create("PageContent", page);
    pageContent->rectTransform().sizeDelta = {1080, 4000};
    pageContent->rectTransform().pivot = {0.5f, 1};
    pageContent->rectTransform().anchorMin = pageContent->rectTransform().anchorMax = {0.5f, 1};
    pageScroll->content = &pageContent->rectTransform();
    view->SetParent(pageContent);
    view->rectTransform().anchorMin = view->rectTransform().anchorMax = {0.5f, 1};
    view->rectTransform().anchoredPosition = {0, -960};  // the same place on screen as before
    const float pageY = pageContent->rectTransform().anchoredPosition.y;

    Gesture({400, 1030}, {{350, 1035}, {300, 1040}});
    EXPECT_FLOAT_EQ(content->rectTransform().anchoredPosition.x, -100) << "sideways: the list";
    EXPECT_FLOAT_EQ(pageContent->rectTransform().anchoredPosition.y, pageY);

    // The word now shows only between x 340 and 345, where the viewport starts (a drag starts on something
    // the pointer hits).
    Gesture({342, 1030}, {{347, 1080}, {352, 1130}});
    EXPECT_FLOAT_EQ(pageContent->rectTransform().anchoredPosition.y, pageY + 100) << "upwards: the page";
    EXPECT_FLOAT_EQ(content->rectTransform().anchoredPosition.x, -100);
}

class SelfDestroyer : public Component {
public:
    int calls = 0;
};

TEST_F(EventSystemTest, ClickHandlerMayDestroyItsOwnButtonAndItsList) {
    GameObject* list = AddRect(canvasObject, "List", {0, 0}, {400, 400});
    std::vector<std::string> clicked;
    auto* owner = list->AddComponent<SelfDestroyer>();
    std::function<void()> refill;
    refill = [&] {
        // Empty the list (including the tapped button) and fill it again, as a results list does.
        for (std::size_t i = 0; i < list->childCount(); ++i)
            list->child(i)->Destroy();
        for (int i = 0; i < 3; ++i) {
            Button* b =
                AddButton(list, "Word" + std::to_string(i), {0, 100.0f * static_cast<float>(i)}, {200, 80});
            b->onClick.AddListener(*owner, [&, i] {
                clicked.push_back("Word" + std::to_string(i));
                refill();
            });
        }
    };
    refill();
    app.RunFrames(1);
    app.Tap({540, 1060});
    app.Tap({540, 960});
    ASSERT_EQ(clicked, (std::vector<std::string>{"Word1", "Word0"}));
    EXPECT_EQ(list->childCount(), 3u) << "the old buttons are gone at the end of the frame";

    // A button destroyed while held gets nothing more, and the release is harmless.
    app.PointerDown({540, 960});
    app.Frame();
    list->child(0)->Destroy();
    app.Frame();
    app.PointerUp();
    app.Frame();
    EXPECT_EQ(clicked.size(), 2u);

    // Destroying the component that owns the listeners disconnects them.
    owner->gameObject().Destroy();
    app.Frame();
    EXPECT_EQ(canvasObject->Find("List"), nullptr);
}

TEST_F(EventSystemTest, ListenerOwnedByADestroyedComponentIsNotCalled) {
    int clicks = 0;
    Button* button = AddButton(canvasObject, "Button", {0, 0}, {200, 100});
    GameObject* game = GameObject::Create("Game");
    auto* handler = game->AddComponent<SelfDestroyer>();
    button->onClick.AddListener(*handler, [&clicks, handler] {
        ++handler->calls;
        ++clicks;
    });
    app.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    game->Destroy();
    app.Frame();
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    app.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ListenerOwnedByADisabledComponentIsNotCalledUntilItIsEnabledAgain) {
    // A component left half-wired by its scene turns itself off; the buttons bound to it must not reach it.
    int clicks = 0;
    Button* button = AddButton(canvasObject, "Button", {0, 0}, {200, 100});
    auto* handler = GameObject::Create("Game")->AddComponent<SelfDestroyer>();
    button->onClick.AddListener(*handler, [&clicks] { ++clicks; });
    handler->SetEnabled(false);
    app.Tap({540, 960});
    EXPECT_EQ(clicks, 0);
    handler->SetEnabled(true);
    app.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, RawPointerStaysReadableOverTheUi) {
    int clicks = 0;
    AddButton(canvasObject, "Button", {0, 0}, {200, 100}, &clicks);
    app.PointerDown({540, 960});
    app.Frame();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{540, 960}));
    app.PointerUp();
    app.Frame();
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eventSystem->RaycastTopmost({10, 10}), nullptr);
}

}  // namespace
