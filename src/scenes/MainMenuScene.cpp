#include "scenes/MainMenuScene.h"

#include <string>

#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CPageMainMenu.h"
#include "menus/MainMenu.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Page.h"
#include "scenes/kit/Theme.h"

namespace scenes {

namespace {

using namespace kit;

// Room for a code typed with spaces around its dashes.
constexpr int kBoardCodeLimit = 20;

LabelOptions Centred(TextRole role, bool muted = false) {
    LabelOptions options;
    options.role = role;
    options.muted = muted;
    options.alignment = engine::TextAnchor::MiddleCenter;
    return options;
}

// A button that loads `scene` through the navigator.
void GoesTo(engine::Button* button, MainMenu* navigator, std::string_view scene) {
    button->onClick.AddListener(*navigator, [navigator, scene] { navigator->LoadLevel(scene); });
}

// Room that grows with the screen, shared with the other such rooms of the column.
void AddFlexibleSpace(engine::GameObject* column) {
    FillRemainingHeight(*MakeSpacer(column, 0));
}

}  // namespace

void BuildMainMenuScene(engine::GameObject& sceneRoot) {
    const Page page = MakePlainPage(sceneRoot);
    MainMenu* navigator = page.navigator;
    auto* menu = MakeObject("PageMainMenu", &sceneRoot)->AddComponent<CPageMainMenu>();

    MakeSpacer(page.content, theme::kSpaceXL);
    SetHeight(MakeText("UITextGameName", page.content, "Vorkal", Centred(TextRole::Display))->gameObject(),
              theme::kTextDisplay * theme::kLabelLineFactor);
    MakeSpacer(page.content, theme::kSpaceM);
    // The words found over every game, on a card of their own.
    engine::GameObject* card = MakeCard("CardWordsFound", page.content, 215);
    engine::GameObject* figures = MakeColumn("Column", card, 0, {0, 0, theme::kSpaceL, theme::kSpaceL});
    LabelOptions figure = Centred(TextRole::Figure);
    figure.on = OnSurface::Surface;
    menu->m_UITextNbWordsFound = MakeText("UITextNbWordsFound", figures, "", figure);
    LabelOptions caption = Centred(TextRole::Caption, true);
    caption.on = OnSurface::Surface;
    menu->m_UITextWordsFound = MakeText("UITextWordsFound", figures, "", caption);

    AddFlexibleSpace(page.content);
    engine::Button* play = MakePrimaryButton("ButtonPlay", page.content, "UITextPlay");
    // The main action, a size above the others.
    SetHeight(play->gameObject(), theme::kButtonHeight * 1.15f);
    menu->m_UITextPlay = CaptionOf(*play);
    GoesTo(play, navigator, scene_names::kBoardGame);
    menu->m_MainMenu = navigator;
    engine::Button* daily = MakeAccentButton("ButtonGridOfTheDay", page.content, "UITextGridOfTheDay");
    menu->m_UITextGridOfTheDay = CaptionOf(*daily);
    Bind(daily, menu, &CPageMainMenu::OnButtonGridOfTheDay);
    engine::Button* bestScores = MakeSecondaryButton("ButtonBestScores", page.content, "UITextBestScores");
    menu->m_UITextBestScores = CaptionOf(*bestScores);
    GoesTo(bestScores, navigator, scene_names::kStatistics);
    engine::Button* howToPlay = MakeSecondaryButton("ButtonHowToPlay", page.content, "UITextHowToPlay");
    menu->m_UITextHowToPlay = CaptionOf(*howToPlay);
    howToPlay->onClick.AddListener(*navigator, [navigator] { navigator->LoadLevelRules(); });
    engine::Button* dictionary = MakeSecondaryButton("ButtonDictionary", page.content, "UITextDictionary");
    menu->m_UITextDictionary = CaptionOf(*dictionary);
    GoesTo(dictionary, navigator, scene_names::kDictionary);

    // A friend's board: its code, then PLAY (or enter); why a code is refused shows under the field.
    MakeSpacer(page.content, theme::kSpaceS);
    const FieldWithButton code = MakeFieldWithButton("RowBoardCode", page.content, "InputFieldBoardCode",
                                                     "ButtonPlayCode", "UITextPlayCode", kBoardCodeLimit);
    menu->m_InputFieldBoardCode = code.field;
    menu->m_UITextPlayCode = CaptionOf(*code.button);
    Bind(code.button, menu, &CPageMainMenu::OnButtonPlayCode);
    code.field->onSubmit.AddListener(*menu, [menu](const std::string&) { menu->OnButtonPlayCode(); });
    // A refusal belongs to the code it was about: typing on clears it.
    code.field->onValueChanged.AddListener(
        *menu, [menu](const std::string&) { menu->m_UITextCodeMessage->SetText(""); });
    LabelOptions message = Centred(TextRole::Small);
    message.paragraph = true;
    menu->m_UITextCodeMessage = MakeText("UITextCodeMessage", page.content, "", message);

    AddFlexibleSpace(page.content);
    menu->m_UITextDictionaryInForceTitle =
        MakeText("UITextDictionaryInForceTitle", page.content, "", Centred(TextRole::Small, true));
    menu->m_UITextDictionaryInForce =
        MakeText("UITextDictionaryInForce", page.content, "", Centred(TextRole::Body));

    // The settings at the bottom left, the about page at the bottom right, under the thumbs.
    engine::GameObject* icons = MakeObject("RowIcons", page.content);
    SetHeight(*icons, theme::kIconButtonSize);
    engine::Button* settings = MakeIconButton("ButtonSettings", icons, Icon::Settings);
    PlaceAtStart(settings->gameObject());
    GoesTo(settings, navigator, scene_names::kSettings);
    engine::Button* about = MakeIconButton("ButtonAbout", icons, Icon::Info);
    PlaceAtEnd(about->gameObject());
    GoesTo(about, navigator, scene_names::kAbout);
#ifndef NDEBUG
    // Debug builds only: one tap erases the totals, the best games and every setting.
    engine::Button* reset = MakeButton(
        "ButtonDebugResetSettings", icons, Placement{}, theme::kSecondary, "UITextDebugResetSettings",
        {theme::kTextTiny, theme::kOnSecondary, engine::TextAnchor::MiddleCenter}, "RESET (debug)");
    reset->rectTransform().sizeDelta = {300, theme::kTouchTarget};
    Bind(reset, menu, &CPageMainMenu::OnButtonDebugResetSettings);
#endif
}

}  // namespace scenes
