/*
 * Checks a list of found words shown as buttons in columns inside a horizontal scroll view.
 * BuildList must run first, because it loads the scene and sets the list and scroll pointers that
 * the other helpers use. Adding a word fills the next free slot, creates its button and places it
 * under the previous one or at the top of a new column. Sorting swaps whole entries, buttons
 * included, then places them again from the first column. A tap on a button passes its word to up
 * to two owners, which the tests replace with recorders sharing one log.
 */
#include "presentation/CanvasWordsFoundContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/headless/HeadlessServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/IWordListOwner.h"

using engine::Vec2;
using Order = CanvasWordsFoundContainer::EOrder;

namespace {

// The headless text measurer advances 0.5 x font size per character: 10 units at size 20.
constexpr WordButtonLook kLook{{60, 26}, 20, 4, engine::Color::Black()};
// The step from one row to the next: the height of 26 less 3, so neighbouring buttons overlap by
// 3. Rows start at -2, -25, -48 and so on.
constexpr float kRow = 26 - 3;

// Takes a span so that it accepts both a whole vector and just the used front part of the list's
// slots.
std::vector<std::string> WordsOf(std::span<const CWordFound> entries) {
    std::vector<std::string> words;
    for (const CWordFound& e : entries)
        words.push_back(e.m_Word);
    return words;
}

// Logs each call as "tag:word". Owners given the same log also show the order in which they were
// called. The log pointer must be set before the first tap.
class RecordingOwner : public IWordListOwner {
public:
    void OnShowDefinition(std::string_view word) override {
        calls->push_back(tag + ":" + std::string(word));
        // Runs after the call is logged, so the entry is there even when the callback empties the
        // list.
        if (onCall)
            onCall(word);
    }
    std::string tag;
    std::vector<std::string>* calls = nullptr;
    std::function<void(std::string_view)> onCall;
};

}  // namespace

// Some fields are set on one side only, so the swap has to carry default values across as well: b
// receives the x of 1 while a receives the y of -2.
TEST(CWordFoundTest, SwapExchangesEverythingAndIgnoresMissingEntries) {
    CWordFound a, b;
    a.m_Word = "CAT";
    a.m_x = 1;
    a.m_Highlight = true;
    a.m_InputOrder = 0;
    b.m_Word = "HORSE";
    b.m_y = -2;
    b.m_Width = 60;
    b.m_InputOrder = 1;
    CWordFound::Swap(&a, &b);
    EXPECT_EQ(a.m_Word, "HORSE");
    EXPECT_EQ(a.m_y, -2);
    EXPECT_EQ(a.m_Width, 60);
    EXPECT_FALSE(a.m_Highlight);
    EXPECT_EQ(a.m_InputOrder, 1);
    EXPECT_EQ(b.m_Word, "CAT");
    EXPECT_EQ(b.m_x, 1);
    EXPECT_TRUE(b.m_Highlight);
    CWordFound::Swap(&a, nullptr);
    EXPECT_EQ(a.m_Word, "HORSE");
}

TEST(CanvasWordsFoundContainerSort, ThreeOrders) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        Order order;
        std::vector<std::string> expected;
    };
    // Sorting by length compares nothing but length and doesn't keep the order of equal words.
    // Alphabetical order puts a word before any longer word that starts with it, such as CAT
    // before CATS.
    const Case cases[] = {
        {"length, longest first", {"CAT", "DOG", "HORSE"}, Order::Length, {"HORSE", "DOG", "CAT"}},
        // Equal lengths are never exchanged with each other, yet the swap with HORSE moves CAT last.
        {"length, equal lengths",
         {"CAT", "DOG", "EMU", "HORSE"},
         Order::Length,
         {"HORSE", "DOG", "EMU", "CAT"}},
        {"alphabetical, prefix first",
         {"DOG", "CATS", "ANT", "CAT"},
         Order::Alphabetical,
         {"ANT", "CAT", "CATS", "DOG"}},
        {"input", {"DOG", "CATS", "ANT"}, Order::Input, {"CATS", "ANT", "DOG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CWordFound> entries(c.words.size());
        // For the input case the three slots get input orders 2, 0 and 1, so DOG must move from
        // first to last. The other cases number the slots from 0.
        for (std::size_t i = 0; i < c.words.size(); ++i) {
            entries[i].m_Word = c.words[i];
            // For the input case the input order is the expected order, not the slot order.
            entries[i].m_InputOrder = c.order == Order::Input ? int((i + 2) % c.words.size()) : int(i);
        }
        // The sort works on bare entries, so no scene or buttons are needed here.
        CanvasWordsFoundContainer::SortEntries(entries, c.order);
        EXPECT_EQ(WordsOf(entries), c.expected);
    }
}

class CanvasWordsFoundContainerTest : public ::testing::Test {
protected:
    // A screen-space canvas with a 300-wide horizontal scroll view of the given visible height, whose
    // content holds the list.
    void BuildList(float visibleHeight = 100, float viewWidth = 300) {
        // The builder runs when the scene is loaded below. It copies the two sizes and sets the
        // fixture's scroll and list pointers.
        app.engine().RegisterScene("list", [=, this](engine::GameObject& root) {
            auto* canvasObject = engine::GameObject::Create("Canvas", &root);
            canvasObject->AddComponent<engine::Canvas>();
            auto* view = engine::GameObject::Create("ScrollWordsFound", canvasObject);
            view->rectTransform().sizeDelta = {viewWidth, visibleHeight};
            scroll = view->AddComponent<engine::ScrollRect>();
            scroll->vertical = false;
            scroll->inertia = false;
            auto* content = engine::GameObject::Create("WordsFound", view);
            engine::RectTransform& ct = content->rectTransform();
            // The content is anchored to the view's left edge and stretched over its full height,
            // so the list's canvas height equals the view's. Its width starts at 0 and grows to
            // the right from the top-left pivot as words are added.
            ct.anchorMin = {0, 0};
            ct.anchorMax = {0, 1};
            ct.pivot = {0, 1};
            ct.sizeDelta = {0, 0};
            scroll->content = &ct;
            list = content->AddComponent<CanvasWordsFoundContainer>();
            // The template is assigned only after AddComponent returns, so the list can't read its
            // 26 by 60 size before then.
            list->m_WordButtonTemplate = MakeWordButtonTemplate(kLook);
        });
        ASSERT_TRUE(app.engine().LoadSceneNow("list"));
    }

    // A refused word fails the test but ends only this helper: the calling test goes on.
    void Add(const std::vector<std::string>& words, bool highlight = false) {
        for (const std::string& w : words)
            ASSERT_TRUE(list->AddWord(w, highlight));
    }
    // Refers to a slot, not to a word: after a sort or a refill the same index may hold another
    // word.
    CWordFound& Entry(int i) { return list->m_WordsFound[static_cast<std::size_t>(i)]; }
    // The slot array keeps its full length of 2000, so the span stops at the number of words in
    // use.
    std::vector<std::string> Words() {
        return WordsOf(
            std::span<const CWordFound>(list->m_WordsFound.data(), std::size_t(list->m_NbWordsFound)));
    }
    engine::Text& Label(int i) { return *Entry(i).m_Button->GetComponentInChildren<engine::Text>(true); }
    float ContentWidth() { return list->rectTransform().width(); }

    engine::HeadlessServices services;
    engine::HeadlessApp app{services};
    engine::ScrollRect* scroll = nullptr;
    CanvasWordsFoundContainer* list = nullptr;
};

TEST_F(CanvasWordsFoundContainerTest, ReadsSizesAtCreationAndPlacesTheFirstTwoWords) {
    BuildList();
    EXPECT_FLOAT_EQ(list->m_CanvasHeight, 100);
    EXPECT_FLOAT_EQ(list->m_ButtonHeight, 26);
    EXPECT_FLOAT_EQ(list->m_MinimumButtonWidth, 60);
    EXPECT_EQ(list->m_WordsFound.size(), 2000u);

    Add({"CAT"}, true);
    Add({"DOG"});
    EXPECT_EQ(list->m_NbWordsFound, 2);
    // The first word sits 5 from the left and 2 below the top. The second shares its x and lies
    // one row of 23 lower, at -25.
    EXPECT_FLOAT_EQ(Entry(0).m_x, 5);
    EXPECT_FLOAT_EQ(Entry(0).m_y, -2);
    EXPECT_FLOAT_EQ(Entry(1).m_x, 5);
    EXPECT_FLOAT_EQ(Entry(1).m_y, -2 - kRow);
    EXPECT_EQ(Entry(1).m_InputOrder, 1);

    engine::GameObject* button = Entry(1).m_Button;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parent(), &list->gameObject());
    EXPECT_EQ(button->name(), "WordButton_DOG");
    EXPECT_EQ(button->rectTransform().anchoredPosition, (Vec2{5, -2 - kRow}));
    // Top-left of the button, relative to the content's top-left corner.
    const auto corners = button->rectTransform().GetWorldCorners();
    const auto contentCorners = list->rectTransform().GetWorldCorners();
    EXPECT_NEAR(corners[1].x - contentCorners[1].x, 5, 1e-3);
    EXPECT_NEAR(corners[1].y - contentCorners[1].y, -2 - kRow, 1e-3);

    EXPECT_EQ(Label(0).text(), "CAT");
    EXPECT_EQ(Label(0).color, list->m_HighlightColor);
    EXPECT_EQ(list->m_HighlightColor, engine::Color::FromRGBA8(255, 153, 91));
    EXPECT_EQ(Label(1).color, engine::Color::White());
    // The content ends 5 past the right edge of the only column, so 70 in all.
    EXPECT_FLOAT_EQ(ContentWidth(), 5 + 60 + 5);
}

TEST_F(CanvasWordsFoundContainerTest, ButtonWidthFitsItsTextButNotBelowTheTemplate) {
    BuildList();
    struct Case {
        const char* word;
        float width;
    };
    // Text width (10 a letter) + label offset 4 + 7, at least the template's 60.
    const Case cases[] = {{"CAT", 60}, {"ABCDEFGH", 91}, {"ABCDE", 61}, {"ELEPHANTS", 101}, {"", 60}};
    // Three letters need 30 + 11 = 41 and are raised to 60, while eight need 80 + 11 = 91 and get
    // just that. The height stays that of the template.
    for (const Case& c : cases) {
        ASSERT_TRUE(list->AddWord(c.word, false));
        const CWordFound& entry = Entry(list->m_NbWordsFound - 1);
        EXPECT_FLOAT_EQ(entry.m_Width, c.width) << c.word;
        EXPECT_FLOAT_EQ(entry.m_Button->rectTransform().width(), c.width) << c.word;
        EXPECT_FLOAT_EQ(entry.m_Button->rectTransform().height(), 26) << c.word;
    }
}

struct ColumnCase {
    // Also serves as the suffix of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    float visibleHeight;
    std::vector<std::string> words;
    // Expected places in the order of the words. There may be fewer of them than words but not
    // more, since the loop uses the same index for both.
    std::vector<Vec2> positions;
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasWordsFoundColumnTest : public CanvasWordsFoundContainerTest,
                                   public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(CanvasWordsFoundColumnTest, BreaksColumns) {
    const ColumnCase& c = GetParam();
    BuildList(c.visibleHeight);
    Add(c.words);
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
        EXPECT_FLOAT_EQ(Entry(int(i)).m_x, c.positions[i].x) << c.words[i];
        EXPECT_FLOAT_EQ(Entry(int(i)).m_y, c.positions[i].y) << c.words[i];
    }
}

// A word breaks when its bottom edge would fall below 5 minus the visible height. At 78 the limit
// is -73 and the third word would end at -74, so it moves to x = 5 + 60 + 5 = 70. At 56 the limit
// is -51, just where a second button ends, so columns hold two words.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasWordsFoundColumnTest,
    ::testing::Values(
        // A bottom edge exactly 5 above the visible bottom (-48 - 26 = 5 - 79) stays in the column.
        ColumnCase{
            "ExactlyFiveAboveStays", 79, {"A", "B", "C", "D"}, {{5, -2}, {5, -25}, {5, -48}, {70, -2}}},
        ColumnCase{"CloserBreaks", 78, {"A", "B", "C", "D"}, {{5, -2}, {5, -25}, {70, -2}, {70, -25}}},
        // The column is as wide as its widest button; the breaking word's width counts for the next one.
        ColumnCase{"WidestButtonSetsTheColumn",
                   56,
                   {"CAT", "ELEPHANTS", "DOG", "ABCDEFGH", "EMU"},
                   {{5, -2}, {5, -25}, {111, -2}, {111, -25}, {207, -2}}},
        // Too low for even one button: every word opens its own column, the first at 5 + 0 + 5.
        ColumnCase{"TooLowForOneButton", 20, {"A", "B", "C"}, {{10, -2}, {75, -2}, {140, -2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasWordsFoundContainerTest, SortLaysOutAgainAndInputOrderRestoresTheAdditionOrder) {
    BuildList(56);
    Add({"CAT", "DOG", "EMU", "HORSE", "ELEPHANTS"});
    list->Sort(Order::Length);
    // Length order isn't stable: CAT, DOG and EMU were added in that order but come out as EMU,
    // CAT, DOG. This fits swapping CAT with HORSE, HORSE with ELEPHANTS, then DOG with HORSE.
    EXPECT_EQ(Words(), (std::vector<std::string>{"ELEPHANTS", "HORSE", "EMU", "CAT", "DOG"}));
    EXPECT_FLOAT_EQ(Entry(0).m_x, 5);
    EXPECT_FLOAT_EQ(Entry(0).m_y, -2);
    EXPECT_EQ(Entry(0).m_Button->rectTransform().anchoredPosition, (Vec2{5, -2}));
    EXPECT_FLOAT_EQ(Entry(2).m_x, 5 + 101 + 5);
    EXPECT_EQ(Entry(0).m_Button->name(), "WordButton_ELEPHANTS");  // buttons travel with their words
    EXPECT_EQ(Label(0).text(), "ELEPHANTS");
    // Two words a column: EMU and CAT at x 111, then DOG opens x 111 + 60 + 5.
    EXPECT_FLOAT_EQ(Entry(4).m_x, 176);
    EXPECT_FLOAT_EQ(ContentWidth(), 176 + 60 + 5);

    // The addition order comes back because each entry carries its input order through the swaps.
    list->Sort(Order::Input);
    EXPECT_EQ(Words(), (std::vector<std::string>{"CAT", "DOG", "EMU", "HORSE", "ELEPHANTS"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Entry(i).m_InputOrder, i);
}

TEST_F(CanvasWordsFoundContainerTest, ScrollPositionsAreClamped) {
    BuildList();
    // At a height of 100 a column holds three buttons, since a fourth would end at -97, below the
    // limit of -95. Thirty words make ten columns, and the content is 5 + 10 x 65 = 655 wide.
    for (int i = 0; i < 30; ++i)
        Add({"W" + std::to_string(i)});
    // Content no wider than the view would have nothing to scroll, and the positions below would
    // prove nothing.
    ASSERT_GT(ContentWidth(), 300);
    struct Case {
        float asked;
        float expected;
    };
    for (const Case& c : {Case{-0.5f, 0}, Case{3, 1}, Case{0.25f, 0.25f}, Case{1, 1}, Case{0, 0}}) {
        list->AutoScroll(c.asked);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.expected, 1e-4) << c.asked;
    }
}

TEST_F(CanvasWordsFoundContainerTest, SortingJumpsToTheRightEndUnlessFewerThanTwoWords) {
    BuildList();
    Add({"ZEBRA"});
    for (int i = 0; i < 30; ++i)
        Add({"W" + std::to_string(i)});
    // Starts away from the right end so that the jump made by the sort can be seen.
    list->AutoScroll(0.3f);
    list->Sort(Order::Alphabetical);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4);
    EXPECT_EQ(Words().back(), "ZEBRA");

    list->DeleteAllWords();
    Add({"ONLY"});
    // One word makes the content 70 wide in a view of 300, too narrow to scroll, so only the entry
    // and its place are checked.
    list->AutoScroll(0.3f);
    list->Sort(Order::Alphabetical);
    EXPECT_FLOAT_EQ(Entry(0).m_y, -2);
    EXPECT_EQ(Words(), std::vector<std::string>{"ONLY"});
}

TEST_F(CanvasWordsFoundContainerTest, ScrollsToTheFirstEntryOfAWord) {
    BuildList();
    // Twelve words fill four columns of three, so the next word starts the fifth.
    for (int i = 0; i < 12; ++i)
        Add({"W" + std::to_string(i)});
    Add({"CAT"});  // 13th word: fifth column, x = 5 + 4 x 65
    for (int i = 0; i < 12; ++i)
        Add({"X" + std::to_string(i)});
    Add({"CAT"});
    const CWordFound& first = Entry(12);
    ASSERT_FLOAT_EQ(first.m_x, 265);
    // The target is the word's right edge plus the margin of 5, as a share of the content width:
    // 330 / 590, about 0.56. The second CAT, in the ninth and last column, would give 590 / 590 =
    // 1, so the result tells which of the two was used.
    const float expected = (265 + 60 + 5) / ContentWidth();
    list->AutoScrollToWord("CAT");
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), expected, 1e-4);

    list->AutoScroll(0.1f);
    list->AutoScrollToWord("HORSE");  // not in the list: no change
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.1f, 1e-4);
}

TEST_F(CanvasWordsFoundContainerTest, AFullListRefusesMoreWords) {
    BuildList();
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(list->AddWord("W", false)) << i;
    const float width = ContentWidth();
    // A refused word must leave no trace: no entry, no extra button and no change of width.
    EXPECT_FALSE(list->AddWord("MORE", true));
    EXPECT_EQ(list->m_NbWordsFound, 2000);
    EXPECT_EQ(list->gameObject().childCount(), 2000u);
    EXPECT_FLOAT_EQ(ContentWidth(), width);
    EXPECT_FALSE(list->WasWordAlreadyFound("MORE"));
}

TEST_F(CanvasWordsFoundContainerTest, DeleteAllWordsStartsAgainFromTheTop) {
    BuildList();
    Add({"ELEPHANTS", "CAT", "DOG", "EMU", "HORSE"});
    list->DeleteAllWords();
    EXPECT_EQ(list->m_NbWordsFound, 0);
    EXPECT_FALSE(list->WasWordAlreadyFound("CAT"));
    // The buttons are counted after a frame, which gives the deleted ones time to leave the
    // content.
    app.Frame();
    EXPECT_EQ(list->gameObject().childCount(), 0u);

    Add({"ABCDEFGH"});
    EXPECT_FLOAT_EQ(Entry(0).m_x, 5);
    EXPECT_FLOAT_EQ(Entry(0).m_y, -2);
    EXPECT_EQ(Entry(0).m_InputOrder, 0);
    // If the width of 101 left by ELEPHANTS were still counted, the content would be 111 wide
    // instead of 101.
    EXPECT_FLOAT_EQ(ContentWidth(), 5 + 91 + 5);
}

TEST_F(CanvasWordsFoundContainerTest, HighlightBelongsToTheButton) {
    BuildList();
    Add({"DOG"}, true);
    // Only buttons already in the list turn white: CAT, added next, gets the highlight colour
    // again. A new highlight colour likewise applies to later words only, so CAT keeps the old one
    // when ANT turns green.
    list->RemoveHighlight();
    Add({"CAT"}, true);
    list->SetHighlightColor(engine::Color(0, 1, 0, 1));
    Add({"ANT"}, true);
    EXPECT_TRUE(Entry(0).m_Highlight);  // the flag stays; only the colour goes
    list->Sort(Order::Alphabetical);
    EXPECT_EQ(Words(), (std::vector<std::string>{"ANT", "CAT", "DOG"}));
    EXPECT_EQ(Label(0).color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Label(1).color, engine::Color::FromRGBA8(255, 153, 91));
    EXPECT_EQ(Label(2).color, engine::Color::White());
}

TEST_F(CanvasWordsFoundContainerTest, FindsOnlyTheExactWord) {
    BuildList();
    // DOGS is there to show that the start of a word doesn't count as a match, and case matters
    // too.
    Add({"CAT", "DOGS"});
    EXPECT_TRUE(list->WasWordAlreadyFound("CAT"));
    EXPECT_FALSE(list->WasWordAlreadyFound("cat"));
    EXPECT_FALSE(list->WasWordAlreadyFound("DOG"));
    EXPECT_FALSE(list->WasWordAlreadyFound(""));
}

TEST_F(CanvasWordsFoundContainerTest, ATapTellsBothOwnersItsOwnWordEvenAfterSorting) {
    BuildList();
    std::vector<std::string> calls;
    RecordingOwner game, page;
    game.tag = "game";
    game.calls = &calls;
    page.tag = "page";
    page.calls = &calls;
    list->m_Game = &game;
    list->m_PageDictionary = &page;
    Add({"DOG", "CAT"});
    list->Sort(Order::Alphabetical);
    // After sorting, slot 1 holds DOG, the first word added, so the tap must report the button's
    // word and not its original position. The game is told before the page.
    Entry(1).m_Button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"game:DOG", "page:DOG"}));

    // Either owner may be missing, and the other is still told.
    list->m_Game = nullptr;
    calls.clear();
    Entry(0).m_Button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"page:CAT"});
}

TEST_F(CanvasWordsFoundContainerTest, AnOwnerMayRefillTheListFromATapOnIt) {
    BuildList();
    std::vector<std::string> calls;
    RecordingOwner page;
    page.tag = "page";
    page.calls = &calls;
    // The dictionary page empties the list that holds the tapped button and fills it again.
    page.onCall = [&](std::string_view word) {
        // The word is only a view, and it's read again after the list has been emptied. Its text
        // must therefore outlive the entry and the button it came from.
        list->DeleteAllWords();
        list->AddWord(std::string(word) + "S", true);
        list->AddWord("OTHER", false);
    };
    list->m_PageDictionary = &page;
    Add({"CAT", "DOG"});
    engine::GameObject* tapped = Entry(0).m_Button;
    tapped->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(calls, std::vector<std::string>{"page:CAT"});
    EXPECT_EQ(Words(), (std::vector<std::string>{"CATS", "OTHER"}));
    app.Frame();
    // The two old buttons are gone and only those added during the tap remain.
    EXPECT_EQ(list->gameObject().childCount(), 2u);
    // This tap refills the list too, so the slots change once more, but the log already holds
    // OTHER.
    Entry(1).m_Button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(calls.back(), "page:OTHER");
}
