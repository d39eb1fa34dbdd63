#pragma once
// Every object's placement: a rectangle relative to its parent's rectangle.

#include "engine/Math.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : m_Owner(&owner) {}
    GameObject& gameObject() const { return *m_Owner; }

    // Anchors as fractions of the parent's rectangle; the pivot as a fraction of this one.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchor reference point.
    Vec2 anchoredPosition;
    // Size added to the anchors' span (the size itself when both anchors are equal).
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    // Rotation about z, in degrees, counter-clockwise.
    float localRotationZ = 0;
    float localPositionZ = 0;

private:
    GameObject* m_Owner;
};

}  // namespace engine
