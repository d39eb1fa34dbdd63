#pragma once
// A sprite drawn over the rectangle, tinted by the colour; without a sprite, a plain rectangle of the
// colour.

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
};

}  // namespace engine
