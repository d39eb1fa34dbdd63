#include "game/Game.h"

#include <vector>

#include "core/CGameRecords.h"
#include "core/CGlobalVar.h"
#include "core/LocalizedLabel.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CAudioController.h"
#include "game/CCanvasGridUI.h"
#include "game/CCountdown.h"
#include "game/CGrid.h"
#include "menus/CMyAnalytics.h"
#include "menus/CMyRating.h"
#include "menus/MainMenu.h"
#include "presentation/CDlgPause.h"
#include "presentation/CDlgResult.h"
#include "presentation/CDlgShowSolutions.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "words/CDlgDefinition.h"
#include "words/CWikiDictionary.h"

namespace {

void SetLabel(engine::Text* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

template <class TDialog>
TDialog* DialogOf(engine::GameObject* panel) {
    return panel ? panel->GetComponent<TDialog>() : nullptr;
}

}  // namespace

Game::Game() = default;
Game::~Game() = default;

void Game::Start() {
    m_State = State::Waiting;
    m_CountDown = std::make_unique<CCountdown>();
    m_Grid = std::make_unique<CGrid>();
    m_GridLoaded = m_Grid->LoadGridRandom();
    // The grid has logged why; the touch to start is refused from now on.
    if (!m_GridLoaded)
        engine::LogWarning("No grid to play: the game stays waiting");

    SetLabel(m_UITextInput, "");
    SetLabel(m_UITextMessage, "");
    SetLabel(m_UITextDefinition, "");
    m_LastValidWord.clear();
    ShowCountdown();
    SetObjectActive(m_UIButtonShowSolutions, false);
    m_MinimumWordLength = settings::Read(settings::kWordLengthMin);
    SortingMethodLoadSettings();
    SetSortingMethodButtonText();
    ApplyLocalization();
}

void Game::ApplyLocalization() {
    SetLabel(m_UITextTouchOnStartText, LocalizedText("STR_GAME_TOUCH_TO_START"));
}

void Game::ShowCountdown() {
    if (!m_UITextCountdown || !m_CountDown)
        return;
    m_UITextCountdown->SetText(m_CountDown->GetString());
    m_UITextCountdown->color = m_CountDown->GetColor();
}

void Game::Update() {
    if (m_State == State::Running) {
        m_CountDown->Update(CCountdown::FrameIncrementMs(engine::Time::deltaTime()));
        ShowCountdown();
        if (m_CountDown->IsTimeOver())
            TimeOver();
    }
    if (engine::Input::BackWentDown())
        HandleBackKey();
}

void Game::HandleBackKey() {
    switch (m_State) {
        case State::Paused:
            OnPause();
            break;
        case State::ShowingDefinition:
            SetState(m_PreviousState);
            break;
        default:
            // Leaving this way writes no totals and no record.
            if (MainMenu* menu = MainMenu::Find())
                menu->LoadLevel("MainMenu");
            break;
    }
}

bool Game::IsPlayable() const {
    return m_State == State::Running || m_State == State::Continuing;
}

void Game::OnButtonTouchToStart() {
    // Without a grid there is nothing to play: the screen stays as it is.
    if (m_State != State::Waiting || !m_GridLoaded)
        return;
    if (m_GridCanvasUI)
        m_GridCanvasUI->ChangeAllLetters(m_Grid->GetLettersAsString());
    SetObjectActive(m_UIButtonTouchOnStart, false);
    SetObjectActive(m_UITextTouchOnStart, false);
    m_CountDown->Resume();
    m_State = State::Running;
}

void Game::OnUpdateInputWord(std::string_view w) {
    SetLabel(m_UITextInput, w);
}

bool Game::OnValidateInputWord(std::string_view w) {
    const std::string word(w);
    // Checked first, so that a solution entered twice is reported as already found.
    if (m_WordsFound && m_WordsFound->WasWordAlreadyFound(word)) {
        Reject(word, "STR_GAME_MSG_ALREADYFOUND");
        return false;
    }
    if (!m_Grid || !m_Grid->CheckWord(word)) {
        Reject(word, "STR_GAME_MSG_INVALIDWORD");
        return false;
    }
    ++m_NbWordsFound;
    if (m_WordsFound) {
        m_WordsFound->RemoveHighlight();
        m_WordsFound->AddWord(word, true);
        if (m_SortingMethod != SortingMethod::Input) {
            m_WordsFound->Sort(m_SortingMethod);
            m_WordsFound->AutoScrollToWord(word);
        } else {
            m_WordsFound->AutoScroll(1);
        }
    }
    UpdateScore(word);
    if (m_AudioController)
        m_AudioController->PlaySoundFX(CAudioController::ESound::WordValid);
    const std::string definition = CWikiDictionary::GetDefinition(word, m_Grid->m_Language);
    SetLabel(m_UITextMessage, word);
    m_LastValidWord = word;
    SetUITextDefinition(definition);
    return true;
}

void Game::Reject(std::string_view w, std::string_view StringID) {
    SetLabel(m_UITextMessage, std::string(w) + LocalizedText(StringID));
    SetLabel(m_UITextDefinition, "");
    m_LastValidWord.clear();
    if (m_AudioController)
        m_AudioController->PlaySoundFX(CAudioController::ESound::WordInvalid);
}

void Game::UpdateScore(std::string_view w) {
    if (w.size() < 3)
        return;
    m_Score += m_Grid->GetWordScore(std::string(w));
    SetLabel(m_UITextScore, std::to_string(m_Score));
}

std::string Game::FitShortDefinition(std::string_view def,
                                     const std::function<bool(std::string_view)>& fits) {
    std::string shown(def);
    if (fits(shown))
        return shown;
    // Cuts count characters, not bytes: French definitions hold accented letters.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < def.size(); ++i) {
        if ((static_cast<unsigned char>(def[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    auto p = static_cast<std::ptrdiff_t>(starts.size());
    for (;;) {
        p -= 10;
        if (p <= 0)
            return shown;
        while (p > 0 && def[starts[p]] != ' ')
            --p;
        if (p <= 0)
            return shown;
        shown = std::string(def.substr(0, starts[p])) + " (...)";
        if (fits(shown))
            return shown;
    }
}

void Game::SetUITextDefinition(const std::string& def) {
    if (!m_UITextDefinition)
        return;
    engine::Text& label = *m_UITextDefinition;
    const float height = label.rectTransform().rect().height;
    const std::string shown = FitShortDefinition(def, [&](std::string_view text) {
        label.SetText(text);
        return label.preferredHeight() <= height;
    });
    label.SetText(shown);
}

void Game::TimeOver() {
    if (m_Score > 0) {
        CGameRecords::UpdateAtTimeOver({m_Score, m_NbWordsFound, m_Grid->m_GridFile, m_Grid->m_GridNumInFile,
                                        static_cast<int>(m_Grid->m_Language), m_Grid->GetLettersAsString(),
                                        m_CountDown->m_SettingGameLength});
        // Only games that grew the totals count towards the review prompt.
        CMyRating::RequestRating(*this);
    }
    CMyAnalytics::FireEventTimeIsUp(*this);
    SetState(State::ShowingResultsAfterTimeOver);
}

void Game::ShowDlgResultsAfterTimeOver(bool Show) {
    CDlgResult* dlg = DialogOf<CDlgResult>(m_DlgResult);
    if (!Show || !dlg) {
        SetObjectActive(m_DlgResult, Show);
        return;
    }
    if (m_GridCanvasUI)
        dlg->SetLetters(m_Grid->GetLettersAsString(), m_GridCanvasUI->m_CellsArray);
    else
        dlg->SetLetters(m_Grid->GetLettersAsString(), {});
    dlg->SetScore(m_Score, m_Grid->GetScoreMax());
    dlg->SetNbSolutions(m_NbWordsFound, m_Grid->GetNbSolutions());
    if (!dlg->DlgIsActive())
        dlg->DlgShow();
}

void Game::ShowDlgSolutions(bool Show) {
    CDlgShowSolutions* dlg = DialogOf<CDlgShowSolutions>(m_DlgShowSolutions);
    if (!Show || !dlg) {
        SetObjectActive(m_DlgShowSolutions, Show);
        return;
    }
    if (m_GridCanvasUI)
        dlg->SetLetters(m_Grid->GetLettersAsString(), m_GridCanvasUI->m_CellsArray);
    else
        dlg->SetLetters(m_Grid->GetLettersAsString(), {});
    if (!dlg->DlgIsActive())
        dlg->DlgShow();
}

void Game::ShowDlgPause(bool Show) {
    CDlgPause* dlg = DialogOf<CDlgPause>(m_DlgPause);
    if (Show) {
        if (dlg && !dlg->DlgIsActive())
            dlg->DlgShow();
        else if (!dlg)
            SetObjectActive(m_DlgPause, true);
        return;
    }
    if (dlg)
        dlg->DlgHide();
    SetObjectActive(m_DlgPause, false);
}

void Game::ShowDlgDefinition(bool Show) {
    CDlgDefinition* dlg = DialogOf<CDlgDefinition>(m_DlgDefinition);
    if (!Show || !dlg) {
        SetObjectActive(m_DlgDefinition, Show);
        return;
    }
    if (!dlg->DlgIsActive())
        dlg->DlgShow();
}

void Game::SetState(State NewState) {
    switch (NewState) {
        case State::Running:
            if (m_State == State::ShowingDefinition)
                ShowDlgDefinition(false);
            else if (m_State == State::Paused)
                ShowDlgPause(false);
            m_State = State::Running;
            break;
        case State::Paused:
            // A definition closing onto the pause must not stay open with no way to close it.
            if (m_State == State::ShowingDefinition)
                ShowDlgDefinition(false);
            m_State = State::Paused;
            ShowDlgPause(true);
            break;
        case State::Continuing:
            m_State = State::Continuing;
            ShowDlgResultsAfterTimeOver(false);
            ShowDlgSolutions(false);
            ShowDlgDefinition(false);
            SetObjectActive(m_UIButtonShowSolutions, true);
            SetObjectActive(m_UIButtonPause, false);
            if (m_UITextCountdown)
                m_UITextCountdown->gameObject().SetActive(false);
            break;
        case State::ShowingResultsAfterTimeOver:
            // Likewise for a definition closing onto the result dialog.
            if (m_State == State::ShowingDefinition)
                ShowDlgDefinition(false);
            m_State = State::ShowingResultsAfterTimeOver;
            ShowDlgResultsAfterTimeOver(true);
            break;
        case State::ShowingSolutions:
            m_State = State::ShowingSolutions;
            ShowDlgResultsAfterTimeOver(false);
            ShowDlgDefinition(false);
            ShowDlgSolutions(true);
            SetObjectActive(m_UIButtonShowSolutions, false);
            break;
        case State::ShowingDefinition:
            m_State = State::ShowingDefinition;
            ShowDlgDefinition(true);
            break;
        case State::Default:
        case State::Waiting:
            break;
    }
}

void Game::OnPause() {
    if (m_State == State::Paused)
        SetState(State::Running);
    else if (m_State == State::Running)
        SetState(State::Paused);
}

void Game::OnApplicationPause(bool paused) {
    if (paused && m_State == State::Running)
        OnPause();
}

void Game::OnStop() {
    if (m_State == State::Paused)
        SetState(State::Running);
    // The next frame ends the game by time over, with its record and result dialog.
    if (m_State == State::Running)
        m_CountDown->DebugSetRemainingMilliseconds(1);
}

void Game::OnDebugStop() {
    if (m_State == State::Running)
        m_CountDown->DebugSetRemainingMilliseconds(1000);
}

void Game::OnContinueAfterTimeOver() {
    SetState(State::Continuing);
}

void Game::OnShowSolutions() {
    SetState(State::ShowingSolutions);
}

void Game::OnShowDefinition(std::string_view word) {
    // The dialog is modal, so this cannot come from under it; if it ever does, the state to return to stays.
    if (m_State == State::ShowingDefinition)
        return;
    const std::string shown = word.empty() ? m_LastValidWord : std::string(word);
    if (CDlgDefinition* dlg = DialogOf<CDlgDefinition>(m_DlgDefinition)) {
        dlg->m_Word = shown;
        if (m_Grid)
            dlg->m_GridLanguage = m_Grid->m_Language;
    }
    if (shown.empty())
        return;
    m_PreviousState = m_State;
    SetState(State::ShowingDefinition);
}

void Game::OnHideDefinition() {
    SetState(m_PreviousState);
}

void Game::OnButtonReplay() {
    if (CGlobalVar* global = CGlobalVar::Instance(); global && m_Grid) {
        global->SetForcedGridFile(m_Grid->m_GridFile);
        global->SetForcedGridNumInFile(m_Grid->m_GridNumInFile);
        global->SetForcedLanguageDictionary(static_cast<int>(m_Grid->m_Language));
    }
    LoadScene("boardgame");
}

void Game::OnNewGame() {
    LoadScene("boardgame");
}

void Game::OnButtonHome() {
    LoadScene("MainMenu");
}

void Game::LoadScene(std::string_view SceneName) {
    engine::LoadScene(SceneName);
}

void Game::SortingMethodLoadSettings() {
    switch (settings::Read(settings::kSortingMethod)) {
        case 1:
            m_SortingMethod = SortingMethod::Alphabetical;
            break;
        case 2:
            m_SortingMethod = SortingMethod::Length;
            break;
        default:
            m_SortingMethod = SortingMethod::Input;
            break;
    }
}

void Game::SetSortingMethodButtonText() {
    if (!m_TextButtonSortingMethod)
        return;
    switch (m_SortingMethod) {
        case SortingMethod::Input:
            m_TextButtonSortingMethod->SetText(LocalizedText("STR_GAME_PAUSE_SORTINGMETHOD_INPUT"));
            break;
        case SortingMethod::Alphabetical:
            m_TextButtonSortingMethod->SetText(LocalizedText("STR_GAME_PAUSE_SORTINGMETHOD_ALPHA"));
            break;
        case SortingMethod::Length:
            m_TextButtonSortingMethod->SetText(LocalizedText("STR_GAME_PAUSE_SORTINGMETHOD_NBLETTERS"));
            break;
    }
}

void Game::SetSortingMethodButtonText2() {
    if (!m_TextButtonSortingMethod2)
        return;
    if (m_SortingMethodSolutions == SortingMethod::Length)
        m_TextButtonSortingMethod2->SetText(LocalizedText("STR_GAME_SORT_LETTERS"));
    else if (m_SortingMethodSolutions == SortingMethod::Alphabetical)
        m_TextButtonSortingMethod2->SetText("A ... Z");
}

void Game::OnButtonSortingMethod() {
    switch (m_SortingMethod) {
        case SortingMethod::Input:
            m_SortingMethod = SortingMethod::Alphabetical;
            break;
        case SortingMethod::Alphabetical:
            m_SortingMethod = SortingMethod::Length;
            break;
        case SortingMethod::Length:
            m_SortingMethod = SortingMethod::Input;
            break;
    }
    if (m_WordsFound)
        m_WordsFound->Sort(m_SortingMethod);
    settings::Write(settings::kSortingMethod, static_cast<int>(m_SortingMethod));
    SetSortingMethodButtonText();
}

void Game::OnButtonSortingMethod2() {
    m_SortingMethodSolutions = m_SortingMethodSolutions == SortingMethod::Alphabetical
                                   ? SortingMethod::Length
                                   : SortingMethod::Alphabetical;
    if (CDlgShowSolutions* dlg = DialogOf<CDlgShowSolutions>(m_DlgShowSolutions); dlg && dlg->m_WordsFound)
        dlg->m_WordsFound->Sort(m_SortingMethodSolutions);
    SetSortingMethodButtonText2();
}
