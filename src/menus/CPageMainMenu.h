#pragma once
// The main menu page: the words found over every game, the buttons to play and to the other pages (the
// scene binds them to its "Menu" navigator), and the dictionary in force, so that a player always knows
// which words the board will accept. Each time it opens it makes the dictionary choice again, so a visit
// to the settings page is seen by the next game. The back key sends the app to the background.

#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine
class MainMenu;

class CPageMainMenu : public engine::Component {
public:
    engine::Text* m_UITextNbWordsFound = nullptr;
    engine::Text* m_UITextPlay = nullptr;
    engine::Text* m_UITextBestScores = nullptr;
    engine::Text* m_UITextHowToPlay = nullptr;
    engine::Text* m_UITextDictionary = nullptr;
    engine::Text* m_UITextWordsFound = nullptr;
    // The dictionary in force, by the name the settings page gives it, under its caption.
    engine::Text* m_UITextDictionaryInForceTitle = nullptr;
    engine::Text* m_UITextDictionaryInForce = nullptr;
    // The grid of the day's button, and the code entry: a field, its button and the line that says why a
    // code was refused.
    engine::Text* m_UITextGridOfTheDay = nullptr;
    engine::InputField* m_InputFieldBoardCode = nullptr;
    engine::Text* m_UITextPlayCode = nullptr;
    engine::Text* m_UITextCodeMessage = nullptr;
    MainMenu* m_MainMenu = nullptr;

    void ApplyLocalization();
    // Plays today's grid of the day of the dictionary in force.
    void OnButtonGridOfTheDay();
    // Plays the board of the typed code, in the code's dictionary, as a replay does (today's grid of the day
    // as the grid of the day); a code that names no board here is refused with the reason under the field.
    void OnButtonPlayCode();

#ifndef NDEBUG
    // Erases every total, the ten best games and every setting at once: for trying a first run, in debug
    // builds only (a release build has neither this nor its button).
    void OnButtonDebugResetSettings();
#endif

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowDictionaryInForce();
    // The browser build fetches another dictionary's grid files when first asked for: the code is read
    // again once the file is here (or known to be missing).
    engine::Routine PlayCodeWhenFetched(std::string path);

    engine::RoutineId m_WaitForGridFile = 0;
};
