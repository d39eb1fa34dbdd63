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
//   expect PATH text "…"  the object's label text (\n, \" and \\ escapes)
//   expect PATH active 0|1
//   expect-store KEY VALUE
//   dump FILE             the scene tree as JSON
//   screenshot FILE       a PNG of the window (SDL backend)
//   background | foreground   the system sends the app to the background or brings it back (no frame)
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
#include "engine/headless/ScriptTarget.h"

namespace engine {

struct ScriptHooks {
    // Screen points through the centres of a path of dice spelling the word on the play grid, or nothing.
    std::function<std::optional<std::vector<Vec2>>(std::string_view word)> tracePath;
};

class ScriptRunner {
public:
    ScriptRunner(ScriptTarget& target, ScriptHooks hooks, std::ostream& out);

    // Runs the script; 0 when it runs through, 1 when a command fails (the reason is printed).
    int Run(std::istream& script, const std::string& scriptName);
    // Runs one command line; false (with the reason printed) when it fails.
    bool RunLine(const std::string& line);

    // The object a script path names, or null (with the reason in `error`).
    GameObject* Resolve(std::string_view path, std::string& error);

private:
    bool Fail(const std::string& expected, const std::string& actual);
    bool Fail(const std::string& reason);
    void SetPointer(bool held, Vec2 position);
    // The app's life-cycle commands (ScriptAppCommands.cpp); nothing when `words` is not one of them.
    std::optional<bool> RunAppCommand(const std::vector<std::string>& words);

    ScriptTarget& m_Target;
    ScriptHooks m_Hooks;
    std::ostream& m_Out;
    std::string m_ScriptName;
    int m_LineNumber = 0;
    std::string m_Line;
    bool m_Held = false;
    Vec2 m_Pointer;
};

// Helpers the runner uses, also handy in tests.
// The screen-space centre of an object's rectangle.
Vec2 ScreenCenterOf(GameObject& object);
// The text an object shows: its Text label, else its InputField's text, else the first Text below it.
std::optional<std::string> LabelTextOf(GameObject& object);
// The scene tree (scene objects, then persistent ones) as JSON.
std::string DumpSceneJson(Engine& engine);

}  // namespace engine
