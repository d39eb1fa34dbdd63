/*
 * Builds a screen's controls (labels, buttons, dropdowns, input fields, switches, labelled rows)
 * from engine objects, with sizes and colours from the theme. A maker creates its object under the
 * given parent, gives it a default size, adds the component and its child parts, and returns
 * pointers to what it made. FontSize and TextColor turn a role and a surface into the look of a
 * label, and the captioned buttons share one helper. No state is kept between calls; parts are
 * found again by the names of the child objects.
 */
#include "scenes/kit/Controls.h"

#include "core/LocalizedLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

namespace {

using engine::Color;
using engine::Vec2;

// Text inside a control keeps this far from its edges.
constexpr float kInset = theme::kSpaceM;

void SetSize(engine::GameObject& object, Vec2 size) {
    object.rectTransform().sizeDelta = size;
}

engine::Image* AddPlainImage(engine::GameObject& object, Color color, float radius) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

// A label filling its parent but for `left` and `right` insets.
engine::Text* MakeInsetLabel(std::string name, engine::GameObject* parent, float left, float right,
                             const LabelStyle& style) {
    // MakeCaption has to return a label anchored to all its parent's sides with a central pivot,
    // since the lines below only adjust that.
    engine::Text* label = MakeCaption(std::move(name), parent, style);
    engine::RectTransform& rt = label->rectTransform();
    // On stretched anchors a negative sizeDelta shrinks the label, and shifting its centre by half
    // the difference divides the cut between the sides. With left 20 and right 60 in a parent 200
    // wide, the label is 120 wide and its centre moves by -20, so it spans 20 to 140.
    rt.sizeDelta = {-(left + right), 0};
    rt.anchoredPosition = {(left - right) / 2, 0};
    return label;
}

// The three captioned makers meet here and differ only in the fill colour and in the surface that
// TextColor matches to it, so those two arguments have to change together to keep the caption
// readable.
engine::Button* MakeCaptionedButton(std::string name, engine::GameObject* parent, Color color, OnSurface on,
                                    std::string captionName, std::string_view caption) {
    const LabelStyle style{theme::kTextButton, TextColor(on), engine::TextAnchor::MiddleCenter};
    engine::Button* button =
        MakeButton(std::move(name), parent, Placement{}, color, std::move(captionName), style, caption);
    SetSize(button->gameObject(), {theme::kButtonWidth, theme::kButtonHeight});
    return button;
}

}  // namespace

// There is no default case, so a compiler that checks enum switches can point out a role added to
// TextRole without a size here.
float FontSize(TextRole role) {
    switch (role) {
        case TextRole::Display:
            return theme::kTextDisplay;
        case TextRole::Figure:
            return theme::kTextFigure;
        case TextRole::Title:
            return theme::kTextTitle;
        case TextRole::Button:
            return theme::kTextButton;
        case TextRole::Body:
            return theme::kTextBody;
        case TextRole::Caption:
            return theme::kTextCaption;
        case TextRole::Small:
            return theme::kTextSmall;
        case TextRole::Tiny:
            return theme::kTextTiny;
    }
    return theme::kTextBody;
}

// `muted` counts only on the three neutral surfaces. On Primary, Secondary and Accent it is
// ignored, so a muted label there has the same colour as a plain one.
Color TextColor(OnSurface on, bool muted) {
    switch (on) {
        case OnSurface::Background:
            return muted ? theme::kMutedText : theme::kOnBackground;
        case OnSurface::Surface:
            return muted ? theme::kMutedText : theme::kOnSurface;
        case OnSurface::Paper:
            return muted ? theme::kMutedOnPaper : theme::kOnPaper;
        case OnSurface::Primary:
            return theme::kOnPrimary;
        case OnSurface::Secondary:
            return theme::kOnSecondary;
        case OnSurface::Accent:
            return theme::kOnAccent;
    }
    return theme::kOnBackground;
}

engine::Text* MakeText(std::string name, engine::GameObject* parent, std::string_view text,
                       const LabelOptions& options) {
    const float size = FontSize(options.role);
    const LabelStyle style{size, TextColor(options.on, options.muted), options.alignment};
    engine::Text* label = MakeLabel(std::move(name), parent, Placement{}, style, text);
    SetSize(label->gameObject(), {theme::kButtonWidth, size * theme::kLabelLineFactor});
    // Wrapped text can need more than the one line of height set above. Overflow keeps it from
    // being cut, and the fitter then replaces that height by the one the text asks for.
    if (options.paragraph) {
        label->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
        label->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    return label;
}

engine::Text* MakeLocalizedText(std::string name, engine::GameObject* parent, std::string_view stringId,
                                const LabelOptions& options) {
    // The id is looked up here and only the resulting text is passed on, so the label has to be
    // given new text if the language changes later.
    return MakeText(std::move(name), parent, LocalizedText(stringId), options);
}

engine::Button* MakePrimaryButton(std::string name, engine::GameObject* parent, std::string captionName,
                                  std::string_view caption) {
    return MakeCaptionedButton(std::move(name), parent, theme::kPrimary, OnSurface::Primary,
                               std::move(captionName), caption);
}

engine::Button* MakeSecondaryButton(std::string name, engine::GameObject* parent, std::string captionName,
                                    std::string_view caption) {
    return MakeCaptionedButton(std::move(name), parent, theme::kSecondary, OnSurface::Secondary,
                               std::move(captionName), caption);
}

engine::Button* MakeAccentButton(std::string name, engine::GameObject* parent, std::string captionName,
                                 std::string_view caption) {
    return MakeCaptionedButton(std::move(name), parent, theme::kAccent, OnSurface::Accent,
                               std::move(captionName), caption);
}

engine::Button* MakeIconButton(std::string name, engine::GameObject* parent, Icon icon, OnSurface on) {
    // Background keeps this clear colour; the other surfaces overwrite it with their own.
    Color disc = Color::Clear();
    switch (on) {
        case OnSurface::Background:
            break;
        case OnSurface::Surface:
            disc = theme::kSurface;
            break;
        case OnSurface::Paper:
            disc = theme::kPaper;
            break;
        case OnSurface::Primary:
            disc = theme::kPrimary;
            break;
        case OnSurface::Secondary:
            disc = theme::kSecondary;
            break;
        case OnSurface::Accent:
            disc = theme::kAccent;
            break;
    }
    // A clear disc still takes the press: the whole square is the button.
    engine::Button* button = MakeButton(std::move(name), parent, Placement{}, disc);
    SetSize(button->gameObject(), {theme::kIconButtonSize, theme::kIconButtonSize});
    engine::Image* background = button->GetComponent<engine::Image>();
    background->cornerRadius = theme::kRadiusFull;
    // IconOf looks the picture up by this very name, so the two have to change together.
    engine::GameObject* picture = MakeObject("Icon", &button->gameObject());
    // Half of what the icon leaves unused goes to each side. For a button of 100 and a fraction of
    // 0.6 the inset is 20, which leaves a picture of 60.
    Stretch(*picture, theme::kIconButtonSize * (1 - theme::kIconFraction) / 2);
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = LoadIcon(icon);
    image->preserveAspect = true;
    image->color = TextColor(on);
    image->raycastTarget = false;
    return button;
}

engine::Image* IconOf(engine::Button& button) {
    engine::GameObject* picture = button.gameObject().Find("Icon");
    return picture ? picture->GetComponent<engine::Image>() : nullptr;
}

engine::Dropdown* MakeDropdown(std::string name, engine::GameObject* parent,
                               const std::vector<std::string>& options) {
    engine::GameObject* object = MakeObject(std::move(name), parent);
    SetSize(*object, {theme::kButtonWidth, theme::kControlHeight});
    engine::Image* background = AddPlainImage(*object, theme::kPaper, theme::kRadiusControl);
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->targetGraphic = background;
    const float arrowSize = theme::kControlHeight * theme::kIconFraction;
    const LabelStyle style{theme::kTextBody, theme::kOnPaper, engine::TextAnchor::MiddleLeft};
    // The caption gives up the arrow's room on the right. With an inset of 24 and an arrow of 40,
    // the text stops 64 from the edge while the arrow covers 12 to 52, so 12 stays free between
    // them.
    dropdown->captionText = MakeInsetLabel("Label", object, kInset, kInset + arrowSize, style);

    engine::GameObject* arrow = MakeObject("Arrow", object);
    engine::RectTransform& rt = arrow->rectTransform();
    rt.anchorMin = rt.anchorMax = {1, 0.5f};
    rt.pivot = {1, 0.5f};
    rt.anchoredPosition = {-kInset / 2, 0};
    rt.sizeDelta = {arrowSize, arrowSize};
    auto* arrowImage = arrow->AddComponent<engine::Image>();
    arrowImage->sprite = LoadIcon(Icon::Expand);
    arrowImage->preserveAspect = true;
    arrowImage->color = theme::kOnPaper;
    arrowImage->raycastTarget = false;

    dropdown->itemHeight = theme::kControlHeight;
    dropdown->itemFontSize = theme::kTextBody;
    dropdown->listColor = theme::kPaper;
    dropdown->itemTextColor = theme::kOnPaper;
    dropdown->selectedItemColor = theme::kSelectedRow;
    dropdown->listCornerRadius = theme::kRadiusControl;
    dropdown->itemLabelInset = kInset;
    dropdown->AddOptions(options);
    return dropdown;
}

engine::InputField* MakeInputField(std::string name, engine::GameObject* parent, std::string_view placeholder,
                                   int characterLimit) {
    engine::GameObject* object = MakeObject(std::move(name), parent);
    SetSize(*object, {theme::kButtonWidth, theme::kControlHeight});
    engine::Image* background = AddPlainImage(*object, theme::kPaper, theme::kRadiusControl);
    auto* field = object->AddComponent<engine::InputField>();
    field->targetGraphic = background;
    field->characterLimit = characterLimit;
    field->caretWidth = 4;
    field->caretColor = theme::kOnPaper;
    field->compositionColor = theme::kMutedOnPaper;
    LabelStyle hint{theme::kTextBody, theme::kMutedOnPaper, engine::TextAnchor::MiddleLeft};
    field->placeholder = MakeInsetLabel("Placeholder", object, kInset, kInset, hint);
    field->placeholder->SetText(placeholder);
    LabelStyle typed{theme::kTextBody, theme::kOnPaper, engine::TextAnchor::MiddleLeft};
    field->textComponent = MakeInsetLabel("Text", object, kInset, kInset, typed);
    // Keeps the typed text on one line instead of wrapping it; what runs past the field is then
    // cut by the mask added below.
    field->textComponent->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    // A long text is shown by its end; its start is cut at the field's edge.
    object->AddComponent<engine::RectMask2D>();
    return field;
}

FieldWithButton MakeFieldWithButton(std::string name, engine::GameObject* parent, std::string fieldName,
                                    std::string buttonName, std::string captionName, int characterLimit,
                                    float buttonWidth) {
    FieldWithButton made;
    made.row = MakeObject(std::move(name), parent);
    SetSize(*made.row, {theme::kButtonWidth, theme::kControlHeight});
    made.field = MakeInputField(std::move(fieldName), made.row, "", characterLimit);
    // MakeInputField gives a fixed size, so the anchors and offsets are rewritten to fill the row
    // up to the button. With a button of 200 and a space of 10, the field ends 210 before the
    // row's right edge.
    engine::RectTransform& field = made.field->rectTransform();
    field.anchorMin = {0, 0};
    field.anchorMax = {1, 1};
    field.pivot = {0.5f, 0.5f};
    field.SetOffsetMin({0, 0});
    field.SetOffsetMax({-(buttonWidth + theme::kSpaceS), 0});
    // No caption text is passed, so the caller fills it in through `captionName`. The standard
    // button size is replaced below by `buttonWidth` and the row's full height.
    made.button = MakePrimaryButton(std::move(buttonName), made.row, std::move(captionName));
    engine::RectTransform& button = made.button->rectTransform();
    button.anchorMin = {1, 0};
    button.anchorMax = {1, 1};
    button.pivot = {1, 0.5f};
    button.anchoredPosition = {};
    button.sizeDelta = {buttonWidth, 0};
    return made;
}

engine::Toggle* MakeToggle(std::string name, engine::GameObject* parent, bool on) {
    // The switch is drawn smaller than the finger-sized area that takes the taps.
    engine::GameObject* object = MakeObject(std::move(name), parent);
    SetSize(*object, {theme::kToggleWidth, theme::kTouchTarget});
    // This clear image spans the whole touch area and is there to take the taps; the track, fill
    // and knob switch raycastTarget off so that they do not get in its way.
    AddPlainImage(*object, Color::Clear(), 0);
    engine::GameObject* trackObject = MakeObject("Track", object);
    SetSize(*trackObject, {theme::kToggleWidth, theme::kToggleHeight});
    engine::Image* track = AddPlainImage(*trackObject, theme::kSecondary, theme::kRadiusFull);
    track->raycastTarget = false;
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->targetGraphic = track;

    engine::GameObject* fill = MakeObject("Fill", trackObject);
    Stretch(*fill);
    engine::Image* fillImage = AddPlainImage(*fill, theme::kPrimary, theme::kRadiusFull);
    fillImage->raycastTarget = false;
    toggle->graphic = fillImage;

    constexpr float kGap = 8;
    engine::GameObject* knob = MakeObject("Knob", trackObject);
    engine::RectTransform& rt = knob->rectTransform();
    rt.anchorMin.y = rt.anchorMax.y = 0.5f;
    rt.pivot.y = 0.5f;
    rt.anchoredPosition = {kGap, 0};
    // The gap is kept above and below the knob: a track 56 high gets a knob of 56 - 2 * 8 = 40.
    rt.sizeDelta = {theme::kToggleHeight - 2 * kGap, theme::kToggleHeight - 2 * kGap};
    AddPlainImage(*knob, Color::White(), theme::kRadiusFull)->raycastTarget = false;
    toggle->handle = &rt;
    // Comes last, once the toggle has its fill and its knob, so that the starting state can be
    // shown on both. Nothing is notified, as this is setup and not a change by the player.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

LabelledRow MakeLabelledRow(std::string name, engine::GameObject* parent, std::string labelName,
                            std::string_view text, float slotWidth) {
    LabelledRow row;
    row.row = MakeObject(std::move(name), parent);
    SetSize(*row.row, {theme::kButtonWidth, theme::kControlHeight});
    const LabelStyle style{theme::kTextBody, theme::kOnBackground, engine::TextAnchor::MiddleLeft};
    // The label starts at the row's left edge and keeps clear of the slot. With the default slot
    // of 420 and a spacing of 20, it ends 440 before the right edge.
    row.label = MakeInsetLabel(std::move(labelName), row.row, 0, slotWidth + theme::kSpaceM, style);
    row.label->SetText(text);
    row.slot = MakeObject("Control", row.row);
    engine::RectTransform& rt = row.slot->rectTransform();
    rt.anchorMin = {1, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {1, 0.5f};
    rt.anchoredPosition = {};
    rt.sizeDelta = {slotWidth, 0};
    return row;
}

}  // namespace scenes::kit
