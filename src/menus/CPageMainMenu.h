#pragma once
// The main menu page: the words found over every game, the buttons to play and to the other pages (the
// scene binds them to its "Menu" navigator), and the dictionary in force, so that a player always knows
// which words the board will accept. Each time it opens it makes the dictionary choice again, so a visit
// to the settings page is seen by the next game. The back key sends the app to the background.

#include "engine/GameObject.h"

namespace engine {
class Text;
}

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

    void ApplyLocalization();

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
};
