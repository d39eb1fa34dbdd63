/*
 * Slides the content under the viewport by changing its anchored position, while all measuring is
 * done in the viewport's local coordinates. During a drag, OnDrag places the content from the
 * positions captured by OnBeginDrag, and LateUpdate estimates the speed. After release, LateUpdate
 * coasts with that speed. ClampOffset computes the correction at the ends and MoveContent applies
 * it. EnsureBaseline has to run before a move, so that NotifyIfMoved compares with the position
 * before it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Below this the content is taken to fit the viewport on that axis.
constexpr float kFitTolerance = 1e-3f;
// Coasting stops below this speed (units per second).
constexpr float kStopSpeed = 1.0f;
}  // namespace

RectTransform& ScrollRect::viewRect() const {
    return viewport ? *viewport : rectTransform();
}

void ScrollRect::Awake() {
    GameObject& view = viewRect().gameObject();
    if (!view.GetComponent<RectMask2D>())
        view.AddComponent<RectMask2D>();
}

Rect ScrollRect::ViewBounds() const {
    return viewRect().rect();
}

// Takes the axis-aligned box around the transformed corners, so rotated or scaled content is
// measured by its extent in the viewport. Without content the rectangle is empty.
Rect ScrollRect::ContentBounds() const {
    if (!content)
        return {};
    const Matrix4x4 toView = viewRect().worldToLocalMatrix() * content->localToWorldMatrix();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The first corner seeds the box; starting from zeros would stretch it to include the origin.
    bool first = true;
    for (const Vec3& corner : content->GetLocalCorners()) {
        const Vec3 p = toView.MultiplyPoint(corner);
        x0 = first ? p.x : std::min(x0, p.x);
        y0 = first ? p.y : std::min(y0, p.y);
        x1 = first ? p.x : std::max(x1, p.x);
        y1 = first ? p.y : std::max(y1, p.y);
        first = false;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (!content || delta == Vec2{})
        return;
    // Viewport units to the units of the content's parent, where its anchored position lives.
    const Vec3 world = viewRect().TransformVector({delta.x, delta.y, 0});
    const RectTransform* parent = content->parent();
    const Vec3 local = parent ? parent->InverseTransformVector(world) : world;
    content->anchoredPosition += Vec2{local.x, local.y};
}

// A zero component means no correction is needed or the axis is disabled; LateUpdate treats a
// non-zero one as an end reached.
Vec2 ScrollRect::ClampOffset() const {
    if (!content)
        return {};
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical))
            continue;
        const float cMin = axis == 0 ? c.xMin() : c.yMin();
        const float cMax = axis == 0 ? c.xMax() : c.yMax();
        const float vMin = axis == 0 ? v.xMin() : v.yMin();
        const float vMax = axis == 0 ? v.xMax() : v.yMax();
        float o = 0;
        if (cMax - cMin <= vMax - vMin) {
            // A content that fits stays where its pivot puts it within the viewport.
            const float p = axis == 0 ? content->pivot.x : content->pivot.y;
            // With a viewport from 0 to 100, content 40 wide and pivot 1, the target left edge is
            // 0 + 60 * 1 = 60.
            const float target = vMin + ((vMax - vMin) - (cMax - cMin)) * p;
            o = target - cMin;
        } else if (cMin > vMin) {
            // A gap at the low end: content from 20 to 220 in a viewport from 0 to 100 moves by
            // -20.
            o = vMin - cMin;
        } else if (cMax < vMax) {
            o = vMax - cMax;
        }
        // Drops rounding residue, which would otherwise look like an end reached and stop the
        // coasting.
        if (std::fabs(o) < 1e-4f)
            o = 0;
        (axis == 0 ? offset.x : offset.y) = o;
    }
    return offset;
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content)
        return 0;
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float hidden = c.width - v.width;
    // Also keeps the division below away from zero.
    if (hidden <= kFitTolerance)
        return 0;
    // With the viewport from 0 to 100 and content from -50 to 250, 200 units are hidden and 50 lie
    // to the left, giving 0.25.
    return Clamp01((v.xMin() - c.xMin()) / hidden);
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content)
        return 1;
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float hidden = c.height - v.height;
    if (hidden <= kFitTolerance)
        return 1;
    return Clamp01((v.yMin() - c.yMin()) / hidden);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (!content)
        return;
    EnsureBaseline();
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float hidden = c.width - v.width;
    if (hidden <= kFitTolerance)
        return;
    // The inverse of the getter: 0.25 with 200 hidden units puts the content's left edge 50 units
    // left of the viewport's.
    const float target = v.xMin() - Clamp01(value) * hidden;
    MoveContent({target - c.xMin(), 0});
    // Otherwise coasting would carry the content away from the position just set.
    m_Velocity.x = 0;
    NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!content)
        return;
    EnsureBaseline();
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float hidden = c.height - v.height;
    if (hidden <= kFitTolerance)
        return;
    const float target = v.yMin() - Clamp01(value) * hidden;
    MoveContent({0, target - c.yMin()});
    m_Velocity.y = 0;
    NotifyIfMoved();
}

// The axes are set one after the other, so when both change, onValueChanged fires twice and the
// first call reports the new x with the old y.
void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

bool ScrollRect::AcceptsDrag(Vec2) const {
    return content && (horizontal || vertical);
}

bool ScrollRect::PrefersDrag(Vec2 movement) const {
    if (!AcceptsDrag(movement))
        return false;
    // The dominant direction decides, and a tie counts as horizontal.
    return std::fabs(movement.x) >= std::fabs(movement.y) ? horizontal : vertical;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content)
        return;
    Vec2 local;
    // Returning before m_Dragging is set means a press that cannot be mapped to the viewport
    // starts no drag.
    if (!viewRect().ScreenPointToLocalPoint(e.position, local))
        return;
    m_Dragging = true;
    m_Velocity = {};
    m_PointerStartLocal = local;
    m_ContentStartPosition = content->anchoredPosition;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!m_Dragging || !content)
        return;
    EnsureBaseline();
    Vec2 local;
    if (!viewRect().ScreenPointToLocalPoint(e.position, local))
        return;
    Vec2 delta = local - m_PointerStartLocal;
    if (!horizontal)
        delta.x = 0;
    if (!vertical)
        delta.y = 0;
    // From the start of the drag, so that the content stays under the finger; then kept within its ends.
    const Vec2 current = content->anchoredPosition;
    // Rewinding and applying the whole distance avoids accumulated error. After pulling past an
    // end, the pointer must come back that far before the content follows.
    content->anchoredPosition = m_ContentStartPosition;
    MoveContent(delta);
    // The rewind also reset the locked axis, so its current value is put back.
    if (!horizontal)
        content->anchoredPosition.x = current.x;
    if (!vertical)
        content->anchoredPosition.y = current.y;
    // Has to follow the move, because the correction is computed from the content's new bounds.
    MoveContent(ClampOffset());
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    if (!m_Dragging)
        return;
    // The velocity is kept, since LateUpdate coasts with it.
    m_Dragging = false;
    onEndDrag.Invoke();
}

// Ends a drag without raising onEndDrag. Forgetting the previous position prevents a false speed
// from a stale one after re-enabling.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
    m_HasPrevious = false;
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    EnsureBaseline();
    const float dt = Time::deltaTime();
    if (!m_Dragging) {
        if (inertia && m_Velocity != Vec2{} && dt > 0) {
            // Raising the rate to dt makes the decay independent of frame rate: two half-second
            // steps slow the content as much as one full second.
            m_Velocity = m_Velocity * std::pow(decelerationRate, dt);
            // Exponential decay never reaches zero by itself, so slow speeds are cut off and
            // KeepAwake is no longer called.
            if (std::fabs(m_Velocity.x) < kStopSpeed)
                m_Velocity.x = 0;
            if (std::fabs(m_Velocity.y) < kStopSpeed)
                m_Velocity.y = 0;
            if (!horizontal)
                m_Velocity.x = 0;
            if (!vertical)
                m_Velocity.y = 0;
            MoveContent(m_Velocity * dt);
        } else if (!inertia) {
            m_Velocity = {};
        }
        // An end reached stops the coasting along that axis.
        const Vec2 offset = ClampOffset();
        if (offset.x != 0)
            m_Velocity.x = 0;
        if (offset.y != 0)
            m_Velocity.y = 0;
        MoveContent(offset);
        // Coasting moves the content every frame until it stops.
        if (m_Velocity != Vec2{})
            KeepAwake();
    }
    const Rect bounds = ContentBounds();
    const Vec2 position{bounds.xMin(), bounds.yMin()};
    if (m_Dragging && inertia && m_HasPrevious && dt > 0) {
        const Vec2 speed = (position - m_PreviousContentPosition) / dt;
        // Smooths the speed: a frame of 0.02 s moves the estimate 20% of the way to the new value,
        // and one of 0.1 s or more replaces it.
        const float t = std::min(1.0f, dt * 10);
        m_Velocity = {Lerp(m_Velocity.x, speed.x, t), Lerp(m_Velocity.y, speed.y, t)};
    }
    // Stored outside drags too, so that the first frame of a drag has a recent position to compare
    // with.
    m_PreviousContentPosition = position;
    m_HasPrevious = true;
    NotifyIfMoved();
}

void ScrollRect::EnsureBaseline() {
    if (m_HasNotified)
        return;
    m_HasNotified = true;
    m_LastNotified = normalizedPosition();
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 position = normalizedPosition();
    if (position == m_LastNotified)
        return;
    // Stored before the event is raised, so a listener that moves the content is compared with the
    // position it was just given.
    m_LastNotified = position;
    onValueChanged.Invoke(position);
}

}  // namespace engine
