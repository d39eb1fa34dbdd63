/*
 * Turns a screen size and pixel density into one scale factor: a constant, or a fit to the
 * reference resolution that the density can raise.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight, float dpi) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1;
    // Keeps zero and negative sizes away from the divisions and logarithms in FittedScale.
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    const float fitted = FittedScale(screenWidth, screenHeight);
    // Density acts as a lower bound: 320 dpi over a reference of 160 lifts a fit of 1.5 to 2.
    if (referencePixelsPerInch > 0 && dpi > 0)
        return std::max(fitted, dpi / referencePixelsPerInch);
    return fitted;
}

float CanvasScaler::FittedScale(float screenWidth, float screenHeight) const {
    const float rx = screenWidth / referenceResolution.x;
    const float ry = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blending in log space makes a 2x wider and 2x taller screen meet halfway at the same scale.
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // With ratios 2 and 0.5 and t 0.5, the logs 1 and -1 average to 0, giving scale 1.
            return std::pow(2.0f, Lerp(std::log2(rx), std::log2(ry), t));
        }
    }
}

}  // namespace engine
