/*
 * Matches a screen point to one grid die and tints that die. One hit test works on the centre and
 * size kept by Set or measured since. The other takes the point into the die's own rectangle, and
 * goes back to the stored values when the cell has no die. Without a die the tint is left alone as
 * well, so a cell can be used before Set has given it one.
 */
#include "game/CCell.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::Color CCell::StatusColor(ECellStatus status) {
    switch (status) {
        case ECellStatus::Selected:
            return {0.7f, 0.9f, 0.7f, 1};
        case ECellStatus::LastSelected:
            return engine::Color::FromRGBA8(95, 218, 147);
        case ECellStatus::Grayed:
            return engine::Color::FromRGBA8(119, 110, 101);
        case ECellStatus::Default:
            break;
    }
    return {0.9f, 0.9f, 0.9f, 1};
}

void CCell::Set(engine::GameObject* go, int i, int j, char letter, engine::Vec2 centerPosition,
                engine::Vec2 size, int Angle) {
    m_Die = go;
    m_i = i;
    m_j = j;
    m_Letter = letter;
    m_CenterPosition = centerPosition;
    m_Size = size;
    m_Angle = Angle;
}

bool CCell::IsInside(engine::Vec2 V, bool InteriorMargins) const {
    // A die 100 wide with its centre at x = 200 takes x from 150 to 250, or from 167.5 to 232.5
    // with interior margins.
    const float margin = InteriorMargins ? kInteriorMargin : 1.0f;
    const float halfWidth = m_Size.x * 0.5f * margin;
    const float halfHeight = m_Size.y * 0.5f * margin;
    return m_CenterPosition.x - halfWidth <= V.x && V.x <= m_CenterPosition.x + halfWidth &&
           m_CenterPosition.y - halfHeight <= V.y && V.y <= m_CenterPosition.y + halfHeight;
}

bool CCell::IsInsideDrawnDie(engine::Vec2 V, bool InteriorMargins) const {
    if (!m_Die)
        return IsInside(V, InteriorMargins);
    const engine::RectTransform& t = m_Die->rectTransform();
    engine::Vec2 local;
    if (!t.ScreenPointToLocalPoint(V, local))
        return false;
    const engine::Rect r = t.rect();
    const float margin = InteriorMargins ? kInteriorMargin : 1.0f;
    // The absolute value keeps a rectangle of negative width or height touchable, since a negative
    // half size would fail the comparisons below.
    const float halfWidth = std::fabs(r.width) * 0.5f * margin;
    const float halfHeight = std::fabs(r.height) * 0.5f * margin;
    // Mapping the point back through the die's placement rounds: a point on an edge stays on it.
    const float eps = 1e-4f * (1 + halfWidth + halfHeight);
    const engine::Vec2 centre = r.center();
    const float dx = std::fabs(local.x - centre.x);
    const float dy = std::fabs(local.y - centre.y);
    return dx <= halfWidth + eps && dy <= halfHeight + eps;
}

void CCell::SetStatus(ECellStatus newStatus) {
    if (!m_Die)
        return;
    if (auto* image = m_Die->GetComponent<engine::Image>())
        image->color = StatusColor(newStatus);
}
