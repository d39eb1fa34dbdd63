/*
 * Packs a look into a factory that builds a word button on demand: a coloured background that
 * takes the taps, with a text label stretched over it. The size is also stored beside the factory,
 * and the scale keeps its default of 1.
 */
#include "presentation/WordButtonTemplate.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

WordButtonTemplate MakeWordButtonTemplate(const WordButtonLook& look) {
    WordButtonTemplate t;
    t.m_Size = look.size;
    // The look is captured by copy, since the factory outlives the reference passed in.
    t.Instantiate = [look](engine::GameObject* parent) {
        engine::GameObject* button = engine::GameObject::Create("WordButton", parent);
        engine::RectTransform& bt = button->rectTransform();
        bt.anchorMin = bt.anchorMax = bt.pivot = {0, 1};
        bt.sizeDelta = look.size;
        bt.contentInsideRect = true;
        auto* background = button->AddComponent<engine::Image>();
        background->color = look.background;
        background->cornerRadius = look.cornerRadius;
        button->AddComponent<engine::Button>()->targetGraphic = background;

        // The label fills the button but for its left offset, so a wider button keeps the text in place.
        engine::GameObject* label = engine::GameObject::Create("Text", button);
        engine::RectTransform& lt = label->rectTransform();
        lt.anchorMin = {0, 0};
        lt.anchorMax = {1, 1};
        lt.pivot = {0, 1};
        // With stretched anchors this is added to the parent's size: a 60 wide button and an
        // offset of 4 give a label 56 wide.
        lt.sizeDelta = {-look.labelOffsetX, 0};
        lt.anchoredPosition = {look.labelOffsetX, 0};
        auto* text = label->AddComponent<engine::Text>();
        text->fontSize = look.fontSize;
        text->alignment = engine::TextAnchor::MiddleLeft;
        text->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
        // The label covers the background, which is the graphic meant to receive the tap.
        text->raycastTarget = false;
        text->color = engine::Color::White();
        // Words are shown literally, without markup being interpreted.
        text->richText = false;
        return button;
    };
    return t;
}
