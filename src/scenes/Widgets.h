#pragma once
// Small helpers the scene builders and the kit share: placing rectangles, and making labels, images,
// buttons, dialog panels and scroll views with the theme's look (scenes/kit/Theme.h). Layout values are in
// reference units (1080 x 1920, portrait, origin bottom-left, y up). Pages are made with the kit's makers
// (scenes/kit/), which build on these.

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace scenes {

// Where a rectangle sits in its parent: one anchor point (both anchors equal), the pivot, the pivot's
// offset from the anchor, and the size.
struct Placement {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position;
    engine::Vec2 size{100, 100};
};

inline constexpr engine::Vec2 kReferenceCentre{540, 960};

// A rectangle centred at `centre` (reference coordinates) of a parent that spans the reference frame.
Placement At(engine::Vec2 centre, engine::Vec2 size);

engine::GameObject* MakeObject(std::string name, engine::GameObject* parent);
engine::GameObject* MakeObject(std::string name, engine::GameObject* parent, const Placement& place);
void Place(engine::GameObject& object, const Placement& place);
// Stretches the rectangle over its parent's, `inset` in from every edge.
void Stretch(engine::GameObject& object, float inset = 0);

struct LabelStyle {
    float fontSize = 48;
    engine::Color color = engine::Color::White();
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};

engine::Text* MakeLabel(std::string name, engine::GameObject* parent, const Placement& place,
                        const LabelStyle& style, std::string_view text = {});
// A label that fills its parent (a button's caption).
engine::Text* MakeCaption(std::string name, engine::GameObject* parent, const LabelStyle& style,
                          std::string_view text = {});
engine::Image* MakeImage(std::string name, engine::GameObject* parent, const Placement& place,
                         engine::Color color);
// A button with a coloured background (rounded by the theme's control radius) and, when `captionName` is
// given, a caption filling it.
engine::Button* MakeButton(std::string name, engine::GameObject* parent, const Placement& place,
                           engine::Color color, std::string captionName = {}, const LabelStyle& style = {},
                           std::string_view caption = {});
// The caption a MakeButton made, or null.
engine::Text* CaptionOf(engine::Button& button);

// A full-screen dialog panel: a background image that takes every press (so nothing under it can be
// reached while it is shown), with the dialog's contents as its children. A see-through panel dims the
// screen and carries a rounded card of the background's colour; an opaque one is a full-screen sheet.
engine::GameObject* MakeDialogPanel(std::string name, engine::GameObject* parent, engine::Color color);

// A scroll view over `place` that clips its content; the content is made by the caller as a child.
engine::ScrollRect* MakeScrollView(std::string name, engine::GameObject* parent, const Placement& place,
                                   bool horizontal, bool vertical);

// Calls `handler` of `owner` on every click; the connection lives as long as `owner`.
template <class TOwner>
void Bind(engine::Button* button, TOwner* owner, void (TOwner::*handler)()) {
    if (!button || !owner)
        return;
    button->onClick.AddListener(*owner, [owner, handler] { (owner->*handler)(); });
}

// The canvas every screen is drawn on (scaled from the reference resolution) and the scene's event system.
engine::GameObject* MakeScreenCanvas(engine::GameObject& sceneRoot);

}  // namespace scenes
