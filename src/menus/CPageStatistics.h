#pragma once
// The statistics page: the three running totals over the games that scored, with their captions, and the
// page's texts; the best games are the cards of CPreviousGamesGrid, in the page's scroll view. The back key
// returns to the main menu.

#include "engine/GameObject.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

class CPageStatistics : public engine::Component {
public:
    // Scene.
    engine::Text* m_UITextGamesPlayed = nullptr;
    engine::Text* m_UITextWordsFound = nullptr;
    engine::Text* m_UITextPointsScored = nullptr;
    engine::ScrollRect* m_UIScrollRect = nullptr;
    engine::Text* m_UITextPageTitle = nullptr;
    engine::Text* m_UITextButtonGamesPlayed = nullptr;
    engine::Text* m_UITextButtonWordsFound = nullptr;
    engine::Text* m_UITextButtonPointsScored = nullptr;
    engine::Text* m_UITextNoGameYet = nullptr;

    void ApplyLocalization();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
