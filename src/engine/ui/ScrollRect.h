#pragma once
// A scroll view: the content rectangle slides inside the viewport, following drags, with inertia after
// release, and never past its ends (positions are clamped so that the content covers the viewport; a
// content smaller than the viewport stays put, placed by its pivot: a top-left pivot keeps it at the top
// left).
//
// Normalized positions run from 0 to 1 and are clamped to it: horizontal 0 shows the left end and 1 the
// right end; vertical 0 shows the bottom and 1 the top. A content that fits the viewport along an axis
// reads 0 (horizontal) or 1 (vertical) on it, and setting the position does nothing there.
//
// The viewport clips the content, for drawing and hit tests: Awake gives it a RectMask2D when it has none.
// With the viewport unset, the scroll view's own rectangle is the viewport. Content is normally a child of
// the viewport. Movement is applied in LateUpdate; a component moving the content itself while the view is
// not dragged (page snapping) should turn inertia off.

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerTarget {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The fraction of the velocity kept after one second of coasting.
    float decelerationRate = 0.135f;

    // The normalized position whenever the content moves.
    Event<Vec2> onValueChanged;
    Event<> onBeginDrag;
    Event<> onEndDrag;

    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 value);

    // Content speed in viewport units per second.
    Vec2 velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool isDragging() const { return m_Dragging; }

    // The viewport in use (the scroll view's own rectangle when unset).
    RectTransform& viewRect() const;

    bool AcceptsDrag(Vec2 movement) const override;
    bool PrefersDrag(Vec2 movement) const override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The content's and the viewport's bounds in the viewport's local coordinates.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // Moves the content by `delta` viewport units.
    void MoveContent(Vec2 delta);
    // The movement that brings the content back within its limits.
    Vec2 ClampOffset() const;
    // The change notification: the position is compared with the last one notified.
    void EnsureBaseline();
    void NotifyIfMoved();

    bool m_Dragging = false;
    Vec2 m_Velocity;
    Vec2 m_PointerStartLocal;
    Vec2 m_ContentStartPosition;
    Vec2 m_PreviousContentPosition;
    bool m_HasPrevious = false;
    bool m_HasNotified = false;
    Vec2 m_LastNotified;
};

}  // namespace engine
