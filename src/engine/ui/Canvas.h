#pragma once
// The root of a piece of UI: everything under a Canvas is drawn and hit-tested with it.
//
// A screen-space canvas (the default) covers the window's safe area (the screen less the device's safe-area
// insets: notches, rounded corners): its rectangle is that area's size divided by the scale factor and its
// world coordinates are screen pixels. What lies outside the safe area shows the renderer's background. Its
// scale factor comes from a CanvasScaler on the same object when there is one (see CanvasScaler), else from
// SetScaleFactor. A world-space canvas is placed like any object (its rectangle and local scale are the
// scene's) and is seen through its camera (worldCamera, or the main camera when null).
//
// Draw order, back to front (hit tests go front to back): world-space canvases, then screen-space
// canvases; within each group by sortingOrder, then in tree order. Within a canvas, objects are drawn in
// tree order: a parent before its children, earlier siblings before later ones. A canvas nested inside
// another is drawn as part of it and shares its root's scale factor.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // The camera that sees a world-space canvas; the main camera when null.
    Camera* worldCamera = nullptr;

    // The root canvas's scale factor: UI units to screen pixels for screen space (from the CanvasScaler
    // when the root has an enabled one), the scene's value for world space (1 unless set).
    float scaleFactor() const;
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    // The outermost active canvas above (or at) this one.
    Canvas* rootCanvas() const;
    // The camera used for world-space conversions; null for screen space.
    Camera* eventCamera() const;

    // A world point of this canvas's space on the screen, in pixels.
    Vec2 WorldToScreenPoint(Vec3 worldPoint) const;
    // The point at depth `worldZ` of this canvas's space under a screen point; false when it cannot be
    // reached (no camera for a world-space canvas, or a plane behind the camera).
    bool ScreenToWorldPointAtZ(Vec2 screenPoint, float worldZ, Vec3& worldPoint) const;

    // The part of the screen controls may use, in screen pixels: the whole screen less the device's
    // safe-area insets (all of it when the insets leave no room).
    static Rect SafeScreenRect();

    // Root canvases active in the loaded scenes, back to front.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // This canvas's object and its active descendants, back to front (what a renderer draws, in order).
    std::vector<GameObject*> ObjectsInDrawOrder() const;

private:
    float m_ScaleFactor = 1;
};

}  // namespace engine
