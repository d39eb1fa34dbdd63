/*
 * Feeds hand-made SDL events to SdlPointerInput and checks what the game then reads from Input.
 * Small helpers build the events, Handle takes them in, and the fixture's Frame publishes the
 * gathered state to the engine and runs one frame. Whatever is handled between two calls of Frame
 * has to share the next one, and several tests are about how such events are spread over frames.
 * State carries over from step to step within a test, so the order of the calls matters.
 */
#include "engine/sdl/SdlPointerInput.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The position is in window points from the top left. A which of SDL_TOUCH_MOUSEID marks an event
// that SDL made from a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Here x and y are fractions of the window from 0 to 1, not points. A touch of SDL_MOUSE_TOUCHID
// marks a finger that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// What the game sees on one frame.
struct Seen {
    bool down, held, up;
    Vec2 position;
};

class PointerInputTest : public ::testing::Test {
protected:
    // A high-DPI window: 540 x 960 points, 1080 x 1920 pixels.
    void SetUp() override { translator.SetViewport(540, 960, 1080, 1920); }

    // Publishing has to come first, or the engine would run the frame without the new events. Each
    // call uses up a frame, so a test that checks several values of one frame keeps the result.
    Seen Frame() {
        translator.Publish(engine.input());
        engine.Frame(0.016f);
        return {Input::PointerWentDown(), Input::PointerHeld(), Input::PointerWentUp(),
                Input::PointerPosition()};
    }

    Engine engine;
    SdlPointerInput translator;
};

TEST_F(PointerInputTest, MousePositionsBecomeBottomLeftPixels) {
    translator.Handle(MouseButton(true, 100, 100));
    const Seen s = Frame();
    EXPECT_TRUE(s.down);
    // Twice the points on each axis, with y turned over: 100 becomes 200, and 1920 - 200 is 1720.
    EXPECT_EQ(s.position, Vec2(200, 1720));
    translator.Handle(MouseMotion(540, 960));
    EXPECT_EQ(Frame().position, Vec2(1080, 0));
}

TEST_F(PointerInputTest, PressAndReleaseBetweenTwoFramesShowAsOneFrameHeldThenOneReleased) {
    translator.Handle(MouseButton(true, 10, 20));
    translator.Handle(MouseButton(false, 10, 20));
    // The release waits for the next frame; shown together with the press, a quick tap would never
    // be seen as held.
    const Seen first = Frame();
    EXPECT_TRUE(first.down);
    EXPECT_TRUE(first.held);
    const Seen second = Frame();
    EXPECT_TRUE(second.up);
    EXPECT_FALSE(second.held);
    EXPECT_FALSE(Frame().up);
}

TEST_F(PointerInputTest, ReleaseAndPressBetweenTwoFramesAreTwoSeparateTaps) {
    translator.Handle(MouseButton(true, 10, 20));
    Frame();
    translator.Handle(MouseButton(false, 10, 20));
    translator.Handle(MouseButton(true, 30, 40));
    // Now the press is the one that waits, and it keeps its place: (30, 40) becomes (60, 1920 -
    // 80).
    EXPECT_TRUE(Frame().up);
    const Seen again = Frame();
    EXPECT_TRUE(again.down);
    EXPECT_EQ(again.position, Vec2(60, 1840));
}

TEST_F(PointerInputTest, MouseCopiesOfTouchesAreIgnoredSoATapCountsOnce) {
    translator.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // SDL's mouse copy of the same tap, at the same place: 0.5 of 540 and 0.25 of 960.
    translator.Handle(MouseButton(true, 270, 240, SDL_TOUCH_MOUSEID));
    const Seen s = Frame();
    EXPECT_TRUE(s.down);
    EXPECT_EQ(s.position, Vec2(540, 1440));
    translator.Handle(MouseButton(false, 270, 240, SDL_TOUCH_MOUSEID));
    // If this were taken, the pointer would jump to the top-left corner, (0, 1920).
    translator.Handle(MouseMotion(0, 0, SDL_TOUCH_MOUSEID));
    const Seen still = Frame();
    EXPECT_TRUE(still.held);
    EXPECT_EQ(still.position, Vec2(540, 1440));
    translator.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    EXPECT_TRUE(Frame().up);
    // A press counted from the mouse copy would turn up here as a second tap.
    EXPECT_FALSE(Frame().down);
}

TEST_F(PointerInputTest, OnlyTheFirstFingerDownIsThePointer) {
    translator.Handle(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    translator.Handle(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    translator.Handle(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
    // The first finger's place: 0.1 of 1080 is 108, and 1920 - 192 is 1728. The second finger's
    // moves leave no trace.
    EXPECT_EQ(Frame().position, Vec2(108, 1728));
    translator.Handle(Finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
    EXPECT_TRUE(Frame().held);
    translator.Handle(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    translator.Handle(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    // The move and the release share this frame, so the pointer goes up at the place it was last
    // moved to.
    const Seen s = Frame();
    EXPECT_TRUE(s.up);
    EXPECT_EQ(s.position, Vec2(540, 960));
}

TEST_F(PointerInputTest, TouchesSynthesisedFromTheMouseAreIgnored) {
    translator.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(Frame().held);
}

TEST_F(PointerInputTest, BackKeysTextAndEditingKeys) {
    struct Case {
        const char* name;
        std::vector<SDL_Event> events;
        bool back;
        int backspaces;
        bool submit;
    };
    // A repeated escape alone must not count as a new press, while each repeat of backspace
    // deletes once more.
    const std::vector<Case> cases = {
        {"escape", {Key(SDLK_ESCAPE)}, true, 0, false},
        {"android back", {Key(SDLK_AC_BACK)}, true, 0, false},
        {"held escape repeats nothing", {Key(SDLK_ESCAPE, true)}, false, 0, false},
        {"backspace repeats", {Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE, true)}, false, 2, false},
        {"enter", {Key(SDLK_RETURN)}, false, 0, true},
        {"keypad enter", {Key(SDLK_KP_ENTER)}, false, 0, true},
        {"a letter key is text, not a key", {Key(SDLK_a)}, false, 0, false},
    };
    for (const Case& c : cases) {
        for (const SDL_Event& e : c.events)
            translator.Handle(e);
        Frame();
        EXPECT_EQ(Input::BackWentDown(), c.back) << c.name;
        EXPECT_EQ(Input::BackspacesTyped(), c.backspaces) << c.name;
        EXPECT_EQ(Input::SubmitTyped(), c.submit) << c.name;
        // All cases share one translator, so this second frame also clears the keys before the
        // next case.
        Frame();
        EXPECT_FALSE(Input::BackWentDown()) << c.name << ": only one frame";
    }
}

TEST_F(PointerInputTest, LetterKeysAreTypedWhileNoFieldTakesText) {
    // No field has the focus, so text input is off and no text events come.
    SDL_StopTextInput();
    translator.Handle(Key(SDLK_q));
    translator.Handle(Key(SDLK_q, true));
    translator.Handle(Key(SDLK_z));
    translator.Handle(Key(SDLK_1));
    Frame();
    // The repeat of q and the digit add nothing, so four events leave two letters.
    EXPECT_EQ(Input::TypedText(), "qz");
    // A focused field turns text input on: the letters come as text events, not twice.
    SDL_StartTextInput();
    translator.Handle(Key(SDLK_q));
    Frame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST_F(PointerInputTest, ComposedTextReachesTheGameWhenCommitted) {
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    // The event holds a fixed-size array, so the copy is bounded by its size.
    SDL_strlcpy(editing.edit.text, "e\xCC\x81", sizeof editing.edit.text);
    translator.Handle(editing);
    // Backspace and enter belong to the input method while it composes.
    translator.Handle(Key(SDLK_BACKSPACE));
    translator.Handle(Key(SDLK_RETURN));
    Frame();
    // The unfinished text can be read from the translator, but the game gets none of it yet.
    EXPECT_EQ(translator.composition(), "e\xCC\x81");
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_EQ(Input::BackspacesTyped(), 0);
    EXPECT_FALSE(Input::SubmitTyped());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xC3\xA9", sizeof text.text.text);
    translator.Handle(text);
    Frame();
    // The committed text arrives once, in place of the composition, which is then empty.
    EXPECT_EQ(Input::TypedText(), "\xC3\xA9");
    EXPECT_EQ(translator.composition(), "");
}

}  // namespace
