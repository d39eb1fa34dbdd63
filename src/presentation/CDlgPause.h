#pragma once
// The pause dialog: the time left, frozen at the value shown when the game was paused and blinking, the
// grid's identifier, and the pause controls (continue, stop, sorting order).

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}
class Game;

class CDlgPause : public engine::Component {
public:
    // Shows the dialog and starts the blinking; nothing when it is already shown.
    void DlgShow();
    bool DlgIsActive() const;
    // Stops the blinking; the game then deactivates the panel.
    void DlgHide();

    engine::Text* m_UITextDebugGrid = nullptr;
    Game* m_Game = nullptr;
    engine::Text* m_UITextRemainingTime = nullptr;
    engine::Text* m_UITextTitle = nullptr;
    engine::Text* m_UITextContinue = nullptr;
    engine::Text* m_UITextStop = nullptr;
    engine::Text* m_UITextRemainingTimeTitle = nullptr;
    engine::Text* m_UITextSortingTitle = nullptr;

    static constexpr float kBlinkSeconds = 0.5f;

protected:
    void Awake() override;
    void Start() override;

private:
    void ApplyLocalization();
    engine::Routine Blink();

    engine::RoutineId m_Blink = 0;
};
