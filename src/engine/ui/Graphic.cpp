/*
 * Finds a graphic's canvas and enclosing masks by walking up from its own object through the
 * parents, and combines those masks into a point test and a screen rectangle. Nothing is cached,
 * so a moved object or a disabled mask counts at the next call.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            if (c->enabled())
                return c;
        }
    }
    return nullptr;
}

// Multiplied per channel, alpha included: an alpha of 0.5 under a tint alpha of 0.5 draws at 0.25.
Color Graphic::drawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
}

namespace {
template <class F>
void ForEachMask(const GameObject& object, F&& f) {
    // Starts at the object itself, so a mask on the graphic's own object clips it too.
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (RectMask2D* mask : o->GetComponents<RectMask2D>()) {
            if (mask->enabled())
                f(*mask);
        }
    }
}
}  // namespace

bool Graphic::PassesClipping(Vec2 screenPoint) const {
    bool inside = true;
    ForEachMask(gameObject(), [&](const RectMask2D& mask) {
        if (inside && !mask.rectTransform().ContainsScreenPoint(screenPoint))
            inside = false;
    });
    return inside;
}

std::optional<Rect> Graphic::ScreenClipRect() const {
    std::optional<Rect> clip;
    ForEachMask(gameObject(), [&](const RectMask2D& mask) {
        const RectTransform& t = mask.rectTransform();
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool first = true;
        for (const Vec3& corner : t.GetWorldCorners()) {
            const Vec2 s = t.WorldToScreenPoint(corner);
            x0 = first ? s.x : std::min(x0, s.x);
            y0 = first ? s.y : std::min(y0, s.y);
            x1 = first ? s.x : std::max(x1, s.x);
            y1 = first ? s.y : std::max(y1, s.y);
            first = false;
        }
        if (clip) {
            x0 = std::max(x0, clip->xMin());
            y0 = std::max(y0, clip->yMin());
            x1 = std::min(x1, clip->xMax());
            y1 = std::min(y1, clip->yMax());
        }
        // Masks that do not overlap give a size of zero, not a negative one: spans 0 to 100 and
        // 150 to 200 leave x0 = 150, x1 = 100 and a width of 0. Such an empty rectangle hides
        // everything, whereas no value means no mask.
        clip = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    });
    return clip;
}

bool Graphic::Raycast(Vec2 screenPoint) const {
    return rectTransform().ContainsScreenPoint(screenPoint) && PassesClipping(screenPoint);
}

}  // namespace engine
