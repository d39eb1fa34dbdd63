/*
 * Computes placement on demand from anchors, pivot, offsets, scale and rotation; no matrix or
 * rectangle is cached, so a changed field shows in the next query. A rectangle's size comes from
 * its parent's rectangle, and world matrices are the product of local ones down the parent chain.
 * An enabled root overlay canvas breaks that chain: it takes its rectangle, position and scale
 * from the screen and ignores its own fields. Screen conversions go through the root canvas above
 * the object, or else the main camera.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
float SafeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}
}  // namespace

RectTransform* RectTransform::parent() const {
    GameObject* p = m_Owner->parent();
    // The scene root (a parentless object) has no placement of its own.
    if (!p || !p->parent())
        return nullptr;
    return &p->rectTransform();
}

// Non-null only for an enabled, overlay, root canvas on this very object. Any other canvas is
// placed by its anchors like an ordinary rectangle.
const Canvas* RectTransform::DrivingCanvas() const {
    const auto* canvas = static_cast<const Canvas*>(m_Owner->FindComponentOfKind(ComponentKind::Canvas));
    if (!canvas || !canvas->enabled() || canvas->renderMode != RenderMode::ScreenSpaceOverlay ||
        !canvas->isRootCanvas())
        return nullptr;
    return canvas;
}

const RectTransform* RectTransform::PlacementParent() const {
    // A screen-space canvas covers the screen wherever it sits in the tree.
    return DrivingCanvas() ? nullptr : parent();
}

Rect RectTransform::ParentRect() const {
    const RectTransform* p = parent();
    return p ? p->rect() : Rect{};
}

// Recurses through ParentRect up to a driving canvas or the top of the tree, so each call costs
// the object's depth.
Rect RectTransform::rect() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        const float s = canvas->scaleFactor();
        const Rect safe = Canvas::SafeScreenRect();
        // Dividing by the scale factor cancels the scale that localMatrix applies. A 1080 by 1920
        // safe area at factor 2 gives a 540 by 960 rectangle, from -270, -480. A factor of 0 or
        // less counts as 1 here, which avoids dividing by zero.
        const Vec2 size = Vec2{safe.width, safe.height} / (s > 0 ? s : 1);
        return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
    }
    const Rect parentRect = ParentRect();
    const float w = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

// With a parent rectangle from -100 to 100 in x, anchors 0 and 0.5 and a pivot of 0.5, the
// fraction is 0.25 and the point lies at -50.
Vec2 RectTransform::AnchorReferencePoint(const Rect& parentRect) const {
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {parentRect.x + parentRect.width * ax, parentRect.y + parentRect.height * ay};
}

// Solves the size formula for sizeDelta. Under a 200 wide parent with anchors 0 and 1, a width of
// 150 stores -50. The result holds for the parent's present size only.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentRect = ParentRect();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - parentRect.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentRect.height * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    // The y axis points up, so Top is the far end, like Right.
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        // The pivot is offset so that the near side lands at the inset. For Right with inset 10,
        // size 50 and pivot 0.5 it is -35, which puts the right side at -10 from the parent's
        // edge.
        anchoredPosition.x = fromEnd ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        anchoredPosition.y = fromEnd ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    }
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vec2{offset.x * (1 - pivot.x), offset.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vec2{offset.x * pivot.x, offset.y * pivot.y};
}

Vec3 RectTransform::localPosition() const {
    if (DrivingCanvas()) {
        const Rect safe = Canvas::SafeScreenRect();
        return {safe.x + safe.width * 0.5f, safe.y + safe.height * 0.5f, 0};
    }
    const Vec2 p = AnchorReferencePoint(ParentRect()) + anchoredPosition;
    return {p.x, p.y, localPositionZ};
}

// Inverse of localPosition for an ordinary rectangle. A driven canvas stores the values but does
// not use them while it is driven.
void RectTransform::SetLocalPosition(Vec3 position) {
    anchoredPosition = Vec2{position.x, position.y} - AnchorReferencePoint(ParentRect());
    localPositionZ = position.z;
}

Vec3 RectTransform::position() const {
    return localToWorldMatrix().GetTranslation();
}

// Goes through the placement parent's inverse matrix; without such a parent, world and local space
// are the same.
void RectTransform::SetPosition(Vec3 worldPosition) {
    const RectTransform* p = PlacementParent();
    SetLocalPosition(p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

float RectTransform::rotationZ() const {
    float r = 0;
    for (const RectTransform* t = this; t; t = t->PlacementParent())
        r += t->DrivingCanvas() ? 0 : t->localRotationZ;
    return r;
}

Vec3 RectTransform::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (const RectTransform* t = this; t; t = t->PlacementParent()) {
        const Canvas* canvas = t->DrivingCanvas();
        const float f = canvas ? canvas->scaleFactor() : 1;
        const Vec3 local = canvas ? Vec3{f, f, f} : t->localScale;
        s = {s.x * local.x, s.y * local.y, s.z * local.z};
    }
    return s;
}

Matrix4x4 RectTransform::localMatrix() const {
    if (const Canvas* canvas = DrivingCanvas()) {
        const float f = canvas->scaleFactor();
        return Matrix4x4::TRS(localPosition(), 0, {f, f, f});
    }
    return Matrix4x4::TRS(localPosition(), localRotationZ, localScale);
}

// localToWorldMatrix passes one variable as both parentRect and rectOut, so everything needed from
// parentRect must be read before rectOut is written.
void RectTransform::ComputePlacement(const Rect& parentRect, Matrix4x4& local, Rect& rectOut) const {
    if (DrivingCanvas()) {
        local = localMatrix();
        rectOut = rect();
        return;
    }
    const float w = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    const Vec2 p = AnchorReferencePoint(parentRect) + anchoredPosition;
    local = Matrix4x4::TRS({p.x, p.y, localPositionZ}, localRotationZ, localScale);
    rectOut = {-pivot.x * w, -pivot.y * h, w, h};
}

Matrix4x4 RectTransform::localToWorldMatrix() const {
    // Top-down, each level's rectangle from its parent's, so that a deep tree costs one pass.
    const RectTransform* chain[64];
    // The loop runs at least once, for this object, so depth - 1 below is a valid index.
    std::size_t depth = 0;
    for (const RectTransform* t = this; t; t = t->PlacementParent()) {
        if (depth == std::size(chain))
            break;  // deeper than any screen: the outermost levels are left out
        chain[depth++] = t;
    }
    Matrix4x4 world;
    // The outermost kept level still gets its real parent rectangle, even when the chain was cut
    // at 64 levels.
    Rect parentRect = chain[depth - 1]->ParentRect();
    for (std::size_t i = depth; i-- > 0;) {
        Matrix4x4 local;
        chain[i]->ComputePlacement(parentRect, local, parentRect);
        world = world * local;
    }
    return world;
}

Matrix4x4 RectTransform::worldToLocalMatrix() const {
    return localToWorldMatrix().Inverse();
}

Vec3 RectTransform::TransformPoint(Vec3 localPoint) const {
    return localToWorldMatrix().MultiplyPoint(localPoint);
}

Vec3 RectTransform::InverseTransformPoint(Vec3 worldPoint) const {
    return worldToLocalMatrix().MultiplyPoint(worldPoint);
}

Vec3 RectTransform::TransformVector(Vec3 localVector) const {
    return localToWorldMatrix().MultiplyVector(localVector);
}

Vec3 RectTransform::InverseTransformVector(Vec3 worldVector) const {
    return worldToLocalMatrix().MultiplyVector(worldVector);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec3{r.xMin(), r.yMin(), 0}, Vec3{r.xMin(), r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0},
            Vec3{r.xMax(), r.yMin(), 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Matrix4x4 m = localToWorldMatrix();
    std::array<Vec3, 4> corners = GetLocalCorners();
    for (Vec3& c : corners)
        c = m.MultiplyPoint(c);
    return corners;
}

void RectTransform::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (!newParent) {
        // The scene root: the topmost ancestor.
        GameObject* top = m_Owner;
        while (top->parent())
            top = top->parent();
        if (top == m_Owner)
            return;
        newParent = top;
    }
    if (!worldPositionStays) {
        m_Owner->SetParent(newParent);
        return;
    }
    // World values must be read before the move, since they depend on the old parent chain.
    const Vec3 worldPos = position();
    const float worldRot = rotationZ();
    const Vec3 worldScale = lossyScale();
    m_Owner->SetParent(newParent);
    if (m_Owner->parent() != newParent)
        return;  // refused (a cycle)
    const RectTransform* p = PlacementParent();
    const float parentRot = p ? p->rotationZ() : 0;
    const Vec3 parentScale = p ? p->lossyScale() : Vec3{1, 1, 1};
    // Local values are what remains after the new parent's share: a world scale of 2 under a
    // parent scale of 4 becomes 0.5. A parent scale of 0 gives 0 on that axis.
    localRotationZ = worldRot - parentRot;
    localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                  SafeDivide(worldScale.z, parentScale.z)};
    SetPosition(worldPos);
}

namespace {
const Canvas* CanvasOf(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->rootCanvas() : nullptr;
}
}  // namespace

// With neither a canvas nor a main camera, the world x and y are returned unchanged.
Vec2 RectTransform::WorldToScreenPoint(Vec3 worldPoint) const {
    if (const Canvas* canvas = CanvasOf(*m_Owner))
        return canvas->WorldToScreenPoint(worldPoint);
    const Camera* camera = Camera::main();
    return camera ? camera->WorldToScreenPoint(worldPoint).xy() : worldPoint.xy();
}

namespace {
bool ScreenToPlane(const GameObject& owner, Vec2 screenPoint, float worldZ, Vec3& worldPoint) {
    if (const Canvas* canvas = CanvasOf(owner))
        return canvas->ScreenToWorldPointAtZ(screenPoint, worldZ, worldPoint);
    const Camera* camera = Camera::main();
    return camera && camera->ScreenToWorldPointAtZ(screenPoint, worldZ, worldPoint);
}
}  // namespace

bool RectTransform::ScreenPointToWorldPoint(Vec2 screenPoint, Vec3& worldPoint) const {
    return ScreenToPlane(*m_Owner, screenPoint, position().z, worldPoint);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& localPoint) const {
    // One matrix serves both the plane's depth and the inverse, so the parent chain is walked
    // once. On failure localPoint is left untouched.
    const Matrix4x4 m = localToWorldMatrix();
    Vec3 world;
    Matrix4x4 inverse;
    // A zero scale maps nothing back.
    if (!ScreenToPlane(*m_Owner, screenPoint, m.GetTranslation().z, world) || !m.TryInverse(inverse))
        return false;
    localPoint = inverse.MultiplyPoint(world).xy();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    Vec2 local;
    if (!ScreenPointToLocalPoint(screenPoint, local))
        return false;
    // A small tolerance: points on an edge count as inside despite rounding in the inverse.
    const Rect r = rect();
    // The tolerance grows with the rectangle: 100 by 100 gives about 0.02 local units. The added 1
    // keeps it above zero for an empty rectangle.
    const float eps = 1e-4f * (1 + std::fabs(r.width) + std::fabs(r.height));
    return local.x >= r.xMin() - eps && local.x <= r.xMax() + eps && local.y >= r.yMin() - eps &&
           local.y <= r.yMax() + eps;
}

}  // namespace engine
