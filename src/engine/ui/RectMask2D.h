#pragma once
// Clips its object's descendants to its rectangle, for drawing and hit tests (a scroll view's viewport).

#include "engine/GameObject.h"

namespace engine {

class RectMask2D : public Component {
public:
    RectMask2D() : Component(ComponentKind::RectMask) {}
};

}  // namespace engine
