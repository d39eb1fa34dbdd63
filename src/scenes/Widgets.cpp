#include "scenes/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalBlocker.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Theme.h"

namespace scenes {

Placement At(engine::Vec2 centre, engine::Vec2 size) {
    // Anchored at the parent's centre, so that a canvas taller or wider than the reference keeps the layout
    // in its middle.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, centre - kReferenceCentre, size};
}

void Place(engine::GameObject& object, const Placement& place) {
    engine::RectTransform& rt = object.rectTransform();
    rt.anchorMin = place.anchor;
    rt.anchorMax = place.anchor;
    rt.pivot = place.pivot;
    rt.anchoredPosition = place.position;
    rt.sizeDelta = place.size;
}

void Stretch(engine::GameObject& object, float inset) {
    engine::RectTransform& rt = object.rectTransform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {};
    rt.sizeDelta = {-2 * inset, -2 * inset};
}

engine::GameObject* MakeObject(std::string name, engine::GameObject* parent) {
    return engine::GameObject::Create(std::move(name), parent);
}

engine::GameObject* MakeObject(std::string name, engine::GameObject* parent, const Placement& place) {
    engine::GameObject* object = MakeObject(std::move(name), parent);
    Place(*object, place);
    return object;
}

namespace {

engine::Text* AddLabel(engine::GameObject& object, const LabelStyle& style, std::string_view text) {
    auto* label = object.AddComponent<engine::Text>();
    label->fontSize = style.fontSize;
    label->color = style.color;
    label->alignment = style.alignment;
    // Labels show; they do not take presses from the controls they sit on.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

}  // namespace

engine::Text* MakeLabel(std::string name, engine::GameObject* parent, const Placement& place,
                        const LabelStyle& style, std::string_view text) {
    return AddLabel(*MakeObject(std::move(name), parent, place), style, text);
}

engine::Text* MakeCaption(std::string name, engine::GameObject* parent, const LabelStyle& style,
                          std::string_view text) {
    engine::GameObject* object = MakeObject(std::move(name), parent);
    Stretch(*object);
    return AddLabel(*object, style, text);
}

engine::Image* MakeImage(std::string name, engine::GameObject* parent, const Placement& place,
                         engine::Color color) {
    auto* image = MakeObject(std::move(name), parent, place)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Button* MakeButton(std::string name, engine::GameObject* parent, const Placement& place,
                           engine::Color color, std::string captionName, const LabelStyle& style,
                           std::string_view caption) {
    engine::GameObject* object = MakeObject(std::move(name), parent, place);
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = kit::theme::kRadiusControl;
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    if (!captionName.empty())
        MakeCaption(std::move(captionName), object, style, caption);
    return button;
}

engine::Text* CaptionOf(engine::Button& button) {
    engine::GameObject& object = button.gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (auto* text = object.child(i)->GetComponent<engine::Text>())
            return text;
    }
    return nullptr;
}

engine::GameObject* MakeDialogPanel(std::string name, engine::GameObject* parent, engine::Color color) {
    engine::GameObject* panel = MakeObject(std::move(name), parent);
    Stretch(*panel);
    panel->AddComponent<engine::Image>()->color = color;
    panel->AddComponent<engine::ModalBlocker>();
    if (color.a < 1) {
        // A card on the dimmed board, drawn first, so that the dialog reads as one piece. It takes no
        // taps of its own: the panel's blocker still gets them.
        engine::GameObject* card = MakeObject(panel->name() + "Card", panel);
        Stretch(*card, 16);
        auto* image = card->AddComponent<engine::Image>();
        image->color = kit::theme::kBackground;
        image->cornerRadius = kit::theme::kRadiusCard;
        image->raycastTarget = false;
    }
    return panel;
}

engine::ScrollRect* MakeScrollView(std::string name, engine::GameObject* parent, const Placement& place,
                                   bool horizontal, bool vertical) {
    engine::GameObject* view = MakeObject(std::move(name), parent, place);
    // A faint background, so that a drag anywhere in the view is caught.
    view->AddComponent<engine::Image>()->color = kit::theme::kScrollTrack;
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    return scroll;
}

engine::GameObject* MakeScreenCanvas(engine::GameObject& sceneRoot) {
    engine::GameObject* events = MakeObject("EventSystem", &sceneRoot);
    events->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = MakeObject("Canvas", &sceneRoot);
    canvas->AddComponent<engine::Canvas>();
    // The layout is fixed to the 1080-unit reference frame, so the canvas only fits the screen: keeping
    // physical sizes (CanvasScaler::referencePixelsPerInch) would cut its edges on narrower phones.
    canvas->AddComponent<engine::CanvasScaler>();
    return canvas;
}

}  // namespace scenes
