#pragma once
// Something drawn in a canvas's rectangle (an image or a label). A graphic with raycastTarget set is what
// the pointer hits: the event system sends the press to the nearest control at or above the topmost hit.

#include <optional>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    explicit Graphic(ComponentKind kind) : Component(kind) {}

    Color color = Color::White();
    bool raycastTarget = true;
    // The tint of the control that uses this graphic (pressed, disabled); drawn colour = color * stateTint.
    Color stateTint = Color::White();

    // The nearest canvas above (the one this graphic is drawn with), or null.
    Canvas* canvas() const;
    Color drawColor() const;
    // Whether a screen point hits this graphic: inside its rectangle and not clipped away (the test the
    // event system makes, one object at a time).
    bool Raycast(Vec2 screenPoint) const;
    // The screen rectangle that clips this graphic (the intersection of the enclosing masks' screen
    // bounds), or nothing when it is not clipped.
    std::optional<Rect> ScreenClipRect() const;
    // Whether enclosing masks let the screen point through.
    bool PassesClipping(Vec2 screenPoint) const;
};

}  // namespace engine
