/*
 * Answers scale, camera and coordinate questions for a canvas by walking the parent links to its
 * outermost enabled canvas, so a nested canvas agrees with the one it is drawn in. Overlay
 * canvases use screen pixels as world coordinates, while the others convert through a camera.
 * Constructor and destructor keep a shared list of live canvases, which is filtered and sorted to
 * give the roots in drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {
// The enabled canvas on an object, or null.
Canvas* EnabledCanvasOn(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->kind() == ComponentKind::Canvas && c->enabled())
            return static_cast<Canvas*>(c.get());
    }
    return nullptr;
}
}  // namespace

Canvas::Canvas() : Component(ComponentKind::Canvas) {
    LiveInstancesOf<Canvas>().push_back(this);
}

Canvas::~Canvas() {
    // Without this the shared list would keep a dangling pointer, which the next collection of
    // root canvases would follow.
    std::erase(LiveInstancesOf<Canvas>(), this);
}

bool Canvas::isRootCanvas() const {
    // The walk skips disabled canvases, so one nested under a disabled canvas counts as a root
    // itself.
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (EnabledCanvasOn(*p))
            return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // There is no early exit: each enabled canvas found replaces the last, which leaves the
    // outermost one.
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (Canvas* c = EnabledCanvasOn(*p))
            root = c;
    }
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The recursion goes one level deep, because the root finds no enabled canvas above it and
    // gets itself back.
    if (root != this)
        return root->scaleFactor();
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        const CanvasScaler* scaler = GetComponent<CanvasScaler>();
        Device* device = GetServices().device;
        if (scaler && scaler->enabled() && device) {
            const Rect safe = SafeScreenRect();
            return scaler->ScaleFactorFor(safe.width, safe.height, device->Dpi());
        }
    }
    return m_ScaleFactor;
}

Rect Canvas::SafeScreenRect() {
    Device* device = GetServices().device;
    if (!device)
        return {};
    const float width = static_cast<float>(device->ScreenWidth());
    const float height = static_cast<float>(device->ScreenHeight());
    SafeAreaInsets insets = device->SafeArea();
    // Insets that leave no room (a bad report) are ignored rather than squeezing the canvas to nothing.
    auto sane = [](float v) { return v > 0 ? v : 0.0f; };
    insets = {sane(insets.left), sane(insets.top), sane(insets.right), sane(insets.bottom)};
    // One axis without room drops the insets of both: on a 1000 pixel wide screen, left 600 and
    // right 400 also discard top and bottom.
    if (insets.left + insets.right >= width || insets.top + insets.bottom >= height)
        insets = {};
    // The origin is the bottom left corner: a 1000x2000 screen with insets of 100 at the top and
    // 50 at the bottom gives y 50 and height 1850.
    return {insets.left, insets.bottom, width - insets.left - insets.right,
            height - insets.top - insets.bottom};
}

void Canvas::SetScaleFactor(float factor) {
    m_ScaleFactor = factor > 0 ? factor : 1;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    return root->worldCamera ? root->worldCamera : Camera::main();
}

Vec2 Canvas::WorldToScreenPoint(Vec3 worldPoint) const {
    if (rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay)
        return worldPoint.xy();
    const Camera* camera = eventCamera();
    return camera ? camera->WorldToScreenPoint(worldPoint).xy() : worldPoint.xy();
}

bool Canvas::ScreenToWorldPointAtZ(Vec2 screenPoint, float worldZ, Vec3& worldPoint) const {
    if (rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay) {
        worldPoint = {screenPoint.x, screenPoint.y, worldZ};
        return true;
    }
    const Camera* camera = eventCamera();
    return camera && camera->ScreenToWorldPointAtZ(screenPoint, worldZ, worldPoint);
}

namespace {
void CollectDrawOrder(GameObject& object, std::vector<GameObject*>& out) {
    // Returning here prunes the whole subtree, so active children of an inactive object are left
    // out too.
    if (!object.activeSelf() || object.IsBeingDestroyed())
        return;
    out.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        CollectDrawOrder(*object.child(i), out);
}
}  // namespace

std::vector<GameObject*> Canvas::ObjectsInDrawOrder() const {
    std::vector<GameObject*> objects;
    CollectDrawOrder(gameObject(), objects);
    return objects;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : ActiveInTreeOrder(LiveInstancesOf<Canvas>())) {
        if (c->enabled() && c->isRootCanvas())
            roots.push_back(c);
    }
    // Stable: tree order breaks ties.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->renderMode == RenderMode::ScreenSpaceOverlay;
        // The group outranks sortingOrder: a world-space canvas with order 50 still comes before
        // an overlay with order 0.
        if (aOverlay != bOverlay)
            return !aOverlay;
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

}  // namespace engine
