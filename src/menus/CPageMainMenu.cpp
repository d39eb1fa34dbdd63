/*
 * Makes the dictionary choice when the page starts, then shows the stored word total and the
 * localized labels, among them the dictionary's name. After that it only watches for the back key.
 * The label and the choice meet in CGlobalVar::m_Dictionary, which is read at the moment the label
 * is set.
 */
#include "menus/CPageMainMenu.h"

#include <string>

#include "core/CGlobalVar.h"
#include "core/LocalizedLabel.h"
#include "core/SettingsKeys.h"
#include "engine/Input.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/Text.h"
#include "menus/SettingsChoices.h"
#include "menus/StartDictionary.h"

// Start writes to m_UITextNbWordsFound without testing it, so one missing reference switches the
// whole component off.
void CPageMainMenu::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_UITextNbWordsFound), VORKAL_REQUIRE(m_UITextPlay),
                           VORKAL_REQUIRE(m_UITextBestScores), VORKAL_REQUIRE(m_UITextHowToPlay),
                           VORKAL_REQUIRE(m_UITextDictionary), VORKAL_REQUIRE(m_UITextWordsFound),
                           VORKAL_REQUIRE(m_UITextDictionaryInForceTitle),
                           VORKAL_REQUIRE(m_UITextDictionaryInForce)}))
        SetEnabled(false);
}

void CPageMainMenu::Start() {
    // This comes before ApplyLocalization, which names the dictionary in force; the other way
    // round the label could show the earlier choice.
    ChooseDictionaryAtStart();
    m_UITextNbWordsFound->SetText(std::to_string(settings::Read(settings::kTotalWordsFound)));
    ApplyLocalization();
}

void CPageMainMenu::ApplyLocalization() {
    SetLocalizedText(m_UITextPlay, "STR_MENU_PLAY");
    SetLocalizedText(m_UITextBestScores, "STR_MENU_BESTSCORES");
    SetLocalizedText(m_UITextHowToPlay, "STR_MENU_HOWTOPLAY");
    SetLocalizedText(m_UITextDictionary, "STR_MENU_DICTIONARY");
    SetLocalizedText(m_UITextWordsFound, "STR_MENU_WORDSFOUND");
    ShowDictionaryInForce();
}

void CPageMainMenu::ShowDictionaryInForce() {
    SetLocalizedText(m_UITextDictionaryInForceTitle, "STR_PAGE_SETTINGS_DICTIONARY");
    SetLocalizedText(m_UITextDictionaryInForce, settings_choices::DictionaryTextId(CGlobalVar::m_Dictionary));
}

void CPageMainMenu::Update() {
    if (!engine::Input::BackWentDown())
        return;
    // The app keeps running as it is; on the desktop the window is minimized.
    if (engine::Activity* activity = engine::GetServices().activity)
        activity->MoveTaskToBack();
}

#ifndef NDEBUG
void CPageMainMenu::OnButtonDebugResetSettings() {
    // The total is read again after the erasure, so the page shows the value an empty store gives.
    settings::EraseAll();
    // The dictionary is chosen afresh, from the device, the next time the menu opens.
    m_UITextNbWordsFound->SetText(std::to_string(settings::Read(settings::kTotalWordsFound)));
}
#endif
