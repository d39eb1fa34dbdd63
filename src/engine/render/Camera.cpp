/*
 * Converts points between world space and screen pixels for orthographic and perspective views.
 * World to screen goes through camera space, then coordinates from -1 to 1 across the view, then
 * pixels; screen to world runs the same steps backwards. Pixel sizes are read from the Device
 * service on each call, so a resize takes effect at once. Cameras register themselves in a shared
 * live list, which main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Services.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Camera::Camera() {
    LiveInstancesOf<Camera>().push_back(this);
}

Camera::~Camera() {
    // Undoes the constructor's registration, so the list keeps no pointer to a destroyed camera.
    std::erase(LiveInstancesOf<Camera>(), this);
}

Camera* Camera::main() {
    for (Camera* c : ActiveInTreeOrder(LiveInstancesOf<Camera>())) {
        if (c->isMainCamera && c->enabled())
            return c;
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    Device* device = GetServices().device;
    return device ? device->ScreenWidth() : 0;
}

int Camera::pixelHeight() const {
    Device* device = GetServices().device;
    return device ? device->ScreenHeight() : 0;
}

float Camera::aspect() const {
    if (aspectOverride > 0)
        return aspectOverride;
    const int h = pixelHeight();
    // Without a device or a height the ratio falls back to 1, avoiding a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec3 Camera::position() const {
    return rectTransform().position();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Position and turn only: the camera's scale does not zoom.
    return Matrix4x4::Translate(position()) * Matrix4x4::RotateZ(rectTransform().rotationZ());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().Inverse();
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Vec3 v = worldToCameraMatrix().MultiplyPoint(worldPoint);
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    float nx = 0, ny = 0;
    if (orthographic) {
        const float halfH = orthographicSize;
        const float halfW = orthographicSize * aspect();
        nx = halfW != 0 ? v.x / halfW : 0;
        ny = halfH != 0 ? v.y / halfH : 0;
    } else {
        const float t = std::tan(fieldOfView * 0.5f * kDegToRad);
        // A point level with the camera gets a tiny depth, since the divisions below need a
        // nonzero z.
        const float z = v.z != 0 ? v.z : 1e-6f;
        nx = v.x / (z * t * aspect());
        ny = v.y / (z * t);
    }
    // With orthographicSize 5 and a screen 600 pixels high, v.y = 2.5 gives ny = 0.5 and y = 450.
    return {(nx + 1) * 0.5f * w, (ny + 1) * 0.5f * h, v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    const float nx = w > 0 ? screenPoint.x / w * 2 - 1 : 0;
    const float ny = h > 0 ? screenPoint.y / h * 2 - 1 : 0;
    Vec3 v;
    if (orthographic) {
        v = {nx * orthographicSize * aspect(), ny * orthographicSize, screenPoint.z};
    } else {
        const float t = std::tan(fieldOfView * 0.5f * kDegToRad);
        v = {nx * screenPoint.z * t * aspect(), ny * screenPoint.z * t, screenPoint.z};
    }
    return cameraToWorldMatrix().MultiplyPoint(v);
}

bool Camera::ScreenToWorldPointAtZ(Vec2 screenPoint, float worldZ, Vec3& worldPoint) const {
    // The camera only turns about z, so every plane z = constant faces it at distance worldZ - camera z.
    const float distance = worldZ - position().z;
    // Orthographic rays are parallel, so a plane behind the camera still gives a point; in
    // perspective it is refused and worldPoint stays untouched.
    if (!orthographic && distance <= 0)
        return false;
    worldPoint = ScreenToWorldPoint({screenPoint.x, screenPoint.y, distance});
    // Drops the rounding error of the matrix product, so z is exactly the plane's.
    worldPoint.z = worldZ;
    return true;
}

}  // namespace engine
