#include "scenes/Notice.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes {

namespace {
// Over any canvas a scene makes.
constexpr int kNoticeSortingOrder = 1000;
}  // namespace

void ShowNotice(engine::Engine& engine, std::string_view text) {
    engine::GameObject* root = engine::GameObject::Create("Notice", &engine.persistentRoot());
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kNoticeSortingOrder;
    root->AddComponent<engine::CanvasScaler>();

    // A band across the top of the screen, its text wrapped inside it.
    engine::GameObject* band = engine::GameObject::Create("NoticeBand", root);
    engine::RectTransform& rt = band->rectTransform();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {};
    rt.sizeDelta = {0, 330};
    auto* background = band->AddComponent<engine::Image>();
    background->color = engine::Color::FromRGBA8(120, 30, 30, 235);
    background->raycastTarget = false;

    engine::GameObject* labelObject = engine::GameObject::Create("UITextNotice", band);
    engine::RectTransform& lt = labelObject->rectTransform();
    lt.anchorMin = {0, 0};
    lt.anchorMax = {1, 1};
    lt.sizeDelta = {-60, -40};
    auto* label = labelObject->AddComponent<engine::Text>();
    label->fontSize = 40;
    label->color = engine::Color::White();
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    // Shown as written: it holds paths and commands, not markup.
    label->richText = false;
    label->SetText(text);
}

}  // namespace scenes
