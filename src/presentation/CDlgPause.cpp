/*
 * Fills and shows the pause panel and makes its remaining time blink. Start sets the fixed texts
 * and hides the panel; DlgShow activates it, copies the current values out of the game and starts
 * Blink, which DlgHide stops through the id kept in m_Blink. The panel's own active flag is the
 * record of whether the dialog is open.
 */
#include "presentation/CDlgPause.h"

#include "core/LocalizedLabel.h"
#include "engine/Wiring.h"
#include "engine/ui/Text.h"
#include "game/CGrid.h"
#include "game/Game.h"

void CDlgPause::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_Game), VORKAL_REQUIRE(m_UITextDebugGrid),
                           VORKAL_REQUIRE(m_UITextRemainingTime), VORKAL_REQUIRE(m_UITextTitle),
                           VORKAL_REQUIRE(m_UITextContinue), VORKAL_REQUIRE(m_UITextStop),
                           VORKAL_REQUIRE(m_UITextRemainingTimeTitle), VORKAL_REQUIRE(m_UITextSortingTitle)}))
        SetEnabled(false);
}

void CDlgPause::Start() {
    ApplyLocalization();
    gameObject().SetActive(false);
}

void CDlgPause::ApplyLocalization() {
    SetLocalizedText(m_UITextTitle, "STR_GAME_PAUSE_TITLE");
    SetLocalizedText(m_UITextContinue, "STR_GAME_PAUSE_CONTINUE");
    SetLocalizedText(m_UITextStop, "STR_GAME_PAUSE_STOP");
    SetLocalizedText(m_UITextRemainingTimeTitle, "STR_GAME_PAUSE_REMAININGTIME");
    SetLocalizedText(m_UITextSortingTitle, "STR_GAME_PAUSE_SORTINGTEXT");
}

bool CDlgPause::DlgIsActive() const {
    return gameObject().activeSelf();
}

void CDlgPause::DlgShow() {
    // A second call would start another Blink and overwrite the id of the first, which DlgHide
    // could then no longer stop.
    if (DlgIsActive())
        return;
    gameObject().SetActive(true);
    m_UITextDebugGrid->SetText(m_Game->m_Grid->GetDebugName());
    // The time as shown when the game was paused; it does not move while paused.
    m_UITextRemainingTime->SetText(m_Game->m_UITextCountdown->text());
    m_Blink = StartRoutine(Blink());
}

void CDlgPause::DlgHide() {
    // An id of 0 means no routine, so a repeated hide stops nothing.
    if (m_Blink != 0)
        StopRoutine(m_Blink);
    m_Blink = 0;
}

engine::Routine CDlgPause::Blink() {
    co_await engine::WaitSeconds(kBlinkSeconds);
    // Each round hides the time for 0.5 s and shows it for 0.5 s. The loop has no exit of its own.
    for (;;) {
        m_UITextRemainingTime->gameObject().SetActive(false);
        co_await engine::WaitSeconds(kBlinkSeconds);
        m_UITextRemainingTime->gameObject().SetActive(true);
        co_await engine::WaitSeconds(kBlinkSeconds);
    }
}
