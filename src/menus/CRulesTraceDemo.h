#pragma once
// The tracing picture of the rules: a word traces itself on a small board, die after die, the selection
// ribbon following the path and the word growing above the board; it holds the whole word a moment, then
// starts over. It runs only while its page is the one shown, so a player who turns to it sees it from the
// first die.

#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class CFxCartouche;
class ScrollRectSnap;

class CRulesTraceDemo : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kHoldSeconds = 1.5f;

    CFxCartouche* m_Ribbon = nullptr;
    // The dice of the path, in tracing order.
    std::vector<engine::RectTransform*> m_PathDice;
    std::string m_Word;
    // Shows the part of the word traced so far (optional).
    engine::Text* m_UITextWord = nullptr;
    // The pager and the page of the picture (optional: without them it always runs).
    ScrollRectSnap* m_Snap = nullptr;
    int m_Page = 0;

    // The number of dice traced now (0 when idle).
    int TracedCount() const { return m_Traced; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(int traced);

    float m_Elapsed = 0;
    int m_Traced = -1;
};
