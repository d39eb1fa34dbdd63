#pragma once
// The finger trail: flat green squares (side 2 x m_TrailWidth) on the last 12 recorded positions of a moving
// point, rebuilt into a mesh every frame. A position is recorded only when it lies more than m_TrailWidth
// from the last one, so a slow or still finger does not pile squares up; nothing fades, and all 12 squares
// are always drawn (after a restart they lie on one point until new ones spread them out). Positions are in
// the trail object's local coordinates.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/CCircularBuffer.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class CFxTrail : public engine::Component {
public:
    // All squares onto the point; the next recorded point goes beside it.
    void RestartTrail(engine::Vec3 point);
    // Records p when it is more than m_TrailWidth (in 3D) from the last recorded point.
    void PushControlPoint(engine::Vec3 p);

    engine::Color m_Color{0, 1, 0, 1};
    int m_NbControlPoints = 12;
    CCircularBuffer m_Circular;
    int m_NbVerts = 4 * 12;
    float m_TrailWidth = 0.2f;
    std::vector<engine::Vec3> m_Verts;
    engine::MeshFilter* m_MeshFilter = nullptr;
    engine::MeshRenderer* m_Renderer = nullptr;

    CFxTrail() { m_Circular.Init(m_NbControlPoints); }

protected:
    void Awake() override;
    void Update() override;
};
