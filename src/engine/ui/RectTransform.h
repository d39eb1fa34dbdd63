#pragma once
// Every object's placement: a rectangle relative to its parent's rectangle, plus scale, a z rotation and a
// depth.
//
// How the numbers combine (the usual anchor model):
//  - the rectangle's size is the parent's size times (anchorMax - anchorMin), plus sizeDelta;
//  - the anchor reference point is the point of the parent's rectangle at anchorMin + (anchorMax -
//    anchorMin) * pivot; anchoredPosition is the pivot's offset from it, in the parent's units;
//  - localPosition is the pivot's position in the parent's space, whose origin is the parent's pivot;
//  - the object is scaled (localScale) and turned (localRotationZ, counter-clockwise) about its pivot.
// Objects directly under the scene root have a parent rectangle of zero size at the world origin, so their
// anchoredPosition is their position. A screen-space canvas drives its own rectangle: it covers the screen
// (in pixels, origin bottom-left, y up) at its scale factor, so world coordinates of screen-space UI are
// screen pixels.

#include <array>

#include "engine/Math.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

class GameObject;
class Canvas;

class RectTransform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(GameObject& owner) : m_Owner(&owner) {}
    GameObject& gameObject() const { return *m_Owner; }

    // Everything below this object is drawn within (about) its rectangle: a list's item, a card. A renderer
    // then skips the whole subtree while the rectangle is out of view, so a long list costs what it shows.
    bool contentInsideRect = false;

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

    // The parent's placement, or null for an object directly under the scene root (or a tree root).
    RectTransform* parent() const;

    // The rectangle in local coordinates: its minimum corner relative to the pivot, and its size.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the width or height, keeping the anchors (changes sizeDelta only).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The lower-left and upper-right corners relative to the anchors (the usual stretch offsets).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // The pivot in the parent's space (z is localPositionZ).
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    // The pivot in world space.
    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    // World rotation about z in degrees (the sum along the parent chain).
    float rotationZ() const;
    // World scale, the product along the parent chain (exact without rotations between axes).
    Vec3 lossyScale() const;

    Matrix4x4 localMatrix() const;
    // This object's local matrix and rectangle given its parent's rectangle, for walking a tree top-down
    // in one pass (a renderer, hit tests): world = parent's world * local. A screen-space canvas ignores
    // the parent and gives its placement on the screen.
    void ComputePlacement(const Rect& parentRect, Matrix4x4& local, Rect& rect) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 localPoint) const;
    Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    Vec3 TransformVector(Vec3 localVector) const;
    Vec3 InverseTransformVector(Vec3 worldVector) const;

    // The rectangle's corners in local or world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;

    // Moves the object under `newParent` (the scene root when null). With worldPositionStays the object
    // keeps its world position, rotation and scale (its sizeDelta is kept as is); otherwise it keeps its
    // local values and moves with its new parent.
    void SetParent(GameObject* newParent, bool worldPositionStays);

    // Screen conversions through this object's canvas: screen pixels for screen-space UI, the canvas's
    // camera (or the main camera) for world-space canvases and for objects outside any canvas.
    // A world point of this object's space, on the screen (pixels, origin bottom-left).
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;
    // The point of this object's plane under a screen point; false when the plane cannot be reached
    // (no camera, or a plane behind the camera).
    bool ScreenPointToWorldPoint(Vec2 screenPoint, Vec3& worldPoint) const;
    bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const;
    // Whether the screen point falls inside the rectangle (edges included).
    bool ContainsScreenPoint(Vec2 screenPoint) const;

private:
    // The parent whose placement this one is relative to: none for a screen-space canvas.
    const RectTransform* PlacementParent() const;
    // The parent's rectangle in its local coordinates (zero size at the origin without a parent).
    Rect ParentRect() const;
    // The screen-space canvas driving this rectangle, if any.
    const Canvas* DrivingCanvas() const;
    Vec2 AnchorReferencePoint(const Rect& parentRect) const;

    GameObject* m_Owner;
};

}  // namespace engine
