#pragma once
// The selection ribbon: one flat green square (side 2 x m_TrailWidth) on each point of an ordered path, such
// as the centres of the dice traced so far, rebuilt into a mesh every frame. Positions are in the ribbon
// object's local coordinates. At most m_NbControlPointsMax points; later pushes are ignored.
//
// Drive it point by point (PushFirstControlPoint, then PushControlPoint) or hand it a whole path (SetPath);
// Clear() draws nothing until the next path. With m_JoinPoints set, a band (m_JoinWidth either side of the
// segment) also joins each point to the next, so the path reads as one line. m_Color and m_TrailWidth may be
// set by the scene (a ribbon in canvas units wants a wider band). Its MeshRenderer draws in world space:
// after world-space canvases of lower sortingOrder, before screen-space canvases (see
// engine/render/MeshRenderer.h).

#include <array>
#include <span>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class CFxCartouche : public engine::Component {
public:
    static constexpr int kNbControlPointsMax = 100;

    // Begins a new path with this point.
    void PushFirstControlPoint(engine::Vec3 point);
    // Adds a point at the end of the path; ignored once the path holds m_NbControlPointsMax points.
    void PushControlPoint(engine::Vec3 point);
    // Replaces the path with these points (the first m_NbControlPointsMax of them); an empty span clears it.
    void SetPath(std::span<const engine::Vec3> points);
    // Draws nothing until the next PushFirstControlPoint or SetPath.
    void Clear() { m_NbControlPointsInUse = 0; }

    int m_NbControlPointsMax = kNbControlPointsMax;
    int m_NbControlPointsInUse = 0;
    std::array<engine::Vec3, kNbControlPointsMax> m_ControlPoints{};
    engine::Color m_Color{0, 1, 0, 1};
    int m_NbVerts = 4 * kNbControlPointsMax;
    float m_TrailWidth = 0.4f;
    std::vector<engine::Vec3> m_Verts;
    // Off by default: the squares alone, one per point.
    bool m_JoinPoints = false;
    // Half the width of the joining bands when above 0 (a thinner line); otherwise the bands are as wide as
    // the squares, whatever m_TrailWidth the scene sets.
    float m_JoinWidth = 0;
    engine::MeshFilter* m_MeshFilter = nullptr;
    engine::MeshRenderer* m_Renderer = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vec3 GetPoint(int i) const { return m_ControlPoints[static_cast<std::size_t>(i)]; }

    // The band vertices of the joins, after the squares' in the mesh, and the buffer both are copied into.
    std::vector<engine::Vec3> m_JoinVerts;
    std::vector<engine::Vec3> m_MeshVerts;
};
