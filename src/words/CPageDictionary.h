#pragma once
// The dictionary page: the player types a word and sees at once whether it is in the word list (the
// field's border and background turn green), its full definition, the words around it alphabetically, its
// anagrams and the longest shorter words its letters spell. Every change of the text recomputes the whole
// page; a tap on a listed word looks that word up in turn. The page has its own word list, loaded with the
// dictionary in force, and switches between French and English without touching the game's setting.
// The back key returns to the main menu.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CGlobalVar.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/IWordListOwner.h"
#include "words/CDictionary.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine
class CanvasWordsFoundContainer;

class CPageDictionary : public engine::Component, public IWordListOwner {
public:
    // The background while the text is a word of the list; the border takes CGlobalVar::m_ColorGreen.
    static constexpr engine::Color kColorBackgroundFound = engine::Color::FromRGBA8(179, 239, 190, 255);
    // The typed word in the results list.
    static constexpr engine::Color kColorResultHighlight = engine::Color::FromRGBA8(0, 255, 0, 255);
    // Words before and after the typed one in the results list, and the most words of each list.
    static constexpr int kNbWordsBefore = 2;
    static constexpr int kNbWordsAfter = 8;
    static constexpr int kNbWordsShown = 8;
    // Typed texts of more characters than this that are not words say so.
    static constexpr std::size_t kMissingAfterCharacters = 3;

    // Recomputes the page for the field's text; called on every change of the text.
    void OnInputFieldChanged();
    // A word tapped in either list: puts it into the field, which recomputes the page.
    void OnShowDefinition(std::string_view word) override;
    void OnButtonSwitchDictionary();
    void OnButtonDeleteWord();
    void OnButtonWiktionary();

    // The address the Wiktionary button opens for the field's text ("" while it is empty).
    std::string WiktionaryUrl() const;

    // Scene references.
    engine::InputField* m_InputField = nullptr;
    engine::Image* m_InputFieldBorder = nullptr;
    engine::Image* m_InputFieldBackground = nullptr;
    engine::Text* m_TextButtonLanguage = nullptr;
    std::unique_ptr<CDictionary> m_Dic;
    engine::Color m_InputFieldBorderDefaultColor;
    engine::Color m_InputFieldBackgroundDefaultColor;
    CanvasWordsFoundContainer* m_WordsFoundContainer = nullptr;
    CanvasWordsFoundContainer* m_AnagramsContainer = nullptr;
    CGlobalVar::EDictionary m_DictionaryLanguage = CGlobalVar::m_Dictionary;
    engine::GameObject* m_UIButtonWiktionary = nullptr;
    // Rich text; its parent carries the vertical scroll view.
    engine::Text* m_UITextDefinition = nullptr;
    float m_MinimumUITextHeight = 0;
    engine::Text* m_UITextPageTitle = nullptr;
    engine::Text* m_UITextWiktionary = nullptr;
    engine::Text* m_UITextResults = nullptr;
    engine::Text* m_UITextAnagrams = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    friend struct CPageDictionaryTestPeer;

    void SwitchDictionary(CGlobalVar::EDictionary DicLanguage);
    // Empty field: no definition, default colours, empty lists.
    void ShowNothing();
    void ShowResults(std::string_view word, bool found);
    void ShowAnagrams(std::string_view word);
    void ShowDefinition(std::string_view w);
    void SetScrollingDefinitionText(std::string_view def);
    float AdaptTextUIToTextInside(engine::Text& label);
    void SetFieldColors(bool found);
    // Folds typed text to the word lists' letters A to Z (words/LetterFolding.h), dropping every character
    // the table does not fold; true when none was dropped.
    static bool MyStrUpr(std::string_view input, std::string& output);
    void GiveFocus();
    void ShowOrHideWiktionaryButton();
    void ApplyLocalization();

    // The window of GetWordsAround, kept from one keystroke to the next.
    std::vector<std::string> m_WordsAround;
};
