/*
 * Fills the statistics page once, at its start, from three stored totals, then sets its captions
 * in the interface language. Each total is read a single time, so a change in the store while the
 * page is open does not show. From then on the page only watches for the back key, frame by frame.
 */
#include "menus/CPageStatistics.h"

#include <string>

#include "core/LocalizedLabel.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/Input.h"
#include "engine/Wiring.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/MainMenu.h"

void CPageStatistics::Awake() {
    // Start writes through these pointers without testing them, so a page with one left unset is
    // switched off here.
    if (!engine::AllWired({
            VORKAL_REQUIRE(m_UITextGamesPlayed),
            VORKAL_REQUIRE(m_UITextWordsFound),
            VORKAL_REQUIRE(m_UITextPointsScored),
            VORKAL_REQUIRE(m_UIScrollRect),
            VORKAL_REQUIRE(m_UITextPageTitle),
            VORKAL_REQUIRE(m_UITextButtonGamesPlayed),
            VORKAL_REQUIRE(m_UITextButtonWordsFound),
            VORKAL_REQUIRE(m_UITextButtonPointsScored),
            VORKAL_REQUIRE(m_UITextNoGameYet),
        }))
        SetEnabled(false);
}

void CPageStatistics::Start() {
    m_UITextGamesPlayed->SetText(std::to_string(settings::Read(settings::kTotalGamesPlayed)));
    m_UITextWordsFound->SetText(std::to_string(settings::Read(settings::kTotalWordsFound)));
    m_UITextPointsScored->SetText(std::to_string(settings::Read(settings::kTotalPointsScored)));
    m_UIScrollRect->SetVerticalNormalizedPosition(1);
    ApplyLocalization();
}

void CPageStatistics::ApplyLocalization() {
    SetLocalizedText(m_UITextPageTitle, "STR_PAGE_STATS_TITLE");
    SetLocalizedText(m_UITextButtonGamesPlayed, "STR_PAGE_STATS_GAMESPLAYED");
    SetLocalizedText(m_UITextButtonWordsFound, "STR_PAGE_STATS_WORDSFOUND");
    SetLocalizedText(m_UITextButtonPointsScored, "STR_PAGE_STATS_POINTSSCORED");
    SetLocalizedText(m_UITextNoGameYet, "STR_PAGE_STATS_NOGAMEYET");
}

void CPageStatistics::Update() {
    if (!engine::Input::BackWentDown())
        return;
    // Without a navigator in the scene the back key does nothing.
    if (MainMenu* menu = MainMenu::Find())
        menu->LoadLevel(scene_names::kMainMenu);
}
