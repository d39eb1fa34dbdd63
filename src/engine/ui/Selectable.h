#pragma once
// The base of the controls the player presses (Button, Dropdown, InputField): interactable flag, and the
// tint of its target graphic while pressed or disabled.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

class Selectable : public Component, public PointerTarget {
public:
    Selectable() = default;
    explicit Selectable(ComponentKind kind) : Component(kind) {}

    // The graphic tinted by the control's state; the object's own Graphic when null at Awake.
    Graphic* targetGraphic = nullptr;
    ColorBlock colors;

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // Active, enabled and interactable.
    bool IsInteractable() const;
    bool isPressed() const { return m_Pressed; }

    // A non-interactable control still takes the press (so that what lies under it gets nothing) but
    // ignores it.
    bool AcceptsPress() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPressCancelled() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTint();

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
};

}  // namespace engine
