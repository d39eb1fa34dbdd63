#pragma once
// Tells the player that a horizontal list goes on past its view: a mark at the view's right edge while
// there is more to the right, and one at the left edge while there is more to the left. Checked every
// frame from the content's size and position, so it follows adding, sorting and scrolling alike.

#include "engine/GameObject.h"

namespace engine {
class ScrollRect;
}

class CScrollHint : public engine::Component {
public:
    // Scene.
    engine::ScrollRect* m_Scroll = nullptr;
    engine::GameObject* m_MoreBefore = nullptr;
    engine::GameObject* m_MoreAfter = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;
};
