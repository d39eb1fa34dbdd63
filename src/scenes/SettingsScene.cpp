/*
 * Builds the settings page and wires it to a CPageSettings component. The component is made first,
 * because every control below is stored in one of its fields and most call one of its methods.
 * Captions are created empty here, and the component holds pointers to them. Each dropdown is
 * followed by a spacer of zero height, so two of the column's gaps, not one, part it from the next
 * caption.
 */
#include "scenes/SettingsScene.h"

#include <string>

#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/CPageSettings.h"
#include "menus/MainMenu.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Page.h"
#include "scenes/kit/Theme.h"

namespace scenes {

namespace {

using namespace kit;

// A caption over its dropdown, the dropdown calling `handler` of the page when the player picks an option.
engine::Dropdown* MakeSetting(engine::GameObject* column, CPageSettings* page, const std::string& name,
                              std::string captionName, engine::Text*& caption,
                              void (CPageSettings::*handler)()) {
    LabelOptions options;
    options.role = TextRole::Caption;
    // `caption` refers to the page's own field, so the text is stored there directly, while the
    // dropdown goes back as the return value.
    caption = MakeText(std::move(captionName), column, "", options);
    engine::Dropdown* dropdown = MakeDropdown("Dropdown" + name, column);
    // The picked index is dropped because the handlers take no argument. The page's field for this
    // dropdown is only filled once this function has returned, so the handler must not be
    // triggered from in here.
    dropdown->onValueChanged.AddListener(*page, [page, handler](int) { (page->*handler)(); });
    // A little more room before the next caption than between a caption and its dropdown.
    MakeSpacer(column, 0);
    return dropdown;
}

}  // namespace

void BuildSettingsScene(engine::GameObject& sceneRoot) {
    const Page page = MakePage(sceneRoot, "STR_PAGE_SETTINGS_TITLE");
    auto* settings = MakeObject("PageSettings", &sceneRoot)->AddComponent<CPageSettings>();
    settings->m_UITextPageTitle = page.title;
    engine::GameObject* column = page.content;
    // Five finger-sized dropdowns, the sounds row and two buttons fill the reference screen: the column's
    // gaps are a step smaller than other pages' so that all of it fits.
    column->GetComponent<engine::VerticalLayoutGroup>()->spacing = theme::kSpaceS;

    // The order of these calls is the order of the settings on the page, as each one appends to
    // the column. Caption field, dropdown field and handler must belong to the same setting; the
    // compiler cannot tell a mix-up, since their types are alike.
    settings->m_DropdownGameLength =
        MakeSetting(column, settings, "GameLength", "UITextDurationTitle", settings->m_UITextDurationTitle,
                    &CPageSettings::OnDropboxGameLengthChanged);
    settings->m_DropdownLettersOrientation =
        MakeSetting(column, settings, "LettersOrientation", "UITextOrientationTitle",
                    settings->m_UITextOrientationTitle, &CPageSettings::OnDropdownLettersOrientationChanged);
    settings->m_DropdownWordLengthMin =
        MakeSetting(column, settings, "WordLengthMin", "UITextMinLengthTitle",
                    settings->m_UITextMinLengthTitle, &CPageSettings::OnDropdownMinimumWordLengthChanged);
    settings->m_DropdownSortingMethod =
        MakeSetting(column, settings, "SortingMethod", "UITextSortingOrderTitle",
                    settings->m_UITextSortingOrderTitle, &CPageSettings::OnDropdownSortingMethodChanged);
    settings->m_DropdownDictionary =
        MakeSetting(column, settings, "Dictionary", "UITextDictionaryLanguageTitle",
                    settings->m_UITextDictionaryLanguageTitle, &CPageSettings::OnDropdownDictionaryChanged);

    const LabelledRow sounds = MakeLabelledRow("RowSounds", column, "UITextSoundsTitle", "");
    // The row is as tall as the button it holds, so the button does not reach into the rows next
    // to it.
    SetHeight(*sounds.row, theme::kIconButtonSize);
    settings->m_UITextSoundsTitle = sounds.label;
    engine::Button* soundButton = MakeIconButton("ButtonSounds", sounds.slot, Icon::SoundOn);
    PlaceAtEnd(soundButton->gameObject());
    // The page gets the button's icon image together with both sprites, so it has all it needs to
    // show either state. The button itself starts with the sound-on icon, whatever the stored
    // setting is.
    settings->m_ImageButtonSounds = IconOf(*soundButton);
    settings->m_SpriteSoundsOn = LoadIcon(Icon::SoundOn);
    settings->m_SpriteSoundsOff = LoadIcon(Icon::SoundOff);
    Bind(soundButton, settings, &CPageSettings::OnSoundOnOff);

    MakeSpacer(column, theme::kSpaceS);
    engine::Button* defaults = MakeSecondaryButton("ButtonDefaultSettings", column, "UITextDefaultSettings");
    // The button is made with a caption name but no wording; the page keeps the text object.
    settings->m_UITextDefaultSettings = CaptionOf(*defaults);
    Bind(defaults, settings, &CPageSettings::OnDefaultSettings);
    engine::Button* play = MakePrimaryButton("ButtonPlay", column, "UITextPlay");
    settings->m_UITextPlay = CaptionOf(*play);
    // The lambda captures this pointer and not `page`, which is a local that is gone by the time
    // of a click. The listener is tied to the navigator, the object it calls.
    MainMenu* navigator = page.navigator;
    play->onClick.AddListener(*navigator, [navigator] { navigator->LoadLevel(scene_names::kBoardGame); });
}

}  // namespace scenes
