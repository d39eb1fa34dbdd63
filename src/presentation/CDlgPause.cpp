#include "presentation/CDlgPause.h"

#include "core/LocalizedLabel.h"
#include "engine/ui/Text.h"
#include "game/CGrid.h"
#include "game/Game.h"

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
    if (DlgIsActive())
        return;
    gameObject().SetActive(true);
    if (m_Game && m_Game->m_Grid && m_UITextDebugGrid)
        m_UITextDebugGrid->SetText(m_Game->m_Grid->GetDebugName());
    // The time as shown when the game was paused; it does not move while paused.
    if (m_Game && m_Game->m_UITextCountdown && m_UITextRemainingTime)
        m_UITextRemainingTime->SetText(m_Game->m_UITextCountdown->text());
    m_Blink = StartRoutine(Blink());
}

void CDlgPause::DlgHide() {
    if (m_Blink != 0)
        StopRoutine(m_Blink);
    m_Blink = 0;
}

engine::Routine CDlgPause::Blink() {
    co_await engine::WaitSeconds(kBlinkSeconds);
    for (;;) {
        if (m_UITextRemainingTime)
            m_UITextRemainingTime->gameObject().SetActive(false);
        co_await engine::WaitSeconds(kBlinkSeconds);
        if (m_UITextRemainingTime)
            m_UITextRemainingTime->gameObject().SetActive(true);
        co_await engine::WaitSeconds(kBlinkSeconds);
    }
}
