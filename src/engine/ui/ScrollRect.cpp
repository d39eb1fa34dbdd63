#include "engine/ui/ScrollRect.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& ScrollRect::viewRect() const {
    return viewport ? *viewport : rectTransform();
}
float ScrollRect::horizontalNormalizedPosition() const {
    return 0;
}
void ScrollRect::SetHorizontalNormalizedPosition(float) {}
float ScrollRect::verticalNormalizedPosition() const {
    return 1;
}
void ScrollRect::SetVerticalNormalizedPosition(float) {}
void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}
bool ScrollRect::AcceptsDrag(Vec2) const {
    return content && (horizontal || vertical);
}
bool ScrollRect::PrefersDrag(Vec2) const {
    return AcceptsDrag({});
}
void ScrollRect::OnBeginDrag(const PointerEventData&) {}
void ScrollRect::OnDrag(const PointerEventData&) {}
void ScrollRect::OnEndDrag(const PointerEventData&) {}
void ScrollRect::Awake() {}
void ScrollRect::LateUpdate() {}
void ScrollRect::OnDisable() {}
Rect ScrollRect::ContentBounds() const {
    return {};
}
Rect ScrollRect::ViewBounds() const {
    return {};
}
void ScrollRect::MoveContent(Vec2) {}
Vec2 ScrollRect::ClampOffset() const {
    return {};
}
void ScrollRect::NotifyIfMoved() {}

}  // namespace engine
