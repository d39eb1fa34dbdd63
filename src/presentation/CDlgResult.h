#pragma once
// The dialog shown at time over: the score against the best possible score, the words found against the
// number of solutions, a small copy of the grid, and the buttons to go on. Its background fades in first;
// its contents (the panel's direct children) appear once the background is opaque, so nothing in it can be
// pressed during the fade.

#include <span>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CCanvasGridUI;
class CCell;

class CDlgResult : public engine::Component {
public:
    // Shows the dialog and starts the fade; nothing when it is already shown.
    void DlgShow();
    bool DlgIsActive() const;
    void SetScore(int Score, int ScoreMax);
    void SetNbSolutions(int NbWordsFound, int NbWordsTotal);
    // The small grid shows these letters, each die turned as the matching cell of the play grid.
    void SetLetters(std::string_view Letters, std::span<const CCell> Cells);

    engine::Text* m_TextScore = nullptr;
    engine::Text* m_TextWordsFound = nullptr;
    CCanvasGridUI* m_UICanvasGrid = nullptr;
    engine::Text* m_UITextScore = nullptr;
    engine::Text* m_UITextWordsFound = nullptr;
    engine::Text* m_UITextBtnContinue = nullptr;
    engine::Text* m_UITextBtnReplay = nullptr;
    engine::Text* m_UITextBtnSeeSolutions = nullptr;
    engine::Text* m_UITextBtnNewGame = nullptr;

    // The rate at which the background's alpha grows, per second.
    static constexpr float kFadeSpeed = 2.0f;

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyLocalization();
    void SetContentsActive(bool active);
    engine::Routine FadeIn();

    engine::Image* m_Image = nullptr;
};
