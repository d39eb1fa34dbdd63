// A word list filled over frames (the solutions dialog's hundreds of words) ends exactly as one filled at
// once, and answers taps, drags and sorting while it fills. On the kit's word list, as the scenes make it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "presentation/IWordListOwner.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Lists.h"

using Order = CanvasWordsFoundContainer::EOrder;
using Listed = CanvasWordsFoundContainer::Listed;

namespace {

class RecordingOwner : public IWordListOwner {
public:
    void OnShowDefinition(std::string_view word) override { taps.emplace_back(word); }
    std::vector<std::string> taps;
};

// 300 words of 3 to 9 letters, every seventh highlighted, in no sorted order.
std::vector<Listed> ManyWords() {
    std::vector<Listed> words;
    for (int i = 0; i < 300; ++i) {
        std::string word = std::string(1, char('A' + (i * 7) % 26)) + std::to_string(i);
        word.append(static_cast<std::size_t>(i % 6), 'X');
        words.push_back({word, i % 7 == 0});
    }
    return words;
}

class WordListOverFramesTest : public ::testing::Test {
protected:
    WordListOverFramesTest() {
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        filled = MakeList("Filled", 640);
        filled->m_Game = &owner;
        app.Frame();
    }
    // Built as a scene builds it: the list wakes once it is wired.
    CanvasWordsFoundContainer* MakeList(std::string name, float centreY) {
        app.engine().BeginBuild();
        auto* list =
            scenes::kit::MakeWordList(std::move(name), canvasObject, scenes::At({540, centreY}, {1000, 760}));
        app.engine().EndBuild();
        return list;
    }

    // The same words added one by one and sorted, as the list was filled before.
    CanvasWordsFoundContainer* AllAtOnce(const std::vector<Listed>& words, Order order) {
        auto* list = MakeList("AllAtOnce", 1500);
        app.Frame();
        for (const Listed& w : words)
            EXPECT_TRUE(list->AddWord(w.word, w.highlight));
        list->SortBy(order);
        return list;
    }
    int Buttons(const CanvasWordsFoundContainer& list) {
        int made = 0;
        for (int i = 0; i < list.m_NbWordsFound; ++i)
            made += list.m_WordsFound[static_cast<std::size_t>(i)].m_Button ? 1 : 0;
        return made;
    }
    // Frames until every button is made; how many it took.
    int FillIn() {
        int frames = 0;
        for (; filled->makingButtons() && frames < 100; ++frames)
            app.Frame();
        return frames;
    }
    static engine::Vec2 CentreOf(const engine::GameObject& o) {
        const auto c = o.rectTransform().GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    engine::ScrollRect& Scroll() {
        return *filled->rectTransform().parent()->gameObject().GetComponent<engine::ScrollRect>();
    }

    engine::HeadlessServices services;
    engine::HeadlessApp app{services};
    engine::GameObject* canvasObject = nullptr;
    CanvasWordsFoundContainer* filled = nullptr;
    RecordingOwner owner;
};

TEST_F(WordListOverFramesTest, EndsExactlyAsTheListFilledAtOnceInEachOrder) {
    const std::vector<Listed> words = ManyWords();
    for (Order order : {Order::Input, Order::Alphabetical, Order::Length}) {
        SCOPED_TRACE(static_cast<int>(order));
        filled->ReplaceWordsOverFrames(words, order);
        // Every entry is there at once; only the buttons at the left end are made.
        EXPECT_EQ(filled->m_NbWordsFound, 300);
        EXPECT_TRUE(filled->WasWordAlreadyFound(words.back().word));
        const int first = Buttons(*filled);
        EXPECT_GT(first, 0);
        EXPECT_LT(first, 300);
        const float viewWidth = filled->rectTransform().parent()->width();
        EXPECT_GE(filled->rectTransform().width(), viewWidth) << "the left end is filled";
        // The fill keeps the app awake: every frame it takes is woken for.
        const std::int64_t woken = app.framesWoken();
        const int frames = FillIn();
        EXPECT_GT(frames, 0);
        EXPECT_EQ(app.framesWoken() - woken, frames);
        EXPECT_EQ(Buttons(*filled), 300);

        CanvasWordsFoundContainer* reference = AllAtOnce(words, order);
        ASSERT_EQ(reference->m_NbWordsFound, 300);
        for (int i = 0; i < 300; ++i) {
            const CWordFound& a = filled->m_WordsFound[static_cast<std::size_t>(i)];
            const CWordFound& b = reference->m_WordsFound[static_cast<std::size_t>(i)];
            ASSERT_EQ(a.m_Word, b.m_Word) << i;
            EXPECT_EQ(a.m_InputOrder, b.m_InputOrder) << a.m_Word;
            EXPECT_EQ(a.m_Highlight, b.m_Highlight) << a.m_Word;
            EXPECT_FLOAT_EQ(a.m_x, b.m_x) << a.m_Word;
            EXPECT_FLOAT_EQ(a.m_y, b.m_y) << a.m_Word;
            EXPECT_FLOAT_EQ(a.m_Width, b.m_Width) << a.m_Word;
            EXPECT_EQ(a.m_Button->rectTransform().anchoredPosition,
                      b.m_Button->rectTransform().anchoredPosition);
            EXPECT_FLOAT_EQ(a.m_Button->rectTransform().width(), b.m_Button->rectTransform().width());
            EXPECT_EQ(a.m_Button->name(), "WordButton_" + a.m_Word);
            const auto* label = a.m_Button->GetComponentInChildren<engine::Text>();
            EXPECT_EQ(label->text(), a.m_Word);
            EXPECT_EQ(label->color, b.m_Button->GetComponentInChildren<engine::Text>()->color) << a.m_Word;
        }
        EXPECT_FLOAT_EQ(filled->rectTransform().width(), reference->rectTransform().width());
        reference->gameObject().parent()->Destroy();
        app.Frame();
    }
}

TEST_F(WordListOverFramesTest, ATapAndADragWhileItFillsBehaveAsOnAFullList) {
    // Slow enough that the fill outlasts the drag.
    filled->m_ButtonsPerFrame = 10;
    filled->ReplaceWordsOverFrames(ManyWords(), Order::Input);
    filled->AutoScroll(0);
    ASSERT_TRUE(filled->makingButtons());
    // A word on screen answers a tap at once.
    const CWordFound& second = filled->m_WordsFound[1];
    app.Tap(CentreOf(*second.m_Button));
    EXPECT_EQ(owner.taps, std::vector<std::string>{second.m_Word});

    // A drag to the left while the rest come in: the list follows the finger, within its ends.
    const engine::Vec2 start = CentreOf(filled->rectTransform().parent()->gameObject());
    app.PointerDown(start);
    app.Frame();
    for (int i = 1; i <= 8; ++i) {
        app.PointerMove({start.x - 40.0f * static_cast<float>(i), start.y});
        app.Frame();
    }
    app.PointerUp();
    app.Frame();
    ASSERT_TRUE(filled->makingButtons());
    FillIn();
    const float x = filled->rectTransform().anchoredPosition.x;
    EXPECT_LT(x, -100);
    EXPECT_GE(x, -(filled->rectTransform().width() - filled->rectTransform().parent()->width()));
    // Full: the right end is the last word's column, and its last word answers a tap.
    Scroll().SetHorizontalNormalizedPosition(1);
    const CWordFound& last = filled->m_WordsFound[299];
    EXPECT_FLOAT_EQ(filled->rectTransform().width(),
                    last.m_x + last.m_Button->rectTransform().width() + CanvasWordsFoundContainer::kMargin);
    app.Tap(CentreOf(*last.m_Button));
    EXPECT_EQ(owner.taps.back(), last.m_Word);
}

TEST_F(WordListOverFramesTest, SortingOrAddingWhileItFillsMakesTheRestFirst) {
    const std::vector<Listed> words = ManyWords();
    filled->ReplaceWordsOverFrames(words, Order::Input);
    filled->SortBy(Order::Alphabetical);
    EXPECT_FALSE(filled->makingButtons());
    EXPECT_EQ(Buttons(*filled), 300);
    for (int i = 1; i < 300; ++i)
        EXPECT_LE(filled->m_WordsFound[static_cast<std::size_t>(i - 1)].m_Word,
                  filled->m_WordsFound[static_cast<std::size_t>(i)].m_Word);

    filled->ReplaceWordsOverFrames(words, Order::Input);
    ASSERT_TRUE(filled->AddWord("LAST", true));
    EXPECT_EQ(filled->m_NbWordsFound, 301);
    EXPECT_EQ(Buttons(*filled), 301);
    EXPECT_EQ(filled->m_WordsFound[300].m_Word, "LAST");
    EXPECT_EQ(filled->m_WordsFound[300].m_InputOrder, 300);
}

}  // namespace
