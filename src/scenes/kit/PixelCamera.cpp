/*
 * Keeps an orthographic camera sized and placed so that one world unit covers one screen pixel,
 * refitting it on every LateUpdate.
 */
#include "scenes/kit/PixelCamera.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

void PixelCamera::Follow() {
    if (!m_Camera)
        return;
    const float w = static_cast<float>(m_Camera->pixelWidth());
    const float h = static_cast<float>(m_Camera->pixelHeight());
    if (w <= 0 || h <= 0)
        return;
    m_Camera->orthographic = true;
    // This is half the visible height: a 1920-pixel screen gives 960, so 1920 units span 1920
    // pixels.
    m_Camera->orthographicSize = h / 2;
    // Looking along +z at the plane z = 0, its centre on the screen's.
    rectTransform().SetLocalPosition({w / 2, h / 2, -10});
}

PixelCamera* MakePixelCamera(engine::GameObject& sceneRoot) {
    engine::GameObject* object = MakeObject("PixelCamera", &sceneRoot);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->backgroundColor = theme::kBackground;
    auto* follow = object->AddComponent<PixelCamera>();
    // Until this is set, Follow returns without doing anything.
    follow->m_Camera = camera;
    return follow;
}

}  // namespace scenes::kit
