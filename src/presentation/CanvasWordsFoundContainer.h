#pragma once
// A list of words shown as buttons in columns inside a horizontal scroll view: each column fills from the
// top down, and a new column opens to the right when the next button would come too close to the bottom of
// the visible area. Serves the play scene's found words, the solutions dialog and the dictionary page's two
// result lists. Tapping a word tells the owners set on the list.
//
// The component sits on the scroll view's content; its parent is the scroll view (or lies under it), whose
// height is the visible height. Coordinates are the content's own: x to the right from its left edge, y up
// from its top edge, so rows lie at negative y.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/CWordFound.h"
#include "presentation/WordButtonTemplate.h"

class IWordListOwner;

namespace engine {
class ScrollRect;
}

class CanvasWordsFoundContainer : public engine::Component {
public:
    // The orders of a list, with the values of the game's sorting method.
    enum class EOrder { Input = 0, Alphabetical = 1, Length = 2 };

    // Reorders entries by exchange sort, as the list shows them. Words of equal length are never exchanged
    // with each other, so a length sort keeps no particular order among them.
    static void SortEntries(std::span<CWordFound> entries, EOrder order);

    void SetHighlightColor(engine::Color color) { m_HighlightColor = color; }
    // Whether a live entry holds exactly this word.
    bool WasWordAlreadyFound(std::string_view w) const;
    // Colours every highlighted word white again (the entries stay flagged).
    void RemoveHighlight();
    // Appends a word with a new button; false when the list is full.
    bool AddWord(std::string_view w, bool Highlight);

    // A word to list, and whether it shows highlighted.
    struct Listed {
        std::string word;
        bool highlight = false;
    };
    // Empties the list and lists `words` in `order`, as AddWord for each then SortBy(order) would. The
    // entries are all there at once (the count, WasWordAlreadyFound); only the buttons that show at the left
    // end are made now, the rest m_ButtonsPerFrame a frame, so that a list of hundreds opens without a long
    // frame. Anything that needs every button (sorting, scrolling to a word, adding a word) makes the rest
    // first. Does not scroll.
    void ReplaceWordsOverFrames(std::span<const Listed> words, EOrder order);
    // Whether some entries still wait for their button.
    bool makingButtons() const { return m_NbButtons < m_NbWordsFound; }
    // Makes every button still waiting.
    void FinishButtons();
    // The order a game's sorting method stands for.
    template <class TSortingMethod>
    requires std::is_enum_v<TSortingMethod>
    static EOrder OrderOf(TSortingMethod method) { return static_cast<EOrder>(static_cast<int>(method)); }
    // Reorders the entries, lays the buttons out again and scrolls to the right end. Takes the game's
    // sorting method (or EOrder).
    template <class TSortingMethod>
    requires std::is_enum_v<TSortingMethod>
    void Sort(TSortingMethod method) { SortBy(static_cast<EOrder>(static_cast<int>(method))); }
    void SortBy(EOrder order);
    // Scrolls horizontally to `Pos`, clamped to [0, 1] (0 = left end, 1 = right end).
    void AutoScroll(float Pos);
    // Scrolls so that the first entry holding `Word` comes into view.
    void AutoScrollToWord(std::string_view Word);
    // Destroys every button and empties the list.
    void DeleteAllWords();

    // Owners told of taps (scene, optional): the play scene's controller, the dictionary page.
    IWordListOwner* m_Game = nullptr;
    IWordListOwner* m_PageDictionary = nullptr;
    // Slots 0 to m_NbWordsFound - 1 are live; while buttons are being made over frames, the entries from
    // m_NbButtons on have no button (nor place) yet.
    std::vector<CWordFound> m_WordsFound;
    int m_NbWordsFound = 0;
    // Scene: buttons made a frame after ReplaceWordsOverFrames (at least one).
    int m_ButtonsPerFrame = 60;
    // Scene: capacity, allocated when the component is created.
    int m_NbWordsFoundMax = 2000;
    float m_WordStartingPosX = 5;
    float m_WordStartingPosY = -2;
    // Consecutive rows overlap by this much.
    float m_WordDeltaY = 3;
    // The visible height, read once at creation.
    float m_CanvasHeight = 0;
    // The layout cursor: top-left corner of the next button.
    float m_WordPosX = 5;
    float m_WordPosY = -2;
    float m_CurrentColumnWidth = 0;
    // Scene: builds each button.
    WordButtonTemplate m_WordButtonTemplate = MakeWordButtonTemplate();
    float m_MinimumButtonWidth = 0;
    float m_ButtonHeight = 0;
    engine::Color m_HighlightColor{1.0f, 0.6f, 91.0f / 255.0f, 1.0f};
    // Scene: added to a label's text width and offset to make its button's width (the space right of the
    // text), and the space between two columns.
    float m_ButtonTextPadding = 7;
    float m_ColumnSpacing = 5;
    // Scene: every button of a column is drawn as wide as the column's widest, so that columns read as
    // columns. Each entry's m_Width stays its own fitted width.
    bool m_AlignColumns = false;

    // Space kept between columns, below the last row and right of the last column.
    static constexpr float kMargin = 5;
    // The default of m_ButtonTextPadding.
    static constexpr float kButtonTextPadding = 7;

protected:
    void Awake() override;
    void Update() override;

private:
    // Makes the button of the first entry without one and lays it out; false (logged) when the template
    // builds nothing.
    bool MakeNextButton();
    // Forgets the entries still without a button (their button could not be made).
    void DropEntriesWithoutButton();
    // The visible width, in the list's units.
    float ViewWidth() const;
    // Opens a new column when needed, places the entry's button at the cursor and moves the cursor down.
    void PlaceAtCursor(CWordFound& entry);
    float AdaptButtonWidthToTextInside(engine::GameObject& button);
    void EnsureVisible(const CWordFound& entry);
    // Widens the buttons of the column starting at live entry `first` to its widest (m_AlignColumns).
    void AlignColumnFrom(int first);
    void AlignColumns();
    void FooOnClick(const std::string& w);
    engine::ScrollRect* ScrollView() const;

    // Entries 0 to m_NbButtons - 1 have their button.
    int m_NbButtons = 0;
};
