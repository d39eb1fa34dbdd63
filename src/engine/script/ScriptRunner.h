#pragma once
// Plays a scene from a small text script, one command a line ('#' starts a comment):
//
//   scene NAME            load the scene now
//   frames N              run N frames
//   wait MS               run frames until MS milliseconds of game time have passed
//   tap PATH              press and release at the centre of the object (a frame each)
//   down X Y | move X Y | up   raw pointer in screen pixels (origin bottom-left), then one frame
//   trace WORD            trace the word on the play grid, a frame per die, then lift
//   back                  press the back key, then one frame
//   type TEXT             type the text (rest of the line, or a quoted string), then one frame
//   backspace [N]         press backspace N times (1 when left out), then one frame
//   key NAME              press a key, then one frame: return (enter: the focused field submits), escape
//                         (the back key, as on the desktop), tab (types a tab, which a one-line field drops)
//   resize W H            the screen becomes W x H pixels (the SDL backend resizes its window), then one
//                         frame: canvas scalers, layouts and hit tests follow the new size
//   expect PATH text "…"  the object's label text (\n, \" and \\ escapes)
//   expect PATH active 0|1
//   expect-store KEY VALUE
//   expect-no-store KEY   the key is not in the settings store (nothing wrote it)
//   expect-url "…"        the last address handed to the browser service ("" when none was)
//   expect-clipboard "…"  the clipboard's text (\n, \" and \\ escapes; "" when it is empty)
//   expect-background N   the app was sent to the background N times so far
//   dump FILE             the scene tree as JSON
//   screenshot FILE       a PNG of the window (SDL backend)
//   background | foreground   the system puts the app in the background (another app opens) or brings
//                         it back; no frame runs
//
// Set-up commands, which may come before the first scene (at the top of a script they run before the
// start scene loads, so that the scene wakes up on what they set):
//
//   store KEY N           write the integer N under KEY in the settings store
//   store-text KEY "…"    write the text under KEY in the settings store
//   stub-scene NAME       register (or replace) the scene NAME with one holding a single object,
//                         "NAMEStub", so that a script can check that navigation reached a scene
//                         whatever that scene looks like (or before it is built)
//
// An object is named by its name alone when that name is unique among the active objects, or by a
// slash-separated path of names ending at it ("DlgResult/UITextBtnReplay").

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/platform/ScriptTarget.h"

namespace engine {

struct ScriptHooks {
    // Screen points through the centres of a path of dice spelling the word on the play grid, or nothing.
    std::function<std::optional<std::vector<Vec2>>(std::string_view word)> tracePath;
};

class ScriptRunner {
public:
    ScriptRunner(ScriptTarget& target, ScriptHooks hooks, std::ostream& out);

    // The scene to load before the first command that plays, unless that command is `scene` itself:
    // what the app opens on. Set-up commands before it run first.
    void SetStartScene(std::string name) { m_StartScene = std::move(name); }

    // Runs the script; 0 when it runs through, 1 when a command fails (the reason is printed).
    int Run(std::istream& script, const std::string& scriptName);
    // Runs one command line; false (with the reason printed) when it fails.
    bool RunLine(const std::string& line);

    // The object a script path names, or null (with the reason in `error`).
    GameObject* Resolve(std::string_view path, std::string& error);

private:
    using Words = std::vector<std::string>;
    struct Command;
    static const std::vector<Command>& Commands();

    bool Fail(const std::string& expected, const std::string& actual);
    bool Fail(const std::string& reason);
    void SetPointer(bool held, Vec2 position);

    bool Scene(const Words& w);
    bool Frames(const Words& w);
    bool Wait(const Words& w);
    bool Tap(const Words& w);
    bool Pointer(const Words& w);
    bool Up(const Words& w);
    bool Trace(const Words& w);
    bool Back(const Words& w);
    bool Type(const Words& w);
    bool Backspace(const Words& w);
    bool Key(const Words& w);
    bool Resize(const Words& w);
    bool Expect(const Words& w);
    bool ExpectStore(const Words& w);
    bool ExpectNoStore(const Words& w);
    bool ExpectUrl(const Words& w);
    bool ExpectClipboard(const Words& w);
    bool ExpectBackground(const Words& w);
    bool Store(const Words& w);
    bool StoreText(const Words& w);
    bool StubScene(const Words& w);
    bool Dump(const Words& w);
    bool Screenshot(const Words& w);
    // The app's life cycle (ScriptAppCommands.cpp).
    bool AppBackground(const Words& w);
    bool AppForeground(const Words& w);

    ScriptTarget& m_Target;
    ScriptHooks m_Hooks;
    std::ostream& m_Out;
    std::string m_ScriptName;
    int m_LineNumber = 0;
    std::string m_Line;
    bool m_Held = false;
    Vec2 m_Pointer;
    // Loaded before the first command that plays; cleared once loaded or once a script loads a scene.
    std::string m_StartScene;
};

// Helpers the runner uses, also handy in tests.
// The screen-space centre of an object's rectangle.
Vec2 ScreenCenterOf(GameObject& object);
// The text an object shows: its Text label, else its InputField's text, else the first Text below it.
std::optional<std::string> LabelTextOf(GameObject& object);
// The scene tree (scene objects, then persistent ones) as JSON.
std::string DumpSceneJson(Engine& engine);
// Registers (or replaces) the scene `name` with one holding a single object named `name` + "Stub".
void RegisterStubScene(Engine& engine, const std::string& name);

}  // namespace engine
