#pragma once
// Derives a screen-space canvas's scale factor from the screen size, so the same layout fits any window.
//
// The layout is made for a reference resolution (1080 x 1920, portrait). With ScaleWithScreenSize:
//  - Expand (the default): the scale is the smaller of width / 1080 and height / 1920, so the whole
//    reference frame stays visible and the canvas grows in the other direction (a taller phone gets a
//    taller canvas, a wide desktop window a wider one). Layouts anchor to the edges to use the extra room.
//  - Shrink: the larger ratio; the canvas never exceeds the reference in either direction.
//  - MatchWidthOrHeight: a logarithmic blend, 0 = match the width, 1 = match the height.
// ConstantPixelSize uses `constantScaleFactor` whatever the screen.

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static constexpr Vec2 kReferenceResolution{1080, 1920};

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution = kReferenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;
    float constantScaleFactor = 1;

    // The scale factor for a screen of this size in pixels.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
