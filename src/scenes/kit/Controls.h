#pragma once
// One maker per control, with the theme's look. Every maker makes a named object under `parent` with a
// default size (kButtonWidth or the width it needs, by the theme's control height); in a column
// (MakeColumn, a page's content) the column places it and stretches it across, elsewhere Place() it.
// Captions and labels are named, so that components and scripts find them ("ButtonPlay/UITextPlay").

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"
#include "scenes/kit/Icons.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace scenes::kit {

// The type scale, largest first.
enum class TextRole { Display, Figure, Title, Button, Body, Caption, Small, Tiny };
// What a label is drawn on: chooses its colour.
enum class OnSurface { Background, Surface, Paper, Primary, Secondary, Accent };

struct LabelOptions {
    TextRole role = TextRole::Body;
    OnSurface on = OnSurface::Background;
    // The muted colour (captions, secondary lines) instead of the full text colour.
    bool muted = false;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft;
    // A paragraph: wraps, and its height follows its text.
    bool paragraph = false;
};

float FontSize(TextRole role);
engine::Color TextColor(OnSurface on, bool muted = false);

// A label one line high (or a paragraph), with the colour and size of its role.
engine::Text* MakeText(std::string name, engine::GameObject* parent, std::string_view text,
                       const LabelOptions& options = {});
// The same with the text of a string id in the interface language.
engine::Text* MakeLocalizedText(std::string name, engine::GameObject* parent, std::string_view stringId,
                                const LabelOptions& options = {});

// Buttons with a caption named `captionName` (CaptionOf finds it): the primary action (green), a
// secondary one (grey-brown) and the accent (orange, a warning or a standout action).
engine::Button* MakePrimaryButton(std::string name, engine::GameObject* parent, std::string captionName,
                                  std::string_view caption = {});
engine::Button* MakeSecondaryButton(std::string name, engine::GameObject* parent, std::string captionName,
                                    std::string_view caption = {});
engine::Button* MakeAccentButton(std::string name, engine::GameObject* parent, std::string captionName,
                                 std::string_view caption = {});

// A round button showing an icon (the child "Icon", which IconOf finds) in the text colour of `on`, over a
// disc of that surface; OnSurface::Background leaves the disc clear.
engine::Button* MakeIconButton(std::string name, engine::GameObject* parent, Icon icon,
                               OnSurface on = OnSurface::Surface);
engine::Image* IconOf(engine::Button& button);

// A dropdown on paper: the chosen option in its caption "Label", an arrow on the right; the open list has
// finger-sized rows in the body size.
engine::Dropdown* MakeDropdown(std::string name, engine::GameObject* parent,
                               const std::vector<std::string>& options = {});

// A single-line field on paper: the typed text in "Text", the placeholder in "Placeholder" while it is
// empty, a caret while it has the focus; `characterLimit` 0 for none. A text too long for it shows its end,
// clipped at the field's edges.
engine::InputField* MakeInputField(std::string name, engine::GameObject* parent, std::string_view placeholder,
                                   int characterLimit = 0);

// An on/off switch: a pill track, green while on, with a white knob at the end of the state.
engine::Toggle* MakeToggle(std::string name, engine::GameObject* parent, bool on = false);

// A row of the height of a control: a label on the left ("name/labelName") and, on the right, the slot
// returned ("name/Control") where the caller makes the row's control (a toggle, a dropdown) and Stretch()es
// or places it.
struct LabelledRow {
    engine::GameObject* row = nullptr;
    engine::Text* label = nullptr;
    engine::GameObject* slot = nullptr;
};
LabelledRow MakeLabelledRow(std::string name, engine::GameObject* parent, std::string labelName,
                            std::string_view text, float slotWidth = 420);

}  // namespace scenes::kit
