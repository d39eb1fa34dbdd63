#include "game/Mouse.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Wiring.h"
#include "game/CCanvasGridUI.h"
#include "game/CCell.h"
#include "game/IWordTracerHost.h"

void Mouse::Awake() {
    if (!VORKAL_REQUIRE(m_Game))
        SetEnabled(false);
    m_InputInProgress = false;
    m_LastCell = nullptr;
    m_InputWord.clear();
    m_CellsString.assign(CCanvasGridUI::kCellCount, nullptr);
    m_CellsStringSize = 0;
    m_GameWasPausedLastFrame = false;
}

void Mouse::Update() {
    if (!m_Game->IsPlayable()) {
        if (!m_GameWasPausedLastFrame) {
            ClearTrace();
            m_GameWasPausedLastFrame = true;
        }
        return;
    }
    m_GameWasPausedLastFrame = false;

    CCanvasGridUI* grid = m_Game->GridCanvasUI();
    const engine::Vec3 position = engine::Input::PointerPosition();
    if (m_InputInProgress) {
        if (!engine::Input::PointerHeld()) {
            EndTrace();
            return;
        }
        // Until the first die is caught, any part of a die catches it; after that only its centre, so that
        // cutting a corner between two dice does not pick up a third.
        AddCell(grid ? grid->GetCell(position, m_CellsStringSize > 0) : nullptr);
    } else if (engine::Input::PointerWentDown()) {
        m_InputInProgress = true;
        EmptyPath();
        m_InputWord.clear();
        AddCell(grid ? grid->GetCell(position, true) : nullptr);
    }
}

void Mouse::EmptyPath() {
    std::fill(m_CellsString.begin(), m_CellsString.end(), nullptr);
    m_CellsStringSize = 0;
    m_LastCell = nullptr;
}

void Mouse::EndTrace() {
    m_InputInProgress = false;
    EmptyPath();
    if (CCanvasGridUI* grid = m_Game->GridCanvasUI())
        grid->ResetAllCellsStatus();
    if (static_cast<int>(m_InputWord.size()) >= m_Game->MinimumWordLength())
        m_Game->OnValidateInputWord(m_InputWord);
    m_InputWord.clear();
    m_Game->OnUpdateInputWord(m_InputWord);
}

void Mouse::ClearTrace() {
    m_InputInProgress = false;
    EmptyPath();
    m_InputWord.clear();
    if (CCanvasGridUI* grid = m_Game->GridCanvasUI())
        grid->ResetAllCellsStatus();
    m_Game->OnUpdateInputWord(m_InputWord);
}

void Mouse::AddCell(CCell* cell) {
    if (!cell || cell == m_LastCell)
        return;

    // Back onto the die before the last: the last step is undone.
    if (m_CellsStringSize >= 2 && cell == m_CellsString[static_cast<std::size_t>(m_CellsStringSize - 2)]) {
        m_LastCell->SetStatus(CCell::ECellStatus::Default);
        m_CellsString[static_cast<std::size_t>(m_CellsStringSize - 1)] = nullptr;
        --m_CellsStringSize;
        m_LastCell = cell;
        m_InputWord.pop_back();
        m_Game->OnUpdateInputWord(m_InputWord);
        return;
    }

    if (m_LastCell) {
        const float di = static_cast<float>(cell->m_i - m_LastCell->m_i);
        const float dj = static_cast<float>(cell->m_j - m_LastCell->m_j);
        if (std::sqrt(di * di + dj * dj) > kNeighbourDistance)
            return;
    }

    const auto pathEnd = m_CellsString.begin() + m_CellsStringSize;
    if (std::find(m_CellsString.begin(), pathEnd, cell) != pathEnd)
        return;
    if (m_CellsStringSize >= static_cast<int>(m_CellsString.size()))
        return;

    m_LastCell = cell;
    m_InputWord += cell->m_Letter;
    m_CellsString[static_cast<std::size_t>(m_CellsStringSize)] = cell;
    ++m_CellsStringSize;
    if (m_CellsStringSize >= 2)
        m_CellsString[static_cast<std::size_t>(m_CellsStringSize - 2)]->SetStatus(
            CCell::ECellStatus::Selected);
    cell->SetStatus(CCell::ECellStatus::LastSelected);
    m_Game->OnUpdateInputWord(m_InputWord);
}
