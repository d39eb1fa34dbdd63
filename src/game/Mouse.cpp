/*
 * Builds a word from the dice the pointer passes over or from typed letters, and submits it to the
 * game. Update runs the pointer trace first and reads the keyboard only when the pointer neither
 * traces nor has just gone down. Both ways share the word, the path of dice and the last die, and
 * m_Typed tells that the word came from the keyboard. Submit reads the word and the path, so both
 * are emptied only after it.
 */
#include "game/Mouse.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Wiring.h"
#include "engine/ui/InputField.h"
#include "game/CCanvasGridUI.h"
#include "game/CCell.h"
#include "game/IWordTracerHost.h"
#include "presentation/CTraceLine.h"

namespace {

// A word is at most as long as the grid has dice.
constexpr std::size_t kMaxWordLength = 16;

}  // namespace

void Mouse::Awake() {
    // The other methods use m_Game without testing it, so the tracer disables itself when there is
    // no game.
    if (!VORKAL_REQUIRE(m_Game))
        SetEnabled(false);
    m_InputInProgress = false;
    m_LastCell = nullptr;
    m_InputWord.clear();
    // The array keeps this fixed length and is written by index; m_CellsStringSize tells how many
    // slots, from the front, are in use.
    m_CellsString.assign(CCanvasGridUI::kCellCount, nullptr);
    m_CellsStringSize = 0;
    m_GameWasPausedLastFrame = false;
}

void Mouse::Update() {
    if (!m_Game->IsPlayable()) {
        // Only the first unplayable frame clears, so the game is not sent an empty word on every
        // frame of a pause. A trace cut short this way is dropped, not submitted.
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
        // The position at release is not added: the word is what the last held frame left.
        if (!engine::Input::PointerHeld()) {
            EndTrace();
            return;
        }
        // Until the first die is caught, any part of a die catches it; after that only its centre, so that
        // cutting a corner between two dice does not pick up a third.
        AddCell(grid ? grid->GetCell(position, m_CellsStringSize > 0) : nullptr);
        ShowLine(true);
    } else if (engine::Input::PointerWentDown()) {
        if (m_Listener)
            m_Listener->OnTraceStarted();
        if (m_Typed) {
            // The finger takes over from the keyboard.
            ClearTrace();
        }
        // Set after ClearTrace, which would reset it.
        m_InputInProgress = true;
        EmptyPath();
        m_InputWord.clear();
        AddCell(grid ? grid->GetCell(position, true) : nullptr);
        ShowLine(true);
    } else {
        FollowKeyboard();
    }
}

void Mouse::ShowLine(bool withFinger) {
    if (!m_TraceLine)
        return;
    if (withFinger)
        m_TraceLine->Show(Path(), engine::Input::PointerPosition());
    else
        m_TraceLine->Show(Path());
}

// Letters are applied before backspaces, whatever their order within the frame: with "CA" on
// screen, a "t" and one backspace in the same frame leave "CA".
void Mouse::FollowKeyboard() {
    // A focused field takes the keyboard (there is none on the play screen today; a page may add one).
    if (engine::InputField::focused())
        return;
    const std::string& typed = engine::Input::TypedText();
    const int backspaces = engine::Input::BackspacesTyped();
    bool changed = false;
    for (const char c : typed) {
        const bool lower = c >= 'a' && c <= 'z';
        if (!lower && !(c >= 'A' && c <= 'Z'))
            continue;
        if (m_InputWord.size() >= kMaxWordLength)
            break;
        // The listener hears of a start at the first letter of a word, and again when a word
        // erased to nothing is begun anew.
        if (!m_Typed || m_InputWord.empty()) {
            if (m_Listener)
                m_Listener->OnTraceStarted();
        }
        m_Typed = true;
        m_InputWord += lower ? static_cast<char>(c - 'a' + 'A') : c;
        changed = true;
    }
    for (int i = 0; i < backspaces && m_Typed && !m_InputWord.empty(); ++i) {
        m_InputWord.pop_back();
        changed = true;
    }
    // However many keys arrived in the frame, the path is searched and the game told once.
    if (changed) {
        ShowTypedPath();
        m_Game->OnUpdateInputWord(m_InputWord);
    }
    if (engine::Input::SubmitTyped() && m_Typed && !m_InputWord.empty()) {
        m_Typed = false;
        Submit();
        ClearTrace();
    }
}

// The path is rebuilt from nothing at each change, since the longer or shorter word is searched
// afresh and may run over other dice. A word without a path lights no die but stays typed and can
// still be submitted.
void Mouse::ShowTypedPath() {
    CCanvasGridUI* grid = m_Game->GridCanvasUI();
    EmptyPath();
    if (grid)
        grid->ResetAllCellsStatus();
    if (grid && !m_InputWord.empty()) {
        if (const std::optional<std::vector<int>> path = grid->FindPath(m_InputWord)) {
            for (const int k : *path) {
                CCell* cell = &grid->m_CellsArray[static_cast<std::size_t>(k)];
                m_CellsString[static_cast<std::size_t>(m_CellsStringSize++)] = cell;
                cell->SetStatus(CCell::ECellStatus::Selected);
                m_LastCell = cell;
            }
            // The loop gave every die the plain tint; for a path 0, 1, 5 only die 5 is raised to
            // LastSelected.
            if (m_LastCell)
                m_LastCell->SetStatus(CCell::ECellStatus::LastSelected);
        }
    }
    ShowLine(false);
}

// True only when a typed word was dropped, so the caller knows whether its request was used up. A
// finger trace is left alone.
bool Mouse::ClearTypedWord() {
    if (!m_Typed || m_InputWord.empty())
        return false;
    m_Typed = false;
    ClearTrace();
    return true;
}

void Mouse::Submit() {
    // A word that is too short ends silently: neither the game nor the listener is told.
    if (static_cast<int>(m_InputWord.size()) < m_Game->MinimumWordLength())
        return;
    // The path is kept until the game has answered, so that the accepted word's dice can be shown.
    const std::vector<CCell*> path(Path().begin(), Path().end());
    if (m_Game->OnValidateInputWord(m_InputWord) && m_Listener)
        m_Listener->OnWordAccepted(path);
}

// Slots are set to null rather than removed, because AddCell and ShowTypedPath write into them by
// index.
void Mouse::EmptyPath() {
    std::fill(m_CellsString.begin(), m_CellsString.end(), nullptr);
    m_CellsStringSize = 0;
    m_LastCell = nullptr;
}

void Mouse::EndTrace() {
    m_InputInProgress = false;
    // Dice and line are reset before Submit, so this cleaning cannot wipe what the listener shows
    // for an accepted word.
    if (CCanvasGridUI* grid = m_Game->GridCanvasUI())
        grid->ResetAllCellsStatus();
    if (m_TraceLine)
        m_TraceLine->Clear();
    Submit();
    EmptyPath();
    m_InputWord.clear();
    m_Game->OnUpdateInputWord(m_InputWord);
}

// Drops a traced or typed word without submitting it, and leaves the game showing an empty word.
void Mouse::ClearTrace() {
    m_InputInProgress = false;
    m_Typed = false;
    EmptyPath();
    if (m_TraceLine)
        m_TraceLine->Clear();
    m_InputWord.clear();
    if (CCanvasGridUI* grid = m_Game->GridCanvasUI())
        grid->ResetAllCellsStatus();
    m_Game->OnUpdateInputWord(m_InputWord);
}

// Runs on each frame of a held pointer, so no die, or the same die again, is the ordinary case.
// The step back must be tested before the search for used dice, which would otherwise refuse the
// previous die.
void Mouse::AddCell(CCell* cell) {
    if (!cell || cell == m_LastCell)
        return;

    // Back onto the die before the last: the last step is undone.
    if (m_CellsStringSize >= 2 && cell == m_CellsString[static_cast<std::size_t>(m_CellsStringSize - 2)]) {
        m_LastCell->SetStatus(CCell::ECellStatus::Default);
        m_CellsString[static_cast<std::size_t>(m_CellsStringSize - 1)] = nullptr;
        --m_CellsStringSize;
        m_LastCell = cell;
        // The die now last takes the stronger tint again, so the player sees where the trace goes on.
        m_LastCell->SetStatus(CCell::ECellStatus::LastSelected);
        // Going from C-A-T back onto A leaves "CA". This relies on each die having added exactly
        // one character.
        m_InputWord.pop_back();
        m_Game->OnUpdateInputWord(m_InputWord);
        return;
    }

    if (m_LastCell) {
        const float di = static_cast<float>(cell->m_i - m_LastCell->m_i);
        const float dj = static_cast<float>(cell->m_j - m_LastCell->m_j);
        // Distance is in grid steps: 1 to a side neighbour, about 1.41 to a diagonal one, 2 to a
        // die two rows away. A die too far off is ignored and the trace still continues from the
        // same last die.
        if (std::sqrt(di * di + dj * dj) > kNeighbourDistance)
            return;
    }

    const auto pathEnd = m_CellsString.begin() + m_CellsStringSize;
    // A die counts once per word; the search stops at the end of the used slots.
    if (std::find(m_CellsString.begin(), pathEnd, cell) != pathEnd)
        return;
    if (m_CellsStringSize >= static_cast<int>(m_CellsString.size()))
        return;

    m_LastCell = cell;
    m_InputWord += cell->m_Letter;
    m_CellsString[static_cast<std::size_t>(m_CellsStringSize)] = cell;
    ++m_CellsStringSize;
    // The die that was last steps down, so a single die of the trace carries the stronger tint.
    if (m_CellsStringSize >= 2)
        m_CellsString[static_cast<std::size_t>(m_CellsStringSize - 2)]->SetStatus(
            CCell::ECellStatus::Selected);
    cell->SetStatus(CCell::ECellStatus::LastSelected);
    m_Game->OnUpdateInputWord(m_InputWord);
}
