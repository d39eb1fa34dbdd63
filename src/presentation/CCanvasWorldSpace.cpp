/*
 * Computes the local scale at which a canvas in the world fills the main camera's view. Fit works
 * out the view's height at the canvas, derives one scale per axis, then merges the two if the mode
 * keeps the canvas ratio.
 */
#include "presentation/CCanvasWorldSpace.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

bool CCanvasWorldSpace::Fit() {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        LogWarning(
            fmt::format("CCanvasWorldSpace: no main camera, \"{}\" is not fitted", gameObject().name()));
        return false;
    }
    RectTransform& t = rectTransform();
    float w = t.sizeDelta.x;
    const float h = t.sizeDelta.y;
    const int screenW = camera->pixelWidth();
    const int screenH = camera->pixelHeight();
    if (w <= 0 || h <= 0 || screenW <= 0 || screenH <= 0) {
        LogWarning(fmt::format("CCanvasWorldSpace: \"{}\" is not fitted: canvas {} x {}, screen {} x {}",
                               gameObject().name(), w, h, screenW, screenH));
        return false;
    }
    if (m_FitMode == EMode::FitBothDimensionsButKeepContentHomothetic) {
        // Gives the canvas the screen's proportions: h = 600 on a 1600 x 800 screen gives 600 /
        // 0.5 = 1200.
        w = h / (static_cast<float>(screenH) / static_cast<float>(screenW));
        t.sizeDelta = {w, h};
    }
    const float d = (camera->position() - t.position()).Length();
    // A perspective view grows with the distance d: 60 degrees at distance 10 gives a height of
    // about 11.5.
    const float view = camera->orthographic ? 2 * camera->orthographicSize
                                            : 2 * d * std::tan(camera->fieldOfView * 0.5f * 0.017453292f);
    const float a = camera->aspect();
    // Written as !(x > 0) so that NaN, which fails every ordered comparison, is refused too.
    if (!(view > 0) || !(a > 0)) {
        LogWarning(fmt::format("CCanvasWorldSpace: \"{}\" is not fitted: the view is {} high, aspect {}",
                               gameObject().name(), view, a));
        return false;
    }
    // view * a is the view's width. With a factor of 1, a view 10 high of aspect 2 and a 1000 x
    // 800 canvas give 0.02 and 0.0125; the inside mode keeps 0.0125, the outside mode 0.02.
    float sx = m_ScaleFactor * (view * a / w);
    float sy = (view / h) * m_ScaleFactor;
    if (m_FitMode == EMode::FitInsideAndKeepCanvasRatio)
        sx = sy = std::min(sx, sy);
    else if (m_FitMode == EMode::FitOutsideAndKeepCanvasRatio)
        sx = sy = std::max(sx, sy);
    t.localScale = {sx, sy, 1};
    return true;
}
