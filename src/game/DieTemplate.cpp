/*
 * Creates the die object and then its image, whose tint comes from CCell so that a fresh die looks
 * the same as one set back to the default status.
 */
#include "game/DieTemplate.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/CCell.h"

engine::GameObject* MakeDie(engine::GameObject* parent) {
    engine::GameObject* die = engine::GameObject::Create("Die", parent);
    engine::RectTransform& t = die->rectTransform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    auto* image = die->AddComponent<engine::Image>();
    image->color = CCell::StatusColor(CCell::ECellStatus::Default);
    image->raycastTarget = false;
    image->preserveAspect = true;
    return die;
}
