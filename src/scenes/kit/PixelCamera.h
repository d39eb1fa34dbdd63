#pragma once
// A main camera whose world units are the screen's pixels, for a screen page that shows a mesh effect:
// meshes are drawn through the main camera, so with this one a mesh on an object of the screen canvas lands
// where the canvas's own objects are (the canvas's world coordinates are pixels too). It follows the
// screen's size, and clears the screen with the theme's background.
//
// Meshes are drawn before screen canvases: a page that shows one leaves the mesh's area clear of opaque
// images under it (the page's background image off: this camera's clear colour stands in for it).

#include "engine/GameObject.h"

namespace engine {
class Camera;
}

namespace scenes::kit {

class PixelCamera : public engine::Component {
public:
    engine::Camera* m_Camera = nullptr;

protected:
    void Awake() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

// "PixelCamera" in the scene's root.
PixelCamera* MakePixelCamera(engine::GameObject& sceneRoot);

}  // namespace scenes::kit
