/*
 * Finds a word's path on the grid, keeps the cells it crosses and uncovers them one at a time as
 * Update adds up frame time. Reveal does the tinting and redraws the line, and Clear undoes both
 * before each new word.
 */
#include "presentation/CSolutionPath.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/Engine.h"
#include "engine/Wiring.h"
#include "game/CCanvasGridUI.h"
#include "game/CCell.h"
#include "presentation/CTraceLine.h"

void CSolutionPath::Awake() {
    if (!engine::AllWired({VORKAL_REQUIRE(m_Grid), VORKAL_REQUIRE(m_Line)}))
        SetEnabled(false);
}

bool CSolutionPath::Show(std::string_view word) {
    Clear();
    if (!m_Grid)
        return false;
    const std::optional<std::vector<int>> path = m_Grid->FindPath(word);
    if (!path || path->empty())
        return false;
    m_Word = std::string(word);
    m_Path = *path;
    for (const int k : m_Path)
        m_Cells.push_back(&m_Grid->m_CellsArray[static_cast<std::size_t>(k)]);
    // The first die shows at once; Update times the others.
    m_Elapsed = 0;
    Reveal(1);
    return true;
}

void CSolutionPath::Clear() {
    // The grid is reset only if this path tinted it, so clearing an idle path leaves other tints
    // alone.
    if (!m_Cells.empty() && m_Grid)
        m_Grid->ResetAllCellsStatus();
    if (m_Line)
        m_Line->Clear();
    m_Word.clear();
    m_Path.clear();
    m_Cells.clear();
    m_Revealed = 0;
}

void CSolutionPath::Update() {
    if (m_Cells.empty() || m_Revealed >= static_cast<int>(m_Cells.size()))
        return;
    m_Elapsed += engine::Time::deltaTime();
    // After 0.2 s, 0.2 / 0.09 truncates to 2, so three dice show. A long frame may uncover
    // several.
    Reveal(1 + static_cast<int>(m_Elapsed / kStepSeconds));
}

void CSolutionPath::Reveal(int count) {
    count = std::clamp(count, 0, static_cast<int>(m_Cells.size()));
    if (count == m_Revealed)
        return;
    m_Revealed = count;
    // Starts from the first die again, which turns the former last one into a plain selected one.
    for (int i = 0; i < count; ++i)
        m_Cells[static_cast<std::size_t>(i)]->SetStatus(i + 1 == count ? CCell::ECellStatus::LastSelected
                                                                       : CCell::ECellStatus::Selected);
    if (m_Line)
        m_Line->Show(std::span<CCell* const>(m_Cells.data(), static_cast<std::size_t>(count)));
}
