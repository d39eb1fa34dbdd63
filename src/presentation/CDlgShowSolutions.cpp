#include "presentation/CDlgShowSolutions.h"

#include <string>
#include <vector>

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
    // Filled afresh at each opening, so a second opening does not list every solution twice. Each button
    // is named after its word, so that scripts and tests can find it.
    std::vector<CanvasWordsFoundContainer::Listed> words;
    words.reserve(m_Game->m_Grid->m_Solutions.size());
    int nbFound = 0;
    for (const std::string& solution : m_Game->m_Grid->m_Solutions) {
        const bool found = m_Game->m_WordsFound->WasWordAlreadyFound(solution);
        nbFound += found ? 1 : 0;
        words.push_back({solution, found});
    }
    // A grid may have hundreds of solutions: the buttons off screen are made over the next frames.
    m_WordsFound->ReplaceWordsOverFrames(words,
                                         CanvasWordsFoundContainer::OrderOf(m_Game->GetSortingMethod()));
    m_WordsFound->AutoScroll(0);
    if (m_UITextCount)
        m_UITextCount->SetText(std::to_string(nbFound) + " / " +
                               std::to_string(m_Game->m_Grid->m_Solutions.size()));
}
