/*
 * Runs one game from the touch to start, through the timed play, to the results, the solutions and
 * the untimed play after them. Awake finds the dialogs and checks the wiring; Start then makes the
 * countdown and the grid, which later methods use without a null check. Update advances the clock
 * and ends the timed part, while buttons and entered words come in through the On methods.
 * SetState opens and closes dialogs as the state changes. A definition lies over another state,
 * kept in m_PreviousState, and closing it goes back there.
 */
#include "game/Game.h"

#include <vector>

#include "core/CGameRecords.h"
#include "core/CGlobalVar.h"
#include "core/LocalizedLabel.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/AppPresence.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Utf8.h"
#include "engine/Wiring.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CAudioController.h"
#include "game/CCanvasGridUI.h"
#include "game/CCountdown.h"
#include "game/CGrid.h"
#include "game/Mouse.h"
#include "menus/CMyAnalytics.h"
#include "menus/CMyRating.h"
#include "menus/MainMenu.h"
#include "presentation/CDlgPause.h"
#include "presentation/CDlgResult.h"
#include "presentation/CDlgShowSolutions.h"
#include "presentation/CPlayFeedback.h"
#include "presentation/CSolutionPath.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "words/CDlgDefinition.h"
#include "words/CWikiDictionary.h"

namespace {

// A null panel and a panel without the dialog component both give null, so the wiring check in
// Awake catches either case.
template <class TDialog>
TDialog* DialogOf(engine::GameObject* panel) {
    return panel ? panel->GetComponent<TDialog>() : nullptr;
}

}  // namespace

// Defined here, where CCountdown and CGrid are complete types, as deleting them through a unique
// pointer requires.
Game::Game() = default;
Game::~Game() = default;

void Game::Awake() {
    // The dialogs are looked up before the wiring check because its list holds the results of
    // these lookups.
    m_ResultDialog = DialogOf<CDlgResult>(m_DlgResult);
    m_SolutionsDialog = DialogOf<CDlgShowSolutions>(m_DlgShowSolutions);
    m_PauseDialog = DialogOf<CDlgPause>(m_DlgPause);
    m_DefinitionDialog = DialogOf<CDlgDefinition>(m_DlgDefinition);
    const bool wired = engine::AllWired({
        VORKAL_REQUIRE(m_GridCanvasUI),
        VORKAL_REQUIRE(m_UITextInput),
        VORKAL_REQUIRE(m_UITextMessage),
        VORKAL_REQUIRE(m_UITextDefinition),
        VORKAL_REQUIRE(m_UITextCountdown),
        VORKAL_REQUIRE(m_UITextScore),
        VORKAL_REQUIRE(m_WordsFound),
        VORKAL_REQUIRE(m_UIButtonTouchOnStart),
        VORKAL_REQUIRE(m_UITextTouchOnStart),
        VORKAL_REQUIRE(m_UITextTouchOnStartText),
        VORKAL_REQUIRE(m_UIButtonShowSolutions),
        VORKAL_REQUIRE(m_UIButtonPause),
        VORKAL_REQUIRE(m_ResultDialog),
        VORKAL_REQUIRE(m_SolutionsDialog),
        VORKAL_REQUIRE(m_PauseDialog),
        VORKAL_REQUIRE(m_DefinitionDialog),
        VORKAL_REQUIRE(m_AudioController),
        VORKAL_REQUIRE(m_TextButtonSortingMethod),
        VORKAL_REQUIRE(m_TextButtonSortingMethod2),
    });
    // A half-wired game would show labels that never change: it does not run at all.
    if (!wired)
        SetEnabled(false);
    engine::AppPresence::Left().AddListener(*this, [this] { OnAppLeft(); });
}

void Game::OnAppLeft() {
    // As the pause button does; a game already paused, over or not begun stays as it is.
    if (m_State == State::Running)
        OnPause();
}

void Game::Start() {
    m_State = State::Waiting;
    // From now on the last finished game is no longer the one just played.
    if (CGlobalVar* global = CGlobalVar::Instance())
        global->SetJustPlayedSlot(-1);
    // A new countdown is paused at the full game length, so ShowCountdown below can show the
    // starting time while the game waits for the touch.
    m_CountDown = std::make_unique<CCountdown>();
    m_Grid = std::make_unique<CGrid>();
    m_GridLoaded = m_Grid->LoadGridRandom();
    // The grid has logged why; the touch to start is refused from now on.
    if (!m_GridLoaded)
        engine::LogWarning("No grid to play: the game stays waiting");
    else if (m_GridCanvasUI)
        m_GridCanvasUI->PreloadLetters(m_Grid->GetLettersAsString());

    m_UITextInput->SetText("");
    m_UITextMessage->SetText("");
    m_UITextDefinition->SetText("");
    m_LastValidWord.clear();
    ShowCountdown();
    m_UIButtonShowSolutions->SetActive(false);
    m_MinimumWordLength = settings::Read(settings::kWordLengthMin);
    // The stored method has to be read before the button text, which names the method in use.
    SortingMethodLoadSettings();
    SetSortingMethodButtonText();
    ApplyLocalization();
}

void Game::ApplyLocalization() {
    SetLocalizedText(m_UITextTouchOnStartText, "STR_GAME_TOUCH_TO_START");
}

void Game::ShowCountdown() {
    m_UITextCountdown->SetText(m_CountDown->GetString());
    m_UITextCountdown->color = m_CountDown->GetColor();
}

void Game::Update() {
    if (m_State == State::Running) {
        m_CountDown->Update(CCountdown::FrameIncrementMs(engine::Time::deltaTime()));
        ShowCountdown();
        // The label is updated first, so it shows 0:00 when the time runs out. TimeOver leaves the
        // Running state, which keeps this branch from ending the same game again on the next
        // frame.
        if (m_CountDown->IsTimeOver())
            TimeOver();
    }
    if (engine::Input::BackWentDown())
        HandleBackKey();
}

void Game::HandleBackKey() {
    // Escape on a desktop first clears a typed word; with none it is the back key.
    if (IsPlayable() && m_Tracer && m_Tracer->ClearTypedWord())
        return;
    switch (m_State) {
        case State::Paused:
            // From the paused state OnPause resumes the game, so the key closes the pause dialog.
            OnPause();
            break;
        case State::ShowingDefinition:
            SetState(m_PreviousState);
            break;
        // This includes a running game: the key leaves it at once instead of pausing it.
        default:
            // Leaving this way writes no totals and no record.
            if (MainMenu* menu = MainMenu::Find())
                menu->LoadLevel(scene_names::kMainMenu);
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
    // The dice stay hidden until this call, so the letters appear in the same step that starts the
    // clock.
    m_GridCanvasUI->ChangeAllLetters(m_Grid->GetLettersAsString());
    m_UIButtonTouchOnStart->SetActive(false);
    m_UITextTouchOnStart->SetActive(false);
    m_CountDown->Resume();
    m_State = State::Running;
}

void Game::OnUpdateInputWord(std::string_view w) {
    m_UITextInput->SetText(w);
}

// Returns true only for a solution not found before, the one case that adds to the word count and
// the list. Both refusals return before anything is counted.
bool Game::OnValidateInputWord(std::string_view w) {
    const std::string word(w);
    if (m_Feedback)
        m_Feedback->FinishAll();
    if (m_BoardPath)
        m_BoardPath->Clear();
    // Checked first, so that a solution entered twice is reported as already found.
    if (m_WordsFound->WasWordAlreadyFound(word)) {
        Reject(word, "STR_GAME_MSG_ALREADYFOUND");
        m_WordsFound->AutoScrollToWord(word);
        if (m_Feedback)
            m_Feedback->FlashWord(word);
        return false;
    }
    if (!m_Grid->CheckWord(word)) {
        Reject(word, "STR_GAME_MSG_INVALIDWORD");
        return false;
    }
    ++m_NbWordsFound;
    m_WordsFound->RemoveHighlight();
    m_WordsFound->AddWord(word, true);
    // A sorted list may put the new word anywhere, so it is scrolled to by name; in input order no
    // sorting is needed.
    if (m_SortingMethod != SortingMethod::Input) {
        m_WordsFound->Sort(m_SortingMethod);
        m_WordsFound->AutoScrollToWord(word);
    } else {
        m_WordsFound->AutoScroll(1);
    }
    // UpdateScore overwrites m_Score, and the counting effect needs both ends: with 12 points, a
    // word of 5 letters counts from 12 to 14.
    const int scoreBefore = m_Score;
    UpdateScore(word);
    if (m_Feedback) {
        m_Feedback->CountScore(scoreBefore, m_Score);
        m_Feedback->FlyWordToList(word);
        m_Feedback->ShowMessageCalm();
    }
    m_AudioController->PlaySoundFX(CAudioController::ESound::WordValid);
    const std::string definition = CWikiDictionary::GetDefinition(word, m_Grid->m_Language);
    m_UITextMessage->SetText(word);
    // Set before the routine below starts, because the routine compares its word with this one
    // before it writes to the label.
    m_LastValidWord = word;
    SetUITextDefinition(definition);
    // An empty definition may mean that there is none or that it is still being fetched; only the
    // second case is worth waiting for.
    if (definition.empty() && CWikiDictionary::DefinitionPending(word, m_Grid->m_Language))
        StartRoutine(ShowDefinitionWhenFetched(word, m_Grid->m_Language));
    return true;
}

// The word is taken by value because the routine goes on after its caller has returned; a
// reference could then point to a string that is gone.
engine::Routine Game::ShowDefinitionWhenFetched(std::string word, CGlobalVar::EDictionary language) {
    // Looks again once a frame, so the game goes on during the fetch.
    while (CWikiDictionary::DefinitionPending(word, language))
        co_await engine::NextFrame();
    // A word found meanwhile has put its own definition there.
    if (m_LastValidWord == word)
        SetUITextDefinition(CWikiDictionary::GetDefinition(word, language));
}

void Game::Reject(std::string_view w, std::string_view StringID) {
    m_UITextMessage->SetText(std::string(w) + LocalizedText(StringID));
    if (m_Feedback)
        m_Feedback->ShakeMessage();
    m_UITextDefinition->SetText("");
    // This also stops a fetch still pending for the previous word from filling the label just
    // cleared, as its routine no longer finds its own word here.
    m_LastValidWord.clear();
    m_AudioController->PlaySoundFX(CAudioController::ESound::WordInvalid);
}

void Game::UpdateScore(std::string_view w) {
    // Two-letter solutions pass CheckWord but are worth nothing, so the score and its label stay
    // as they are.
    if (w.size() < 3)
        return;
    m_Score += m_Grid->GetWordScore(std::string(w));
    m_UITextScore->SetText(std::to_string(m_Score));
}

// Returns the text whole if it fits. Otherwise it cuts at a space, each cut at least ten
// characters before the last, until the text with its " (...)" fits. When no cut is left it
// returns the last text tried, even if that is still too high.
std::string Game::FitShortDefinition(std::string_view def,
                                     const std::function<bool(std::string_view)>& fits) {
    std::string shown(def);
    if (fits(shown))
        return shown;
    // Cuts count characters, not bytes: French definitions hold accented letters.
    std::vector<std::size_t> starts;
    // Holds the byte at which each character starts: a three-character word whose first and last
    // letters take two bytes gives 0, 2, 3. The loop needs a decoded length of at least 1 to move
    // on.
    for (std::size_t i = 0; i < def.size(); i += engine::utf8::Decode(def.substr(i)).length)
        starts.push_back(i);
    // Signed, because taking ten off a short text goes below 0, where an unsigned count would wrap
    // to a huge index.
    auto p = static_cast<std::ptrdiff_t>(starts.size());
    for (;;) {
        p -= 10;
        if (p <= 0)
            return shown;
        // Moves back to a space so that no word is cut in half. From 45 characters the search
        // starts at 35; with a space at 31 the first 31 characters are kept, and the next round
        // starts at 21.
        while (p > 0 && def[starts[p]] != ' ')
            --p;
        if (p <= 0)
            return shown;
        // The space found is not part of the cut text; the one in the suffix takes its place.
        shown = std::string(def.substr(0, starts[p])) + " (...)";
        if (fits(shown))
            return shown;
    }
}

void Game::SetUITextDefinition(const std::string& def) {
    engine::Text& label = *m_UITextDefinition;
    const float height = label.rectTransform().rect().height;
    // Each candidate is put into the label itself, because the preferred height is that of the
    // text the label holds.
    const std::string shown = FitShortDefinition(def, [&](std::string_view text) {
        label.SetText(text);
        return label.preferredHeight() <= height;
    });
    label.SetText(shown);
}

void Game::TimeOver() {
    // A game without points writes no record, so the just-played slot keeps the -1 that Start gave
    // it.
    if (m_Score > 0) {
        const int slot =
            CGameRecords::UpdateAtTimeOver({m_Score, m_NbWordsFound, m_Grid->m_GridFile,
                                            m_Grid->m_GridNumInFile, static_cast<int>(m_Grid->m_Language),
                                            m_Grid->GetLettersAsString(), m_CountDown->m_SettingGameLength});
        // The statistics page marks this game's card when it is opened next.
        if (CGlobalVar* global = CGlobalVar::Instance())
            global->SetJustPlayedSlot(slot);
        // Only games that grew the totals count towards the review prompt.
        CMyRating::RequestRating(*this);
    }
    CMyAnalytics::FireEventTimeIsUp(*this);
    SetState(State::ShowingResultsAfterTimeOver);
}

void Game::ShowDlgResultsAfterTimeOver(bool Show) {
    if (!Show) {
        m_DlgResult->SetActive(false);
        return;
    }
    // The play grid's cells go along with the letters because they hold the quarter turns, so the
    // small grid can show the dice turned as they were in play.
    m_ResultDialog->SetLetters(m_Grid->GetLettersAsString(), m_GridCanvasUI->m_CellsArray);
    m_ResultDialog->SetScore(m_Score, m_Grid->GetScoreMax());
    m_ResultDialog->SetNbSolutions(m_NbWordsFound, m_Grid->GetNbSolutions());
    // When a definition closes onto this dialog it is already open: its contents are set again but
    // it is not shown a second time.
    if (!m_ResultDialog->DlgIsActive())
        m_ResultDialog->DlgShow();
}

void Game::ShowDlgSolutions(bool Show) {
    if (!Show) {
        m_DlgShowSolutions->SetActive(false);
        return;
    }
    if (m_BoardPath)
        m_BoardPath->Clear();
    m_SolutionsDialog->SetLetters(m_Grid->GetLettersAsString(), m_GridCanvasUI->m_CellsArray);
    if (!m_SolutionsDialog->DlgIsActive()) {
        // Cleared only on opening, so a path traced on the dialog's grid is still there after a
        // definition shown over it is closed.
        if (m_SolutionsPath)
            m_SolutionsPath->Clear();
        m_SolutionsDialog->DlgShow();
    }
}

void Game::ShowDlgPause(bool Show) {
    if (Show) {
        if (!m_PauseDialog->DlgIsActive())
            m_PauseDialog->DlgShow();
        return;
    }
    m_PauseDialog->DlgHide();
    m_DlgPause->SetActive(false);
}

void Game::ShowDlgDefinition(bool Show) {
    if (!Show) {
        m_DlgDefinition->SetActive(false);
        return;
    }
    if (!m_DefinitionDialog->DlgIsActive())
        m_DefinitionDialog->DlgShow();
}

// Several branches must know which dialog is open, so they test the old m_State before storing the
// new one. Moving that assignment up would leave the old dialog on the screen.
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
        // This state can follow the results, the solutions or a definition, so all three dialogs
        // are closed whichever was open. Words can still be entered, but Update no longer advances
        // the clock, so TimeOver does not run again and later points do not reach the record.
        case State::Continuing:
            m_State = State::Continuing;
            ShowDlgResultsAfterTimeOver(false);
            ShowDlgSolutions(false);
            ShowDlgDefinition(false);
            m_UIButtonShowSolutions->SetActive(true);
            m_UIButtonPause->SetActive(false);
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
            m_UIButtonShowSolutions->SetActive(false);
            break;
        case State::ShowingDefinition:
            // The dialog underneath is not closed here, so going back to the previous state finds
            // it still open.
            m_State = State::ShowingDefinition;
            ShowDlgDefinition(true);
            break;
        // Start sets Waiting directly; asking for either of these states here changes nothing.
        case State::Default:
        case State::Waiting:
            break;
    }
}

void Game::OnPause() {
    // Works as a toggle for the pause button; in states other than these two the call does
    // nothing.
    if (m_State == State::Paused)
        SetState(State::Running);
    else if (m_State == State::Running)
        SetState(State::Paused);
}

void Game::OnStop() {
    // The clock advances only while running, so a paused game is resumed first and the next test
    // then sees the new state.
    if (m_State == State::Paused)
        SetState(State::Running);
    // The next frame ends the game by time over, with its record and result dialog.
    if (m_State == State::Running)
        m_CountDown->DebugSetRemainingMilliseconds(1);
}

void Game::OnDebugStop() {
    // Leaves one second on the clock, so the game still ends through the normal countdown; with
    // less than that left the call changes nothing.
    if (m_State == State::Running)
        m_CountDown->DebugSetRemainingMilliseconds(1000);
}

void Game::OnContinueAfterTimeOver() {
    // The game goes on: the last word's message and definition belong to the game that ended.
    m_UITextMessage->SetText("");
    m_UITextDefinition->SetText("");
    m_LastValidWord.clear();
    SetState(State::Continuing);
}

void Game::OnShowSolutions() {
    SetState(State::ShowingSolutions);
}

void Game::OnShowDefinition(std::string_view word) {
    // The dialog is modal, so this cannot come from under it; if it ever does, the state to return to stays.
    if (m_State == State::ShowingDefinition)
        return;
    // A call without a word stands for the last valid one. It skips the path on the grid and goes
    // straight to the definition.
    const std::string shown = word.empty() ? m_LastValidWord : std::string(word);
    if (!word.empty() && ShowWordPath(shown))
        return;
    m_DefinitionDialog->m_Word = shown;
    m_DefinitionDialog->m_GridLanguage = m_Grid->m_Language;
    // There is no last valid word before the first find or after a rejected entry, and then no
    // dialog opens.
    if (shown.empty())
        return;
    // Must come before SetState, which overwrites m_State; otherwise closing the definition would
    // lead back to the definition itself.
    m_PreviousState = m_State;
    SetState(State::ShowingDefinition);
}

bool Game::ShowWordPath(const std::string& word) {
    // After time over a word's first tap shows where it lies: on the solutions dialog's grid, or on the
    // play grid while the game goes on; the next tap on the same word opens its definition.
    CSolutionPath* shower = m_State == State::ShowingSolutions ? m_SolutionsPath
                            : m_State == State::Continuing     ? m_BoardPath
                                                               : nullptr;
    // False tells the caller to open the definition: either this state has no grid to show a path
    // on, or the path of this word is already showing.
    if (!shower || shower->word() == word)
        return false;
    // If the path cannot be shown, the result is false and the first tap already opens the
    // definition.
    return shower->Show(word);
}

void Game::OnHideDefinition() {
    SetState(m_PreviousState);
}

void Game::OnButtonReplay() {
    // The choice is left in the global object because this grid goes away with the scene; the next
    // Start reads it through LoadGridRandom. The mirrors are drawn anew, so the same grid may come
    // back flipped.
    if (CGlobalVar* global = CGlobalVar::Instance()) {
        global->SetForcedGridFile(m_Grid->m_GridFile);
        global->SetForcedGridNumInFile(m_Grid->m_GridNumInFile);
        global->SetForcedLanguageDictionary(static_cast<int>(m_Grid->m_Language));
    }
    LoadScene(scene_names::kBoardGame);
}

void Game::OnNewGame() {
    LoadScene(scene_names::kBoardGame);
}

void Game::OnButtonHome() {
    LoadScene(scene_names::kMainMenu);
}

void Game::LoadScene(std::string_view SceneName) {
    // The qualifier is needed: without it the name would find this method, which would call itself
    // without end.
    engine::LoadScene(SceneName);
}

void Game::SortingMethodLoadSettings() {
    // The numbers must match the enum values that OnButtonSortingMethod writes. A stored number
    // other than 1 or 2 gives input order.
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
    // The button for the solutions switches between these two methods, so input order has no text
    // here.
    if (m_SortingMethodSolutions == SortingMethod::Length)
        m_TextButtonSortingMethod2->SetText(LocalizedText("STR_GAME_SORT_LETTERS"));
    else if (m_SortingMethodSolutions == SortingMethod::Alphabetical)
        m_TextButtonSortingMethod2->SetText("A ... Z");
}

void Game::OnButtonSortingMethod() {
    // Goes round from input order to alphabetical, to length and back, so three presses return to
    // the start.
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
    m_WordsFound->Sort(m_SortingMethod);
    // Stored at each press, so the next game starts with the same method.
    settings::Write(settings::kSortingMethod, static_cast<int>(m_SortingMethod));
    SetSortingMethodButtonText();
}

void Game::OnButtonSortingMethod2() {
    // A method other than alphabetical leads to alphabetical, so the first press is defined
    // whatever the starting value. Unlike the order of the found words, this choice is not written
    // to the settings.
    m_SortingMethodSolutions = m_SortingMethodSolutions == SortingMethod::Alphabetical
                                   ? SortingMethod::Length
                                   : SortingMethod::Alphabetical;
    m_SolutionsDialog->m_WordsFound->Sort(m_SortingMethodSolutions);
    SetSortingMethodButtonText2();
}
