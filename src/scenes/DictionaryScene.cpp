#include "scenes/DictionaryScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Page.h"
#include "scenes/kit/Theme.h"
#include "words/CPageDictionary.h"

namespace scenes {

namespace {

using namespace kit;

// The border shows round the field this thick.
constexpr float kBorder = 8;
constexpr float kFieldRowHeight = theme::kControlHeight + 2 * kBorder;
// Three rows of word buttons.
constexpr float kWordListHeight = 220;
// Long enough for any word of the lists, short enough to keep the searches quick.
constexpr int kCharacterLimit = 64;

// The field in its border, with the clear button at its right end.
void BuildField(engine::GameObject* column, CPageDictionary& page) {
    engine::GameObject* border = MakeObject("InputFieldBorder", column);
    SetHeight(*border, kFieldRowHeight);
    auto* borderImage = border->AddComponent<engine::Image>();
    borderImage->color = theme::kSurface;
    borderImage->cornerRadius = theme::kRadiusControl + kBorder;
    borderImage->raycastTarget = false;
    page.m_InputFieldBorder = borderImage;

    engine::InputField* field = MakeInputField("InputField", border, "", kCharacterLimit);
    Stretch(field->gameObject(), kBorder);
    page.m_InputField = field;
    page.m_InputFieldBackground = field->gameObject().GetComponent<engine::Image>();

    engine::Button* clear = MakeIconButton("ButtonDeleteWord", border, Icon::Clear, OnSurface::Paper);
    // The icon alone, on whatever colour the field has.
    clear->GetComponent<engine::Image>()->color = engine::Color::Clear();
    engine::RectTransform& clearRect = clear->rectTransform();
    clearRect.sizeDelta = {theme::kControlHeight, theme::kControlHeight};
    PlaceAtEnd(clear->gameObject());
    clearRect.anchoredPosition = {-kBorder, 0};
    Bind(clear, &page, &CPageDictionary::OnButtonDeleteWord);
    // The text and the placeholder stop short of the button.
    for (engine::Text* label : {field->textComponent, field->placeholder}) {
        engine::RectTransform& rt = label->rectTransform();
        rt.sizeDelta.x -= theme::kControlHeight;
        rt.anchoredPosition.x -= theme::kControlHeight / 2;
    }
}

void BuildButtons(engine::GameObject* column, CPageDictionary& page) {
    const std::vector<engine::GameObject*> slots =
        MakeRowOfSlots("RowButtons", column, theme::kButtonHeight, 2, theme::kSpaceM);
    engine::Button* language = MakeSecondaryButton("ButtonLanguage", slots[0], "TextButtonLanguage");
    Stretch(language->gameObject());
    page.m_TextButtonLanguage = CaptionOf(*language);
    Bind(language, &page, &CPageDictionary::OnButtonSwitchDictionary);

    engine::Button* wiktionary = MakePrimaryButton("UIButtonWiktionary", slots[1], "UITextWiktionary");
    Stretch(wiktionary->gameObject());
    page.m_UIButtonWiktionary = &wiktionary->gameObject();
    page.m_UITextWiktionary = CaptionOf(*wiktionary);
    Bind(wiktionary, &page, &CPageDictionary::OnButtonWiktionary);
}

CanvasWordsFoundContainer* BuildWordList(std::string heading, std::string viewName,
                                         engine::GameObject* column, engine::Text*& headingLabel) {
    LabelOptions options;
    options.role = TextRole::Caption;
    options.muted = true;
    headingLabel = MakeText(std::move(heading), column, "", options);
    Placement place;
    place.size = {theme::kButtonWidth, kWordListHeight};
    return MakeWordList(std::move(viewName), column, place);
}

// The definition on a sheet of paper (its headings are black), scrolled vertically.
void BuildDefinition(engine::GameObject* column, CPageDictionary& page) {
    engine::GameObject* sheet = MakeObject("DefinitionSheet", column);
    FillRemainingHeight(*sheet);
    auto* sheetImage = sheet->AddComponent<engine::Image>();
    sheetImage->color = theme::kPaper;
    sheetImage->cornerRadius = theme::kRadiusCard;
    sheetImage->raycastTarget = false;

    engine::ScrollRect* scroll = MakeScrollView("ScrollViewDefinition", sheet, Placement{}, false, true);
    Stretch(scroll->gameObject(), theme::kSpaceS);
    // The sheet is the ground: the view's track stays clear (it still catches the drags).
    scroll->GetComponent<engine::Image>()->color = engine::Color::Clear();
    // The label is the scroll view's content, across its width from its top; it grows with its text.
    engine::GameObject* label = MakeObject("UITextDefinition", &scroll->gameObject());
    engine::RectTransform& rt = label->rectTransform();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {};
    rt.sizeDelta = {-2 * theme::kSpaceM, 200};
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = theme::kTextReading;
    text->color = theme::kLinkOnPaper;
    text->alignment = engine::TextAnchor::UpperLeft;
    text->richText = true;
    text->raycastTarget = false;
    text->SetText("*");
    scroll->content = &rt;
    page.m_UITextDefinition = text;
}

}  // namespace

void BuildDictionaryScene(engine::GameObject& sceneRoot) {
    const Page skeleton = MakePage(sceneRoot, "STR_PAGE_DICTIONARY_TITLE");
    auto* page = MakeObject("PageDictionary", &sceneRoot)->AddComponent<CPageDictionary>();
    page->m_UITextPageTitle = skeleton.title;

    engine::GameObject* column = skeleton.content;
    BuildField(column, *page);
    BuildButtons(column, *page);
    page->m_WordsFoundContainer =
        BuildWordList("UITextResults", "ScrollViewResults", column, page->m_UITextResults);
    page->m_AnagramsContainer =
        BuildWordList("UITextAnagrams", "ScrollViewAnagrams", column, page->m_UITextAnagrams);
    BuildDefinition(column, *page);
}

}  // namespace scenes
