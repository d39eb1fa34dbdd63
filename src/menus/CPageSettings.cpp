/*
 * Shows the stored settings in dropdowns and a sound button, and writes each change to the store
 * as soon as it is made. The dropdowns work in list positions while the store holds values, and
 * the functions of settings_choices convert both ways: value to index when showing, index to value
 * when storing. The dictionary also lives in CGlobalVar::m_Dictionary, so the code that changes it
 * updates that variable first and then stores or shows it from there.
 */
#include "menus/CPageSettings.h"

#include "core/CGlobalVar.h"
#include "core/LocalizedLabel.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/Input.h"
#include "engine/Wiring.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "menus/MainMenu.h"
#include "menus/SettingsChoices.h"
#include "menus/StartDictionary.h"

namespace choices = settings_choices;

// The dropdowns are used without a null test later on, so a missing one disables the page. The
// sound button's image is not in this list because SetButtonSoundOnOff tests it itself.
void CPageSettings::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_DropdownGameLength), VORKAL_REQUIRE(m_DropdownLettersOrientation),
                           VORKAL_REQUIRE(m_DropdownWordLengthMin), VORKAL_REQUIRE(m_DropdownSortingMethod),
                           VORKAL_REQUIRE(m_DropdownDictionary), VORKAL_REQUIRE(m_UITextPageTitle),
                           VORKAL_REQUIRE(m_UITextDurationTitle), VORKAL_REQUIRE(m_UITextOrientationTitle),
                           VORKAL_REQUIRE(m_UITextMinLengthTitle), VORKAL_REQUIRE(m_UITextSortingOrderTitle),
                           VORKAL_REQUIRE(m_UITextDictionaryLanguageTitle),
                           VORKAL_REQUIRE(m_UITextSoundsTitle), VORKAL_REQUIRE(m_UITextDefaultSettings),
                           VORKAL_REQUIRE(m_UITextPlay)}))
        SetEnabled(false);
}

void CPageSettings::Start() {
    const int gameLength = settings::Read(settings::kGameLength);
    const int orientation = settings::Read(settings::kLettersOrientation);
    const int wordLengthMin = settings::Read(settings::kWordLengthMin);
    const int sortingMethod = settings::Read(settings::kSortingMethod);
    const int sound = settings::Read(settings::kSound);
    // A damaged dictionary value keeps the one in force, which is what the next game plays.
    CGlobalVar::m_Dictionary = StoredDictionaryOr(
        settings::ReadDictionary(static_cast<int>(CGlobalVar::m_Dictionary)), CGlobalVar::m_Dictionary);

    // This sets the fixed labels only. The texts inside the dropdowns come from the option lists
    // built next, so calling ApplyLocalization again does not renew them.
    ApplyLocalization();

    m_DropdownGameLengthOptions = choices::GameLengthOptions();
    m_DropdownLettersOrientationOptions = choices::LettersOrientationOptions();
    m_DropdownWordLengthMinOptions = choices::WordLengthMinOptions();
    m_DropdownSortingMethodOptions = choices::SortingMethodOptions();
    m_DropdownDictionaryOptions = choices::DictionaryOptions();
    // The options go in before any value is selected, since an index means a position in a filled
    // list.
    m_DropdownGameLength->AddOptions(m_DropdownGameLengthOptions);
    m_DropdownLettersOrientation->AddOptions(m_DropdownLettersOrientationOptions);
    m_DropdownWordLengthMin->AddOptions(m_DropdownWordLengthMinOptions);
    m_DropdownSortingMethod->AddOptions(m_DropdownSortingMethodOptions);
    m_DropdownDictionary->AddOptions(m_DropdownDictionaryOptions);

    // Without notifying: showing the stored values stores nothing.
    m_DropdownGameLength->SetValueWithoutNotify(choices::GameLengthIndex(gameLength));
    m_DropdownLettersOrientation->SetValueWithoutNotify(choices::LettersOrientationIndex(orientation));
    m_DropdownWordLengthMin->SetValueWithoutNotify(choices::WordLengthMinIndex(wordLengthMin));
    m_DropdownSortingMethod->SetValueWithoutNotify(choices::SortingMethodIndex(sortingMethod));
    // The index comes from CGlobalVar::m_Dictionary, settled above, and not from the raw stored
    // number, so the dropdown shows the dictionary that is really in force.
    SelectDictionary();

    // The game plays sounds exactly when the setting is 1.
    SetButtonSoundOnOff(sound == 1);
}

void CPageSettings::ApplyLocalization() {
    SetLocalizedText(m_UITextPageTitle, "STR_PAGE_SETTINGS_TITLE");
    SetLocalizedText(m_UITextDurationTitle, "STR_PAGE_SETTINGS_DURATION");
    SetLocalizedText(m_UITextOrientationTitle, "STR_PAGE_SETTINGS_ORIENTATION");
    SetLocalizedText(m_UITextMinLengthTitle, "STR_PAGE_SETTINGS_MINLENGTH");
    SetLocalizedText(m_UITextSortingOrderTitle, "STR_PAGE_SETTINGS_SORTINGORDER");
    SetLocalizedText(m_UITextDictionaryLanguageTitle, "STR_PAGE_SETTINGS_DICTIONARY");
    SetLocalizedText(m_UITextSoundsTitle, "STR_PAGE_SETTINGS_SOUNDS");
    SetLocalizedText(m_UITextDefaultSettings, "STR_PAGE_SETTINGS_DEFAULT");
    SetLocalizedText(m_UITextPlay, "STR_MENU_PLAY");
}

// The position in the list is turned into seconds before it is stored; storing the index itself
// would be read back as a length of a few seconds.
void CPageSettings::OnDropboxGameLengthChanged() {
    settings::Write(settings::kGameLength, choices::GameLengthSeconds(m_DropdownGameLength->value()));
}

void CPageSettings::OnDropdownLettersOrientationChanged() {
    settings::Write(settings::kLettersOrientation,
                    choices::LettersOrientationValue(m_DropdownLettersOrientation->value()));
}

void CPageSettings::OnDropdownMinimumWordLengthChanged() {
    settings::Write(settings::kWordLengthMin, choices::WordLengthMinValue(m_DropdownWordLengthMin->value()));
}

void CPageSettings::OnDropdownSortingMethodChanged() {
    settings::Write(settings::kSortingMethod, choices::SortingMethodValue(m_DropdownSortingMethod->value()));
}

// The chosen dictionary is received in CGlobalVar::m_Dictionary, and the same variable is then
// stored, so the running game and the store agree.
void CPageSettings::OnDropdownDictionaryChanged() {
    choices::DictionaryOfIndex(m_DropdownDictionary->value(), CGlobalVar::m_Dictionary);
    settings::WriteDictionary(static_cast<int>(CGlobalVar::m_Dictionary));
}

// The current state is read from the store and not from the picture. A stored 1 becomes 0, while 0
// or a stray 7 becomes 1.
void CPageSettings::OnSoundOnOff() {
    // Anything but 1 is off, so a damaged value turns sound on rather than staying off for good.
    const int turnedTo = settings::Read(settings::kSound) == 1 ? 0 : 1;
    settings::Write(settings::kSound, turnedTo);
    // The picture follows the value just written, by the same test for 1 that Start uses.
    SetButtonSoundOnOff(turnedTo == 1);
}

void CPageSettings::OnDefaultSettings() {
    // The defaults are those every read falls back on: three minutes, upright letters, 3 letters, input
    // order, sound on, and the device's dictionary.
    settings::Write(settings::kGameLength, settings::kGameLength.defaultValue);
    // Each setting is written and then shown without notifying. The store is already up to date,
    // so the change handler has nothing to add.
    m_DropdownGameLength->SetValueWithoutNotify(choices::GameLengthIndex(settings::kGameLength.defaultValue));
    settings::Write(settings::kLettersOrientation, settings::kLettersOrientation.defaultValue);
    m_DropdownLettersOrientation->SetValueWithoutNotify(
        choices::LettersOrientationIndex(settings::kLettersOrientation.defaultValue));
    settings::Write(settings::kWordLengthMin, settings::kWordLengthMin.defaultValue);
    m_DropdownWordLengthMin->SetValueWithoutNotify(
        choices::WordLengthMinIndex(settings::kWordLengthMin.defaultValue));
    settings::Write(settings::kSortingMethod, settings::kSortingMethod.defaultValue);
    m_DropdownSortingMethod->SetValueWithoutNotify(
        choices::SortingMethodIndex(settings::kSortingMethod.defaultValue));
    settings::Write(settings::kSound, settings::kSound.defaultValue);
    // The picture is set by a constant here, so it has to be changed together with the default of
    // kSound.
    SetButtonSoundOnOff(true);
    // The dictionary has no constant default in this reset: it is asked for at the time of the
    // call. The variable must be assigned before the two lines below, which both read it.
    CGlobalVar::m_Dictionary = DeviceDictionary();
    settings::WriteDictionary(static_cast<int>(CGlobalVar::m_Dictionary));
    SelectDictionary();
}

// Shared by Start and the reset. It only moves the dropdown to the dictionary in force and stores
// nothing.
void CPageSettings::SelectDictionary() {
    m_DropdownDictionary->SetValueWithoutNotify(choices::DictionaryIndex(CGlobalVar::m_Dictionary));
}

// Changes the picture alone; the setting is written by the callers. Without an image the sound can
// still be switched, with nothing to show it.
void CPageSettings::SetButtonSoundOnOff(bool OnOff) {
    if (m_ImageButtonSounds)
        m_ImageButtonSounds->sprite = OnOff ? m_SpriteSoundsOn : m_SpriteSoundsOff;
}

void CPageSettings::Update() {
    if (!engine::Input::BackWentDown())
        return;
    // Nothing needs saving on the way out, as every handler has already stored its change.
    if (MainMenu* menu = MainMenu::Find())
        menu->LoadLevel(scene_names::kMainMenu);
}
