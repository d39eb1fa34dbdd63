#pragma once
// A headless engine with a full-screen canvas (1080 x 1920 pixels, scale factor 1) and an event system,
// and helpers that place rectangles, images and buttons on it.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A rectangle anchored at its parent's centre, its pivot at its centre.
    static GameObject* AddRect(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
        GameObject* o = GameObject::Create(name, parent);
        o->rectTransform().anchoredPosition = position;
        o->rectTransform().sizeDelta = size;
        return o;
    }

    static Image* AddImage(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
        return AddRect(parent, name, position, size)->AddComponent<Image>();
    }

    // A button with its background image; clicks counted in `clicks`.
    Button* AddButton(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                      int* clicks = nullptr) {
        GameObject* o = AddRect(parent, name, position, size);
        o->AddComponent<Image>();
        auto* button = o->AddComponent<Button>();
        if (clicks) {
            connections.push_back(button->onClick.Connect([clicks] { ++*clicks; }));
        }
        return button;
    }

    // The screen point at the centre of an object (screen-space canvas: world = pixels).
    static Vec2 CenterOf(const GameObject* o) {
        const auto corners = o->rectTransform().GetWorldCorners();
        return Vec2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    HeadlessServices services;
    HeadlessApp app{services};
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
    std::vector<Connection> connections;
};

}  // namespace engine::testing
