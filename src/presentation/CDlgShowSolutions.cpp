#include "presentation/CDlgShowSolutions.h"

#include <string>

#include "core/LocalizedLabel.h"
#include "engine/Wiring.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "game/CGrid.h"
#include "game/Game.h"
#include "presentation/CanvasWordsFoundContainer.h"

void CDlgShowSolutions::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_WordsFound), VORKAL_REQUIRE(m_Game),
                           VORKAL_REQUIRE(m_UICanvasGrid), VORKAL_REQUIRE(m_UITextBtnNewGame)}))
        SetEnabled(false);
}

void CDlgShowSolutions::Start() {
    ApplyLocalization();
    gameObject().SetActive(false);
}

void CDlgShowSolutions::ApplyLocalization() {
    SetLocalizedText(m_UITextBtnNewGame, "STR_GAME_BTN_NEWGAME");
}

bool CDlgShowSolutions::DlgIsActive() const {
    return gameObject().activeSelf();
}

void CDlgShowSolutions::SetLetters(std::string_view Letters, std::span<const CCell> Cells) {
    m_UICanvasGrid->m_Letters = std::string(Letters);
    m_UICanvasGrid->SetLettersRotationFromCells(Cells);
}

void CDlgShowSolutions::DlgShow() {
    if (DlgIsActive())
        return;
    gameObject().SetActive(true);
    // Filled afresh at each opening, so a second opening does not list every solution twice.
    m_WordsFound->DeleteAllWords();
    int nbFound = 0;
    for (const std::string& solution : m_Game->m_Grid->m_Solutions) {
        const bool found = m_Game->m_WordsFound->WasWordAlreadyFound(solution);
        nbFound += found ? 1 : 0;
        // Each button is named after its word, so that scripts and tests can find it.
        if (m_WordsFound->AddWord(solution, found))
            m_WordsFound->m_WordsFound[m_WordsFound->m_NbWordsFound - 1].m_Button->SetName("WordButton_" +
                                                                                           solution);
    }
    m_WordsFound->Sort(m_Game->GetSortingMethod());
    m_WordsFound->AutoScroll(0);
    if (m_UITextCount)
        m_UITextCount->SetText(std::to_string(nbFound) + " / " +
                               std::to_string(m_Game->m_Grid->m_Solutions.size()));
}
