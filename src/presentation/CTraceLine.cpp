/*
 * Turns a path of cells into points in this object's own space and hands them to the ribbon, which
 * does the drawing.
 */
#include "presentation/CTraceLine.h"

#include "engine/Wiring.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/CCell.h"
#include "presentation/CFxCartouche.h"

void CTraceLine::Awake() {
    if (!VORKAL_REQUIRE(m_Ribbon))
        SetEnabled(false);
}

void CTraceLine::Show(std::span<CCell* const> path, std::optional<engine::Vec2> finger) {
    if (!m_Ribbon)
        return;
    // Set on each Show, so a changed m_SortingOrder takes effect with the next line.
    if (m_Ribbon->m_Renderer)
        m_Ribbon->m_Renderer->sortingOrder = m_SortingOrder;
    m_Points.clear();
    const engine::RectTransform& self = rectTransform();
    for (const CCell* cell : path) {
        if (!cell || !cell->m_Die)
            continue;
        const auto corners = cell->m_Die->rectTransform().GetWorldCorners();
        // The midpoint of two opposite corners is the die's centre whatever its pivot; the z is
        // then flattened onto the line's plane.
        engine::Vec3 p = self.InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
        p.z = 0;
        m_Points.push_back(p);
    }
    engine::Vec2 local;
    // The finger only extends a line that already has a die to start from.
    if (!m_Points.empty() && finger && self.ScreenPointToLocalPoint(*finger, local))
        m_Points.push_back({local.x, local.y, 0});
    m_Ribbon->SetPath(m_Points);
}

void CTraceLine::Clear() {
    m_Points.clear();
    if (m_Ribbon)
        m_Ribbon->Clear();
}

int CTraceLine::SegmentCount() const {
    // Three points in use make two segments; a single point makes none.
    const int points = m_Ribbon ? m_Ribbon->m_NbControlPointsInUse : 0;
    return points > 1 ? points - 1 : 0;
}
