/*
 * Keeps found words in a fixed array of slots and lays their buttons out in columns, top to bottom
 * and then rightwards. Two counters drive it: the first m_NbWordsFound slots hold words, and the
 * first m_NbButtons of those also have a button. AddWord makes its button at once, while
 * ReplaceWordsOverFrames fills and sorts all the words first, then leaves the buttons beyond the
 * view to Update. Operations that need every button call FinishButtons before they start. A cursor
 * and the width of the current column say where the next button goes, so buttons must be made in
 * slot order.
 */
#include "presentation/CanvasWordsFoundContainer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/IWordListOwner.h"

namespace {

// Strict comparisons, so equal entries are never exchanged with each other. By length the longer
// word comes first: a word of 3 letters must come after one of 5.
bool MustComeAfter(const CWordFound& a, const CWordFound& b, CanvasWordsFoundContainer::EOrder order) {
    switch (order) {
        case CanvasWordsFoundContainer::EOrder::Alphabetical:
            return a.m_Word > b.m_Word;
        case CanvasWordsFoundContainer::EOrder::Length:
            return a.m_Word.size() < b.m_Word.size();
        case CanvasWordsFoundContainer::EOrder::Input:
            break;
    }
    return a.m_InputOrder > b.m_InputOrder;
}

engine::Text* LabelOf(const engine::GameObject& button) {
    return button.GetComponentInChildren<engine::Text>(true);
}

// The label's left edge inside its button, in the button's units.
float LabelOffsetX(const engine::GameObject& button, const engine::Text& label) {
    // A label on the button object itself starts at the button's own left edge.
    if (&label.gameObject() == &button)
        return 0;
    const engine::RectTransform& lt = label.rectTransform();
    // Both edges are measured from the button's pivot, which holds for a label directly under the
    // button. With the label at -10, its rect starting at -30 and the button's at -50, the offset
    // is -40 + 50 = 10.
    const float labelLeft = lt.localPosition().x + lt.rect().x * lt.localScale.x;
    return labelLeft - button.rectTransform().rect().x;
}

}  // namespace

// After pass i, slot i holds its final entry. The sort is not stable: with lengths 3, 3, 5 in
// length order, the 5 trades places with the first 3, which ends up behind the second. The time
// grows with the square of the count.
void CanvasWordsFoundContainer::SortEntries(std::span<CWordFound> entries, EOrder order) {
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (MustComeAfter(entries[i], entries[j], order))
                CWordFound::Swap(&entries[i], &entries[j]);
        }
    }
}

void CanvasWordsFoundContainer::Awake() {
    m_NbWordsFound = 0;
    m_NbButtons = 0;
    m_WordsFound.clear();
    // Sized once for the longest list; adding and deleting reuse these slots, so references to
    // entries stay valid while buttons are made. A negative maximum gives an empty array.
    m_WordsFound.resize(static_cast<std::size_t>(m_NbWordsFoundMax > 0 ? m_NbWordsFoundMax : 0));
    m_WordPosX = m_WordStartingPosX;
    m_WordPosY = m_WordStartingPosY;
    m_CurrentColumnWidth = 0;
    const engine::RectTransform* view = rectTransform().parent();
    // The height is the parent's, with its scale applied; it decides where columns break.
    m_CanvasHeight = view ? view->height() * view->localScale.y : 0;
    m_ButtonHeight = m_WordButtonTemplate.m_Size.y * m_WordButtonTemplate.m_Scale.y;
    m_MinimumButtonWidth = m_WordButtonTemplate.m_Size.x * m_WordButtonTemplate.m_Scale.x;
    // Without its scroll view the list still fills, but never scrolls to a word: said once here.
    VORKAL_REQUIRE(ScrollView());
}

// Also finds words still waiting for their button. AddWord does not look for duplicates itself, so
// a caller that wants none asks here first.
bool CanvasWordsFoundContainer::WasWordAlreadyFound(std::string_view w) const {
    for (int i = 0; i < m_NbWordsFound; ++i) {
        if (m_WordsFound[static_cast<std::size_t>(i)].m_Word == w)
            return true;
    }
    return false;
}

void CanvasWordsFoundContainer::RemoveHighlight() {
    // Entries without a button would otherwise get the highlight colour later, when theirs is
    // made. Only the colour changes here; m_Highlight stays set.
    FinishButtons();
    for (int i = 0; i < m_NbWordsFound; ++i) {
        const CWordFound& entry = m_WordsFound[static_cast<std::size_t>(i)];
        if (!entry.m_Highlight || !entry.m_Button)
            continue;
        if (engine::Text* label = LabelOf(*entry.m_Button))
            label->color = engine::Color::White();
    }
}

bool CanvasWordsFoundContainer::AddWord(std::string_view w, bool Highlight) {
    // Checked against the array too, since m_NbWordsFoundMax can change after Awake has sized it.
    if (m_NbWordsFound >= m_NbWordsFoundMax || m_NbWordsFound >= static_cast<int>(m_WordsFound.size()))
        return false;
    if (!m_WordButtonTemplate.Instantiate) {
        engine::LogError("Found-words list without a word button template");
        return false;
    }
    // Entries listed before come first, laid out.
    FinishButtons();
    CWordFound& entry = m_WordsFound[static_cast<std::size_t>(m_NbWordsFound)];
    entry = CWordFound{};
    entry.m_Word = std::string(w);
    entry.m_Highlight = Highlight;
    entry.m_InputOrder = m_NbWordsFound;
    ++m_NbWordsFound;
    // With the earlier buttons finished, the next slot to get one is the entry just added.
    if (!MakeNextButton()) {
        // Taken back whole, so that no word stays counted without a button.
        --m_NbWordsFound;
        entry = CWordFound{};
        return false;
    }
    return true;
}

void CanvasWordsFoundContainer::ReplaceWordsOverFrames(std::span<const Listed> words, EOrder order) {
    DeleteAllWords();
    if (!m_WordButtonTemplate.Instantiate) {
        engine::LogError("Found-words list without a word button template");
        return;
    }
    // Words past the capacity are dropped in the order given, before sorting.
    const int capacity = std::min(m_NbWordsFoundMax, static_cast<int>(m_WordsFound.size()));
    for (const Listed& listed : words) {
        if (m_NbWordsFound >= capacity)
            break;
        CWordFound& entry = m_WordsFound[static_cast<std::size_t>(m_NbWordsFound)];
        entry = CWordFound{};
        entry.m_Word = listed.word;
        entry.m_Highlight = listed.highlight;
        entry.m_InputOrder = m_NbWordsFound;
        ++m_NbWordsFound;
    }
    // Sorted before any button exists, so that buttons are made (and columns laid out) in the order shown.
    SortEntries(std::span<CWordFound>(m_WordsFound.data(), static_cast<std::size_t>(m_NbWordsFound)), order);
    // The left end now, up to the first button beyond the visible width.
    const float visible = ViewWidth();
    while (makingButtons()) {
        if (!MakeNextButton()) {
            DropEntriesWithoutButton();
            break;
        }
        // Stops once a button starts at or past the visible width. With 400 visible and columns at
        // 10, 210 and 410, the first button at 410 is the last one made here.
        if (m_WordsFound[static_cast<std::size_t>(m_NbButtons - 1)].m_x >= visible)
            break;
    }
    if (makingButtons())
        engine::KeepAwake();
}

void CanvasWordsFoundContainer::Update() {
    if (!makingButtons())
        return;
    // At least one button per frame, even with m_ButtonsPerFrame at 0 or less, so the list is
    // always completed.
    for (int made = 0; made < std::max(1, m_ButtonsPerFrame) && makingButtons(); ++made) {
        if (!MakeNextButton()) {
            DropEntriesWithoutButton();
            return;
        }
    }
    if (makingButtons())
        engine::KeepAwake();
}

// Ends in either case: each pass makes one button, or a failure drops the entries that are
// waiting.
void CanvasWordsFoundContainer::FinishButtons() {
    while (makingButtons()) {
        if (!MakeNextButton()) {
            DropEntriesWithoutButton();
            return;
        }
    }
}

void CanvasWordsFoundContainer::DropEntriesWithoutButton() {
    // Buttons are made in slot order, so the entries without one are exactly those from
    // m_NbButtons on. Equal counters afterwards mean that nothing is left to make.
    for (int i = m_NbButtons; i < m_NbWordsFound; ++i)
        m_WordsFound[static_cast<std::size_t>(i)] = CWordFound{};
    m_NbWordsFound = m_NbButtons;
}

// Gives the slot at m_NbButtons its button. The counter moves on only after success, so on failure
// the caller must drop the waiting entries or take back the added one.
bool CanvasWordsFoundContainer::MakeNextButton() {
    engine::GameObject* button = engine::Instantiate(m_WordButtonTemplate.Instantiate, &gameObject());
    if (!button) {
        engine::LogError("Word button template built nothing");
        return false;
    }
    CWordFound& entry = m_WordsFound[static_cast<std::size_t>(m_NbButtons)];
    entry.m_Button = button;

    button->SetName("WordButton_" + entry.m_Word);
    engine::RectTransform& t = button->rectTransform();
    // Placed from the list's top-left corner, whatever the list's own pivot.
    t.anchorMin = t.anchorMax = {0, 1};
    t.localRotationZ = 0;
    // The anchors must be set before this, because the anchored position is relative to them.
    PlaceAtCursor(entry);

    if (engine::Text* label = LabelOf(*button)) {
        label->SetText(entry.m_Word);
        label->color = entry.m_Highlight ? m_HighlightColor : engine::Color::White();
    }
    // Bound to the word, not to the slot, so that it stays right after sorting.
    if (auto* clickable = button->GetComponent<engine::Button>())
        entry.m_OnClick = clickable->onClick.Connect([this, word = entry.m_Word] { FooOnClick(word); });

    // Measured once the text is set. The widest button so far then decides where the next column
    // starts.
    entry.m_Width = AdaptButtonWidthToTextInside(*button);
    if (m_CurrentColumnWidth < entry.m_Width)
        m_CurrentColumnWidth = entry.m_Width;
    EnsureVisible(entry);
    // Counted before aligning, because AlignColumnFrom only looks at the first m_NbButtons
    // entries.
    ++m_NbButtons;
    if (m_AlignColumns) {
        int first = m_NbButtons - 1;
        // Walks back to the top of the column. Comparing floats exactly works here because entries
        // of one column copy the same cursor x.
        while (first > 0 && m_WordsFound[static_cast<std::size_t>(first - 1)].m_x == entry.m_x)
            --first;
        AlignColumnFrom(first);
    }
    return true;
}

float CanvasWordsFoundContainer::ViewWidth() const {
    const engine::RectTransform* view = rectTransform().parent();
    return view ? view->width() * view->localScale.x : 0;
}

void CanvasWordsFoundContainer::PlaceAtCursor(CWordFound& entry) {
    // Strict: a bottom edge exactly kMargin above the visible bottom stays in the column.
    if (m_WordPosY - m_ButtonHeight < kMargin - m_CanvasHeight) {
        // Moves right by the widest button of the finished column, so this must happen before that
        // width is reset for the new one.
        m_WordPosX = m_WordPosX + m_CurrentColumnWidth + m_ColumnSpacing;
        m_WordPosY = m_WordStartingPosY;
        m_CurrentColumnWidth = 0;
    }
    entry.m_x = m_WordPosX;
    entry.m_y = m_WordPosY;
    if (entry.m_Button) {
        engine::RectTransform& t = entry.m_Button->rectTransform();
        t.anchoredPosition = {m_WordPosX, m_WordPosY};
        t.localPositionZ = 0;
    }
    // y falls going down. With a height of 40 and m_WordDeltaY at -5 the step is 45, a gap of 5; a
    // positive value would make the buttons overlap.
    m_WordPosY = m_WordPosY - (m_ButtonHeight - m_WordDeltaY);
}

float CanvasWordsFoundContainer::AdaptButtonWidthToTextInside(engine::GameObject& button) {
    float width = m_MinimumButtonWidth;
    if (const engine::Text* label = LabelOf(button)) {
        // Text 90 wide, starting 10 into the button, with a padding of 10 needs 110; with a
        // minimum of 100 the button becomes 110 wide, and short words keep the minimum.
        const float fitted = label->preferredWidth() + LabelOffsetX(button, *label) + m_ButtonTextPadding;
        if (fitted > width)
            width = fitted;
    }
    button.rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    return width;
}

// Does not scroll: it sizes the list to end kMargin after the entry's column. The column's width
// is used rather than the entry's, because a button higher up may be wider.
void CanvasWordsFoundContainer::EnsureVisible(const CWordFound& entry) {
    rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                              entry.m_x + m_CurrentColumnWidth + kMargin);
}

// Sorts the entries, then lays all the buttons out again from the first column and scrolls to the
// right end. With fewer than two words neither the layout nor the scroll position changes.
void CanvasWordsFoundContainer::SortBy(EOrder order) {
    FinishButtons();
    if (m_NbWordsFound < 2)
        return;
    const std::span<CWordFound> live(m_WordsFound.data(), static_cast<std::size_t>(m_NbWordsFound));
    SortEntries(live, order);

    // Widths were measured when the words were added; only positions change.
    m_WordPosX = m_WordStartingPosX;
    m_WordPosY = m_WordStartingPosY;
    m_CurrentColumnWidth = 0;
    for (CWordFound& entry : live) {
        PlaceAtCursor(entry);
        // Must follow PlaceAtCursor, which resets the column width when it starts a new column;
        // the other way round, this entry's width would count for the column before.
        if (m_CurrentColumnWidth < entry.m_Width)
            m_CurrentColumnWidth = entry.m_Width;
    }
    // The last entry is always in the rightmost column, since the cursor never moves back left.
    EnsureVisible(live.back());
    if (m_AlignColumns)
        AlignColumns();
    AutoScroll(1);
}

// `first` must be the top entry of its column, or wider buttons above it would not count. Only the
// buttons are stretched; m_Width keeps the width fitted to the text, so a column can be aligned
// afresh after sorting.
void CanvasWordsFoundContainer::AlignColumnFrom(int first) {
    const float x = m_WordsFound[static_cast<std::size_t>(first)].m_x;
    int end = first;
    float widest = 0;
    for (; end < m_NbButtons && m_WordsFound[static_cast<std::size_t>(end)].m_x == x; ++end)
        widest = std::max(widest, m_WordsFound[static_cast<std::size_t>(end)].m_Width);
    for (int i = first; i < end; ++i) {
        if (engine::GameObject* button = m_WordsFound[static_cast<std::size_t>(i)].m_Button)
            button->rectTransform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                              widest);
    }
}

void CanvasWordsFoundContainer::AlignColumns() {
    for (int i = 0; i < m_NbButtons;) {
        AlignColumnFrom(i);
        const float x = m_WordsFound[static_cast<std::size_t>(i)].m_x;
        // Skips to the next column. The entry at i matches its own x, so i moves on by at least
        // one.
        while (i < m_NbButtons && m_WordsFound[static_cast<std::size_t>(i)].m_x == x)
            ++i;
    }
}

engine::ScrollRect* CanvasWordsFoundContainer::ScrollView() const {
    const engine::RectTransform* view = rectTransform().parent();
    return view ? view->gameObject().GetComponentInParent<engine::ScrollRect>() : nullptr;
}

void CanvasWordsFoundContainer::AutoScroll(float Pos) {
    // Limited to 0 for the left end and 1 for the right end.
    if (engine::ScrollRect* scroll = ScrollView())
        scroll->SetHorizontalNormalizedPosition(Pos < 0 ? 0 : (Pos > 1 ? 1 : Pos));
}

void CanvasWordsFoundContainer::AutoScrollToWord(std::string_view Word) {
    FinishButtons();
    for (int i = 0; i < m_NbWordsFound; ++i) {
        const CWordFound& entry = m_WordsFound[static_cast<std::size_t>(i)];
        if (entry.m_Word != Word || !entry.m_Button)
            continue;
        const engine::RectTransform& t = entry.m_Button->rectTransform();
        const float contentWidth = rectTransform().width();
        const float rightEdge = t.anchoredPosition.x + t.width() + kMargin;
        // The share of the list up to the button's right edge: 300 of 600 gives 0.5. The widest
        // button of the last column gives 1, the right end. A list without width goes to the end
        // and avoids dividing by zero.
        AutoScroll(contentWidth > 0 ? rightEdge / contentWidth : 1.0f);
        return;
    }
}

void CanvasWordsFoundContainer::DeleteAllWords() {
    if (m_NbWordsFound == 0)
        return;
    for (int i = 0; i < m_NbWordsFound; ++i) {
        CWordFound& entry = m_WordsFound[static_cast<std::size_t>(i)];
        if (entry.m_Button)
            entry.m_Button->Destroy();
        // Clearing the entry also drops its click connection. The slot itself stays for the next
        // word.
        entry = CWordFound{};
    }
    m_NbWordsFound = 0;
    m_NbButtons = 0;
    // The cursor goes back to the first column; the list's width and scroll position stay as they
    // were until the next button or scroll.
    m_WordPosX = m_WordStartingPosX;
    m_WordPosY = m_WordStartingPosY;
    m_CurrentColumnWidth = 0;
}

void CanvasWordsFoundContainer::FooOnClick(const std::string& w) {
    // A copy: an owner may empty this list (the dictionary page refills it), which drops the handler
    // that holds `w`.
    const std::string word = w;
    // When both owners are set, both are told, the game first. From here on only the copy is used,
    // since the first call may already have destroyed `w`.
    if (m_Game)
        m_Game->OnShowDefinition(word);
    if (m_PageDictionary)
        m_PageDictionary->OnShowDefinition(word);
}
