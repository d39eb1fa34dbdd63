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
//
// Physical size: with `referencePixelsPerInch` above 0, the scale factor is never below the screen's
// density over that reference, so that a size in layout units is at least as large in the hand as on the
// reference phone (1080 x 1920 at 420 dpi), even on a screen with fewer pixels per inch of width. Text and
// touch targets thus keep their physical size; the canvas then is narrower than the reference frame, so
// only a layout that stretches to its canvas may turn it on.
//
// The screen size given is the safe area's (the canvas keeps out of notches and rounded corners).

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
    // The reference phone's density; 0 leaves the density out.
    float referencePixelsPerInch = 0;

    static constexpr float kReferencePixelsPerInch = 420;

    // The scale factor for a screen of this size in pixels, at `dpi` (0 when unknown).
    float ScaleFactorFor(float screenWidth, float screenHeight, float dpi = 0) const;

private:
    float FittedScale(float screenWidth, float screenHeight) const;
};

}  // namespace engine
