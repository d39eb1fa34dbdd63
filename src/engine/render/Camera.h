#pragma once
// A camera looking along +z from its object's position (turned by its object's z rotation), with y up.
// Screen points are in pixels with the origin at the bottom-left; a screen point's z is the distance from
// the camera along its view direction.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    bool orthographic = true;
    // Half the height of the view, in world units (orthographic).
    float orthographicSize = 5;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Width over height; 0 follows the screen.
    float aspectOverride = 0;
    Color backgroundColor = Color::FromRGBA8(49, 77, 121);
    // Candidates for Camera::main(); the first active one in tree order wins.
    bool isMainCamera = true;

    // The main camera of the loaded scenes, or null.
    static Camera* main();

    float aspect() const;
    // The screen size in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    Vec3 position() const;

    // World to screen (x, y in pixels; z = distance in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    // Screen (x, y in pixels; z = distance in front of the camera) to world.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    // The world point where the ray through a screen point meets the plane z = worldZ; false when the
    // plane is parallel to or behind the view.
    bool ScreenToWorldPointAtZ(Vec2 screenPoint, float worldZ, Vec3& worldPoint) const;

    // World to camera space (camera at the origin looking along +z).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
};

}  // namespace engine
