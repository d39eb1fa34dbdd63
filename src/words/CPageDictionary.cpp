/*
 * Turns each change of the input field into a full refresh of the page. OnInputFieldChanged folds
 * the text, asks m_Dic for the entries around it, and hands the word and the found flag on to the
 * definition, the colours and the two lists. Typing, a tapped word, the delete button and the
 * language switch all act by changing the field's text, so they share this one path. Start has to
 * load the list and save the default colours before the first change arrives.
 */
#include "words/CPageDictionary.h"

#include "core/LocalizedLabel.h"
#include "core/SceneNames.h"
#include "engine/Input.h"
#include "engine/Utf8.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/MainMenu.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "words/CWikiDictionary.h"
#include "words/LetterFolding.h"
#include "words/WiktionaryUrl.h"

namespace {

using EDictionary = CGlobalVar::EDictionary;

// The word lists know French and the two English dictionaries; anything else is French, as the word list
// loads it, so that the switch button names the list in use.
EDictionary Known(EDictionary dictionary) {
    // SwitchDictionary labels whatever is not French as English, so an out-of-range value passed
    // on as it is would show the English name over the French list.
    return dictionary == EDictionary::EnglishTWL || dictionary == EDictionary::EnglishSOWPODS
               ? dictionary
               : EDictionary::French;
}

// Calls add(line) for each line of a "\n"-joined list, in order, while it returns true.
template <typename Add>
void ForEachLine(std::string_view lines, Add&& add) {
    // "AB\nCD" gives "AB", then "CD", where find returns npos and the loop stops. An empty list
    // calls nothing, and a final "\n" adds no empty line. The lines are views into the caller's
    // text.
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        if (!add(lines.substr(0, end)) || end == std::string_view::npos)
            return;
        lines.remove_prefix(end + 1);
    }
}

}  // namespace

void CPageDictionary::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_InputField), VORKAL_REQUIRE(m_InputFieldBorder),
                           VORKAL_REQUIRE(m_InputFieldBackground), VORKAL_REQUIRE(m_TextButtonLanguage),
                           VORKAL_REQUIRE(m_WordsFoundContainer), VORKAL_REQUIRE(m_AnagramsContainer),
                           VORKAL_REQUIRE(m_UIButtonWiktionary), VORKAL_REQUIRE(m_UITextDefinition),
                           VORKAL_REQUIRE(m_UITextPageTitle), VORKAL_REQUIRE(m_UITextWiktionary),
                           VORKAL_REQUIRE(m_UITextResults), VORKAL_REQUIRE(m_UITextAnagrams)}))
        SetEnabled(false);
}

void CPageDictionary::Start() {
    // Taken before the first definition resizes the label, or that height would become the
    // minimum.
    if (m_MinimumUITextHeight < 0.1f) {
        const engine::RectTransform& rt = m_UITextDefinition->rectTransform();
        m_MinimumUITextHeight = rt.rect().height * rt.localScale.y;
    }
    ApplyLocalization();
    // The lists report a tapped word to this page, through OnShowDefinition.
    m_WordsFoundContainer->m_PageDictionary = this;
    m_AnagramsContainer->m_PageDictionary = this;
    m_WordsFoundContainer->SetHighlightColor(kColorResultHighlight);
    // The handler uses m_Dic, created just below, so the field's text must not change before the
    // list is loaded.
    m_InputField->onValueChanged.AddListener(*this, [this](const std::string&) { OnInputFieldChanged(); });
    m_Dic = std::make_unique<CDictionary>();
    SwitchDictionary(Known(m_DictionaryLanguage));
    // Saved while the field still has its scene colours; after a found word, green would be taken
    // for the default.
    m_InputFieldBorderDefaultColor = m_InputFieldBorder->color;
    m_InputFieldBackgroundDefaultColor = m_InputFieldBackground->color;
    ShowOrHideWiktionaryButton();
    GiveFocus();
}

void CPageDictionary::Update() {
    if (!engine::Input::BackWentDown())
        return;
    if (MainMenu* menu = MainMenu::Find())
        menu->LoadLevel(scene_names::kMainMenu);
}

void CPageDictionary::ApplyLocalization() {
    // The placeholder is optional, unlike the references that Awake requires.
    if (m_InputField->placeholder)
        SetLocalizedText(m_InputField->placeholder, "STR_PAGE_DICTIONARY_PLACEHOLDER");
    SetLocalizedText(m_UITextPageTitle, "STR_PAGE_DICTIONARY_TITLE");
    SetLocalizedText(m_UITextWiktionary, "STR_PAGE_DICTIONARY_WIKTIONARY");
    SetLocalizedText(m_UITextResults, "STR_PAGE_DICTIONARY_RESULTS");
    SetLocalizedText(m_UITextAnagrams, "STR_PAGE_DICTIONARY_ANAGRAMS");
}

void CPageDictionary::SwitchDictionary(EDictionary DicLanguage) {
    // A missing list is logged by the list itself; the page then finds nothing, which is all it can do.
    static_cast<void>(m_Dic->LoadDictionary(DicLanguage));
    SetLocalizedText(m_TextButtonLanguage, DicLanguage != EDictionary::French ? "STR_PAGE_DICTIONARY_ENGLISH"
                                                                              : "STR_PAGE_DICTIONARY_FRENCH");
    // Definition lookups and the Wiktionary address go by this value, so it has to change together
    // with the list.
    m_DictionaryLanguage = DicLanguage;
}

void CPageDictionary::OnButtonSwitchDictionary() {
    const std::string typed = m_InputField->text();
    // From either English dictionary this goes to French, and from French to SOWPODS, so the
    // button does not lead back to TWL.
    SwitchDictionary(m_DictionaryLanguage == EDictionary::French ? EDictionary::EnglishSOWPODS
                                                                 : EDictionary::French);
    // Emptied and filled again, so that the page is worked out afresh with the other list.
    m_InputField->SetText("");
    m_InputField->SetText(typed);
}

void CPageDictionary::OnInputFieldChanged() {
    const std::string raw = m_InputField->text();
    std::string word;
    MyStrUpr(raw, word);
    // The field shows the folded text. Written without notifying, so that this change is worked out once,
    // from the typed text and its folded form; read back, as the field's limit may cut a text that folding
    // lengthened (each Œ becomes OE).
    if (word != raw) {
        m_InputField->SetTextWithoutNotify(word);
        word = m_InputField->text();
    }
    // Comes after the folded text is written back, because it reads the field: "123" leaves the
    // field empty and hides the button.
    ShowOrHideWiktionaryButton();
    // A text that folds to nothing ("123") is no text at all.
    if (word.empty()) {
        ShowNothing();
        return;
    }
    // Asks for 2 + 8 + 1 = 11 entries. Away from the ends of the list, index 2 holds the word, or
    // the entry just before its place when it is absent.
    const bool found = m_Dic->GetWordsAround(word, kNbWordsBefore, kNbWordsAfter, m_WordsAround);
    ShowResults(word, found);
    if (found) {
        ShowDefinition(word);
    } else if (engine::utf8::Count(raw) > kMissingAfterCharacters) {
        // The count is of the characters typed, not of the folded word: "AB12" has four and gets
        // the message if AB is no word, while "AB1" does not.
        SetScrollingDefinitionText(LocalizedText("STR_PAGE_DICTIONARY_MISSING"));
    } else {
        SetScrollingDefinitionText("");
    }
    SetFieldColors(found);
    // Runs for absent words too, so a jumble of letters still lists the words it can make.
    ShowAnagrams(word);
}

void CPageDictionary::ShowNothing() {
    SetScrollingDefinitionText("");
    // Undoes the green that a previous word may have left.
    SetFieldColors(false);
    m_WordsFoundContainer->DeleteAllWords();
    m_AnagramsContainer->DeleteAllWords();
}

void CPageDictionary::ShowResults(std::string_view word, bool found) {
    m_WordsFoundContainer->DeleteAllWords();
    // A word of the list with two before it and five after; otherwise the eight entries after its place.
    const std::size_t first = found ? 0 : kNbWordsBefore + 1;
    // Found: indexes 0 to 7. Absent: 3 to 10, which uses the window up to its last entry. Near an
    // end of the list the window has been moved, so the same indexes hold other neighbours; the ""
    // entries of a very short list are skipped.
    for (std::size_t i = first; i < first + kNbWordsShown && i < m_WordsAround.size(); ++i) {
        const std::string& entry = m_WordsAround[i];
        if (!entry.empty())
            m_WordsFoundContainer->AddWord(entry, entry == word);
    }
}

void CPageDictionary::ShowAnagrams(std::string_view word) {
    m_AnagramsContainer->DeleteAllWords();
    int count = 0;
    const std::string anagrams = m_Dic->GetAnagrams(word);
    ForEachLine(anagrams, [&](std::string_view anagram) {
        ++count;
        // Full anagrams are added with the highlight flag and shorter words without it, which
        // tells them apart in the shared list.
        if (count <= kNbWordsShown)
            m_AnagramsContainer->AddWord(anagram, true);
        return true;
    });
    // Shorter words only fill the places left: 3 anagrams leave 5. With 8 or more there is no
    // place, and the limit passed below would be zero or negative.
    if (count >= kNbWordsShown)
        return;
    const std::string longest = m_Dic->GetLongerWordsPossible(word, kNbWordsShown - count);
    ForEachLine(longest, [&](std::string_view shorter) {
        m_AnagramsContainer->AddWord(shorter, false);
        return true;
    });
}

void CPageDictionary::ShowDefinition(std::string_view w) {
    const std::string def =
        w.empty() ? std::string() : CWikiDictionary::GetFullDefinition(w, m_DictionaryLanguage);
    // The word heads the message, since no definition text is there to name it.
    if (def.empty())
        SetScrollingDefinitionText(std::string(w) + "\n\n" + LocalizedText("STR_PAGE_DICTIONARY_NODEF"));
    else
        SetScrollingDefinitionText(def);
}

void CPageDictionary::SetScrollingDefinitionText(std::string_view def) {
    // Back to the top, or a new definition would open wherever the previous one had been scrolled
    // to.
    if (engine::GameObject* view = m_UITextDefinition->gameObject().parent()) {
        if (auto* scroll = view->GetComponent<engine::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1);
    }
    // An empty definition shows as "*". The text is set before the resize, which measures it.
    m_UITextDefinition->SetText(def.empty() ? std::string_view("*") : def);
    AdaptTextUIToTextInside(*m_UITextDefinition);
}

float CPageDictionary::AdaptTextUIToTextInside(engine::Text& label) {
    engine::RectTransform& rt = label.rectTransform();
    // The same rule as in the definition dialog: a short text keeps the minimum height, a long one
    // makes the label grow.
    float height = label.preferredHeight() + rt.anchoredPosition.y + 50;
    if (height < m_MinimumUITextHeight)
        height = m_MinimumUITextHeight;
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    return height;
}

void CPageDictionary::SetFieldColors(bool found) {
    m_InputFieldBorder->color = found ? CGlobalVar::m_ColorGreen : m_InputFieldBorderDefaultColor;
    m_InputFieldBackground->color = found ? kColorBackgroundFound : m_InputFieldBackgroundDefaultColor;
}

bool CPageDictionary::MyStrUpr(std::string_view input, std::string& output) {
    output.clear();
    bool allFolded = true;
    while (!input.empty()) {
        // The loop moves on by the decoded length, so it relies on that being above zero for
        // invalid bytes as well.
        const engine::utf8::Decoded decoded = engine::utf8::Decode(input);
        input.remove_prefix(decoded.length);
        const std::string_view letters =
            decoded.valid ? letter_folding::Fold(decoded.codePoint) : std::string_view{};
        // Invalid bytes and characters without a folding both arrive here as empty and add
        // nothing: "a1b" gives "AB" and false. Empty input gives "" and true.
        if (letters.empty())
            allFolded = false;
        output += letters;
    }
    return allFolded;
}

void CPageDictionary::GiveFocus() {
    m_InputField->Select();
    m_InputField->ActivateInputField();
}

void CPageDictionary::ShowOrHideWiktionaryButton() {
    m_UIButtonWiktionary->SetActive(!m_InputField->text().empty());
}

void CPageDictionary::OnShowDefinition(std::string_view word) {
    // Setting the text notifies the listener, which refreshes the page; nothing more is needed
    // here.
    m_InputField->SetText(word);
}

void CPageDictionary::OnButtonDeleteWord() {
    // The change to "" clears the page through ShowNothing; the focus then returns to the field
    // for the next word.
    m_InputField->SetText("");
    GiveFocus();
}

std::string CPageDictionary::WiktionaryUrl() const {
    const std::string& text = m_InputField->text();
    // OnButtonWiktionary takes the empty result as nothing to open.
    if (text.empty())
        return {};
    const std::string lower = wiktionary::ToLowerAscii(text);
    if (m_DictionaryLanguage != EDictionary::French)
        return wiktionary::EnglishArticleUrl(lower);
    // The French search gets the word in lower case here, whereas the definition dialog passes it
    // unchanged.
    return wiktionary::FrenchSearchUrl(lower);
}

void CPageDictionary::OnButtonWiktionary() {
    const std::string url = WiktionaryUrl();
    if (url.empty())
        return;
    // Without a browser service the button does nothing.
    if (engine::Browser* browser = engine::GetServices().browser)
        browser->OpenUrl(url);
}
