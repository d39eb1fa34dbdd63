#pragma once
// Every solution of the grid after time over, as a word list in which the words the player found are
// highlighted, with a small copy of the grid and a new-game button.

#include <span>
#include <string_view>

#include "engine/GameObject.h"

namespace engine {
class Text;
}
class CanvasWordsFoundContainer;
class CCanvasGridUI;
class CCell;
class Game;

class CDlgShowSolutions : public engine::Component {
public:
    // Shows the dialog and fills its list; nothing when it is already shown.
    void DlgShow();
    bool DlgIsActive() const;
    // The small grid shows these letters, each die turned as the matching cell of the play grid.
    void SetLetters(std::string_view Letters, std::span<const CCell> Cells);

    CanvasWordsFoundContainer* m_WordsFound = nullptr;
    Game* m_Game = nullptr;
    CCanvasGridUI* m_UICanvasGrid = nullptr;
    engine::Text* m_UITextBtnNewGame = nullptr;
    // Scene, optional: "found / total" over the list.
    engine::Text* m_UITextCount = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyLocalization();
};
