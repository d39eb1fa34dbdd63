#pragma once
// The play scene's controller: makes the grid and the countdown when the scene starts, runs the state
// machine (waiting for the first touch, running, paused, time over with its result dialog, continuing
// without a time limit, all solutions, a definition over any of these), accepts or rejects the traced
// words and keeps the score. Every reference to another object is set by the scene builder.
//
// The tracer calls OnUpdateInputWord and OnValidateInputWord; the buttons and the found-words lists call
// the On... handlers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/CGlobalVar.h"
#include "engine/GameObject.h"
#include "game/IWordTracerHost.h"
#include "presentation/IWordListOwner.h"

namespace engine {
class Text;
}
class CAudioController;
class CDlgDefinition;
class CDlgPause;
class CDlgResult;
class CDlgShowSolutions;
class CCanvasGridUI;
class CCountdown;
class CGrid;
class CanvasWordsFoundContainer;
class CPlayFeedback;
class CSolutionPath;
class Mouse;

class Game : public engine::Component, public IWordTracerHost, public IWordListOwner {
public:
    enum class State {
        Default = 0,
        Waiting = 1,
        Running = 2,
        Paused = 3,
        Continuing = 4,
        ShowingResultsAfterTimeOver = 5,
        ShowingSolutions = 6,
        ShowingDefinition = 7,
    };

    enum class SortingMethod { Input = 0, Alphabetical = 1, Length = 2 };

    Game();
    ~Game() override;

    void OnButtonTouchToStart();
    void OnUpdateInputWord(std::string_view w) override;
    // True when the word is accepted.
    bool OnValidateInputWord(std::string_view w) override;
    bool IsPlayable() const override;
    int MinimumWordLength() const override { return m_MinimumWordLength; }
    CCanvasGridUI* GridCanvasUI() const override { return m_GridCanvasUI; }
    void OnPause();
    void OnStop();
    void OnDebugStop();
    void OnContinueAfterTimeOver();
    void OnShowSolutions();
    // An empty word stands for the last accepted word.
    void OnShowDefinition(std::string_view word) override;
    void OnHideDefinition();
    void OnButtonReplay();
    void OnNewGame();
    void OnButtonHome();
    void OnButtonSortingMethod();
    void OnButtonSortingMethod2();
    SortingMethod GetSortingMethod() const { return m_SortingMethod; }
    void SetState(State NewState);

    // Whether a grid was loaded when the scene started; without one the game never leaves Waiting.
    bool HasGrid() const { return m_GridLoaded; }

    // The short definition as the definition label shows it: whole when `fits` accepts it, else cut at a
    // space at least ten characters before the previous cut, with " (...)" after it, until `fits` accepts
    // the text. When no such space is left, the last text tried is kept.
    static std::string FitShortDefinition(std::string_view def,
                                          const std::function<bool(std::string_view)>& fits);

    State m_State = State::Default;
    State m_PreviousState = State::Default;
    CCanvasGridUI* m_GridCanvasUI = nullptr;
    engine::Text* m_UITextInput = nullptr;
    engine::Text* m_UITextMessage = nullptr;
    engine::Text* m_UITextDefinition = nullptr;
    engine::Text* m_UITextCountdown = nullptr;
    engine::Text* m_UITextScore = nullptr;
    CanvasWordsFoundContainer* m_WordsFound = nullptr;
    engine::GameObject* m_UIButtonTouchOnStart = nullptr;
    engine::GameObject* m_UITextTouchOnStart = nullptr;
    engine::GameObject* m_UIButtonShowSolutions = nullptr;
    engine::GameObject* m_UIButtonPause = nullptr;
    engine::GameObject* m_DlgResult = nullptr;
    engine::GameObject* m_DlgShowSolutions = nullptr;
    engine::GameObject* m_DlgPause = nullptr;
    engine::GameObject* m_DlgDefinition = nullptr;
    CAudioController* m_AudioController = nullptr;
    std::unique_ptr<CGrid> m_Grid;
    std::unique_ptr<CCountdown> m_CountDown;
    int m_NbWordsFound = 0;
    int m_Score = 0;
    std::string m_LastValidWord;
    int m_MinimumWordLength = 0;
    engine::Text* m_TextButtonSortingMethod = nullptr;
    engine::Text* m_TextButtonSortingMethod2 = nullptr;
    SortingMethod m_SortingMethod = SortingMethod::Input;
    SortingMethod m_SortingMethodSolutions = SortingMethod::Alphabetical;
    engine::Text* m_UITextTouchOnStartText = nullptr;
    // Scene, optional: the tracer (asked first by the back key, which clears a typed word), the feedback
    // in motion, and the word paths of the solutions dialog's grid and of the play grid after time over.
    Mouse* m_Tracer = nullptr;
    CPlayFeedback* m_Feedback = nullptr;
    CSolutionPath* m_SolutionsPath = nullptr;
    CSolutionPath* m_BoardPath = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Reject(std::string_view w, std::string_view StringID);
    void UpdateScore(std::string_view w);
    void SetUITextDefinition(const std::string& def);
    // Shows the definition of `word` once its file has been fetched (the browser build fetches definition
    // files when first needed).
    engine::Routine ShowDefinitionWhenFetched(std::string word, CGlobalVar::EDictionary language);
    void ShowCountdown();
    void TimeOver();
    void ShowDlgResultsAfterTimeOver(bool Show);
    void ShowDlgSolutions(bool Show);
    void ShowDlgPause(bool Show);
    void ShowDlgDefinition(bool Show);
    void LoadScene(std::string_view SceneName);
    void SortingMethodLoadSettings();
    void SetSortingMethodButtonText();
    void SetSortingMethodButtonText2();
    void ApplyLocalization();
    void HandleBackKey();
    // The player left the app (window out of focus or minimized, app in the background).
    void OnAppLeft();
    // A first tap on a word shows its path on the grid at hand; true when it did.
    bool ShowWordPath(const std::string& word);

    bool m_GridLoaded = false;
    // The dialogs' components on the panels above, found when the game wakes.
    CDlgResult* m_ResultDialog = nullptr;
    CDlgShowSolutions* m_SolutionsDialog = nullptr;
    CDlgPause* m_PauseDialog = nullptr;
    CDlgDefinition* m_DefinitionDialog = nullptr;
};
