/*
 * Drives a text field through the headless app and checks what the user and the listeners would
 * see. Taps move the focus, typed characters and backspaces wait for the next frame, and SetText
 * acts at once. The fixture builds one field with a label and a placeholder and logs the reported
 * texts in a list, which the tests compare with the text the field holds. A frame therefore has to
 * run between typing and checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        GameObject* o = AddRect(canvasObject, "InputField", {0, 500}, {600, 100});  // y 1410..1510
        o->AddComponent<Image>();
        field = o->AddComponent<InputField>();
        field->textComponent = GameObject::Create("Text", o)->AddComponent<Text>();
        field->placeholder = GameObject::Create("Placeholder", o)->AddComponent<Text>();
        field->placeholder->SetText("Enter a word...");
        connections.push_back(
            field->onValueChanged.Connect([this](const std::string& t) { changes.push_back(t); }));
        app.Frame();
    }
    InputField* field;
    std::vector<std::string> changes;
    // Centre of the field in screen pixels: half of 1080 x 1920 plus the offset {0, 500} gives
    // (540, 1460).
    const Vec2 kField{540, 1460};
};

TEST_F(InputFieldTest, TapFocusesAndTypingNotifiesEveryChange) {
    EXPECT_FALSE(field->isFocused());
    // Text typed without focus is dropped, not kept for later: the first entry in the change log
    // below is "ca".
    app.Type("ignored");
    app.Frame();
    EXPECT_EQ(field->text(), "") << "not focused";
    EXPECT_TRUE(field->placeholder->enabled());

    app.Tap(kField);
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::focused(), field);
    app.Type("ca");
    app.Frame();
    app.Type("t");
    app.Frame();
    // One frame handles the whole batch: "cat" loses two characters, "ow" makes "cow", and the
    // newline does not enter the text. Listeners hear the end result once, so "c" is not in the
    // log.
    app.Backspace();
    app.Backspace();
    app.Type("ow\n");
    app.Frame();
    EXPECT_EQ(field->text(), "cow");
    EXPECT_EQ(changes, (std::vector<std::string>{"ca", "cat", "cow"}));
    EXPECT_EQ(field->textComponent->text(), "cow");
    EXPECT_FALSE(field->placeholder->enabled());

    // Set by code: notified too, once per actual change.
    field->SetText("dog");
    // An equal text is not reported again, and the next call changes the text silently, so the log
    // holds three typed entries plus one "dog".
    field->SetText("dog");
    field->SetTextWithoutNotify("emu");
    EXPECT_EQ(changes.back(), "dog");
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_EQ(field->text(), "emu");
    field->SetText("");
    EXPECT_TRUE(field->placeholder->enabled());
}

// The listener calls SetText from inside a notification. This ends because the folded text folds
// to itself and an equal text is not reported. The fixture's listener was connected first, so it
// logs the typed text before the folded one.
TEST_F(InputFieldTest, ListenerMaySetTheTextAgainAndTheLimitHolds) {
    // Folding to upper case inside the notification, as the dictionary page does.
    connections.push_back(field->onValueChanged.Connect([this](const std::string& t) {
        std::string upper = t;
        // The two bytes of an accented letter lie outside 'a'..'z', whether char is signed or not,
        // so they pass through unchanged.
        for (char& c : upper)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        field->SetText(upper);
    }));
    field->characterLimit = 5;
    field->ActivateInputField();
    app.Type("\xC3\xA9t\xC3\xA9s abc");
    app.Frame();
    EXPECT_EQ(field->text(), "\xC3\xA9T\xC3\xA9S ") << "five characters, not five bytes";
    EXPECT_EQ(changes, (std::vector<std::string>{"\xC3\xA9t\xC3\xA9s ", "\xC3\xA9T\xC3\xA9S "}));
    // The limit cuts text set by code too: "abcdefgh" becomes "abcde", then the listener folds it.
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "ABCDE");
    // Typed text shows literally, never as tags.
    field->characterLimit = 0;
    field->SetText("<b>");
    EXPECT_FALSE(field->textComponent->richText);
}

TEST_F(InputFieldTest, ATextWiderThanItsLabelShowsItsEnd) {
    Text& label = *field->textComponent;
    label.alignment = TextAnchor::MiddleLeft;
    label.fontSize = 48;
    label.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    RectTransform& rt = label.rectTransform();
    // Stretched anchors with a zero sizeDelta make the label as wide as the field, 600.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    // 600 wide, 0.5 x 48 per character in the fixed metrics: 25 characters fit.
    field->SetText(std::string(25, 'a'));
    EXPECT_EQ(field->textComponent->alignment, TextAnchor::MiddleLeft);
    // 25 characters take 25 x 24 = 600 and just fit; 26 take 624, so the label turns to right
    // alignment to keep the end in view. A short text brings back the alignment set above.
    field->SetText(std::string(26, 'a'));
    EXPECT_EQ(field->textComponent->alignment, TextAnchor::MiddleRight);
    field->SetText("short again");
    EXPECT_EQ(field->textComponent->alignment, TextAnchor::MiddleLeft);
}

TEST_F(InputFieldTest, FocusMovesOnlyToFieldsAndLeavesOnEmptySpace) {
    int clicks = 0;
    AddButton(canvasObject, "Suggestion", {0, 0}, {200, 100}, &clicks);
    GameObject* o2 = AddRect(canvasObject, "Other", {0, -500}, {600, 100});  // y 410..510
    o2->AddComponent<Image>();
    auto* other = o2->AddComponent<InputField>();
    std::vector<std::string> ended;
    connections.push_back(field->onEndEdit.Connect([&](const std::string& t) { ended.push_back(t); }));

    app.Tap(kField);
    app.Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(field->isFocused()) << "tapping a button keeps the keyboard";
    app.Tap({540, 460});
    EXPECT_TRUE(other->isFocused());
    EXPECT_FALSE(field->isFocused());
    // Only the move to the other field has ended an edit so far; the tap on the button did not.
    EXPECT_EQ(ended.size(), 1u);
    app.Tap(kField);
    app.Tap({100, 100});
    EXPECT_EQ(InputField::focused(), nullptr) << "a tap on empty space";

    app.Tap(kField);
    // Hiding the field drops the focus at once, with no frame in between.
    field->gameObject().SetActive(false);
    EXPECT_EQ(InputField::focused(), nullptr) << "hidden";
    field->gameObject().SetActive(true);
    field->ActivateInputField();
    field->gameObject().Destroy();
    app.Frame();
    EXPECT_EQ(InputField::focused(), nullptr) << "destroyed";
}

}  // namespace
