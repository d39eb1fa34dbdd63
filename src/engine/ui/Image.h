#pragma once
// A sprite drawn over the rectangle, tinted by the colour; without a sprite, a plain rectangle of the
// colour, with its corners rounded by cornerRadius.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    Image() : Graphic(ComponentKind::Image) {}
    std::shared_ptr<Sprite> sprite;
    // Draws the sprite at its own proportions, centred and as large as fits.
    bool preserveAspect = false;
    // Radius of the rounded corners of a plain (sprite-less) rectangle, in the rectangle's own units; 0 for
    // square corners. A radius above half the shorter side is drawn as that half (a pill, a disc).
    float cornerRadius = 0;
};

}  // namespace engine
