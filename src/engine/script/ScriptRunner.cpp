/*
 * Runs a script line by line: each line is stripped of its comment, split into words, looked up in
 * a command table and passed to the handler found there. The table also holds the argument limits
 * and tells set-up commands from playing ones, which decides when the pending start scene is
 * loaded. Handlers report through a bool, and the first false ends the run. The current script
 * name, line number and line text are kept as members so that a failure deep in a handler can
 * still print where it happened.
 */
#include "engine/script/ScriptRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>

#include "engine/Engine.h"
#include "engine/script/ScriptText.h"

namespace engine {

using script::Tokenize;

namespace {

// Lists the descendants depth first, parents before their children, without `object` itself.
// Skipping an object that is being destroyed skips its whole subtree too, so a script cannot name
// anything about to vanish.
void Collect(GameObject& object, std::vector<GameObject*>& out) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (child->IsBeingDestroyed())
            continue;
        out.push_back(child);
        Collect(*child, out);
    }
}

// Matches whole names only: "DlgResult/Ok" fits "Canvas/DlgResult/Ok" because a slash precedes it,
// while "Result/Ok" does not. The length test must come first, or the subtraction below it would
// wrap around.
bool PathEndsWith(const std::string& full, std::string_view path) {
    if (full.size() < path.size())
        return false;
    if (full.compare(full.size() - path.size(), path.size(), path) != 0)
        return false;
    return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

}  // namespace

void RegisterStubScene(Engine& engine, const std::string& name) {
    // The name is captured by value because the stored function can run long after this call has
    // returned.
    engine.RegisterScene(name, [name](GameObject& root) { GameObject::Create(name + "Stub", &root); });
}

ScriptRunner::ScriptRunner(ScriptTarget& target, ScriptHooks hooks, std::ostream& out)
    : m_Target(target), m_Hooks(std::move(hooks)), m_Out(out) {}

// Line numbers start at 1 and count blank and comment lines, so they agree with a text editor. A
// start scene still pending at the end of the script is not loaded.
int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
    m_ScriptName = scriptName;
    m_LineNumber = 0;
    std::string line;
    while (std::getline(script, line)) {
        ++m_LineNumber;
        if (!RunLine(line))
            return 1;
    }
    return 0;
}

// Returns false so that a caller can report and fail in one return statement.
bool ScriptRunner::Fail(const std::string& reason) {
    m_Out << fmt::format("{}:{}: {}\n  {}\n", m_ScriptName, m_LineNumber, m_Line, reason);
    return false;
}

bool ScriptRunner::Fail(const std::string& expected, const std::string& actual) {
    m_Out << fmt::format("{}:{}: {}\n  expected: {}\n  actual:   {}\n", m_ScriptName, m_LineNumber, m_Line,
                         expected, actual);
    return false;
}

void ScriptRunner::SetPointer(bool held, Vec2 position) {
    m_Held = held;
    m_Pointer = position;
    m_Target.engine().input().SetPointer(held, position);
}

// Active objects take precedence: one active and two inactive matches resolve to the active one.
// An inactive object is found only when no active one matches and it is the single match, which
// lets a script check that something is hidden. `error` is written only when null is returned.
GameObject* ScriptRunner::Resolve(std::string_view path, std::string& error) {
    Engine& engine = m_Target.engine();
    std::vector<GameObject*> all;
    Collect(engine.sceneRoot(), all);
    Collect(engine.persistentRoot(), all);
    std::vector<GameObject*> matches, activeMatches;
    for (GameObject* o : all) {
        if (!PathEndsWith(o->Path(), path))
            continue;
        matches.push_back(o);
        if (o->activeInHierarchy())
            activeMatches.push_back(o);
    }
    if (activeMatches.size() == 1)
        return activeMatches.front();
    if (activeMatches.empty() && matches.size() == 1)
        return matches.front();
    if (matches.empty()) {
        error = fmt::format("no object named {}", path);
    } else {
        std::string names;
        // Lists just the objects that compete: inactive ones are left out when active ones caused
        // the clash.
        for (GameObject* o : activeMatches.empty() ? matches : activeMatches)
            names += "\n    " + o->Path();
        error = fmt::format("{} names more than one object; use a longer path:{}", path, names);
    }
    return nullptr;
}

struct ScriptRunner::Command {
    std::string_view name;
    // Words after the name: at least `minWords`, at most `maxWords` (-1: no limit).
    int minWords;
    int maxWords;
    // Set-up commands run before the start scene loads.
    bool setup;
    // The words passed in include the command name at index 0, so the arguments start at 1.
    bool (ScriptRunner::*run)(const Words& w);
    std::string_view usage;
};

// Built once, on first use. The views in it point at string literals, so they stay valid for the
// whole run.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    static const std::vector<Command> commands{
        {"scene", 1, 1, false, &ScriptRunner::Scene, "scene NAME"},
        {"frames", 1, 1, false, &ScriptRunner::Frames, "frames N"},
        {"wait", 1, 1, false, &ScriptRunner::Wait, "wait MS"},
        {"tap", 1, 1, false, &ScriptRunner::Tap, "tap PATH"},
        {"down", 2, 2, false, &ScriptRunner::Pointer, "down X Y"},
        {"move", 2, 2, false, &ScriptRunner::Pointer, "move X Y"},
        {"up", 0, 0, false, &ScriptRunner::Up, "up"},
        {"trace", 1, 1, false, &ScriptRunner::Trace, "trace WORD"},
        {"back", 0, 0, false, &ScriptRunner::Back, "back"},
        {"type", 1, -1, false, &ScriptRunner::Type, "type TEXT"},
        {"backspace", 0, 1, false, &ScriptRunner::Backspace, "backspace [N]"},
        {"key", 1, 1, false, &ScriptRunner::Key, "key return|escape|tab"},
        {"resize", 2, 2, false, &ScriptRunner::Resize, "resize WIDTH HEIGHT"},
        {"expect", 3, 3, false, &ScriptRunner::Expect, "expect PATH text \"...\" | expect PATH active 0|1"},
        {"expect-store", 2, 2, false, &ScriptRunner::ExpectStore, "expect-store KEY VALUE"},
        {"expect-no-store", 1, 1, false, &ScriptRunner::ExpectNoStore, "expect-no-store KEY"},
        {"expect-url", 1, 1, false, &ScriptRunner::ExpectUrl, "expect-url \"...\""},
        {"expect-clipboard", 1, 1, false, &ScriptRunner::ExpectClipboard, "expect-clipboard \"...\""},
        {"expect-background", 1, 1, false, &ScriptRunner::ExpectBackground, "expect-background N"},
        {"store", 2, 2, true, &ScriptRunner::Store, "store KEY N"},
        {"store-text", 2, 2, true, &ScriptRunner::StoreText, "store-text KEY \"...\""},
        {"stub-scene", 1, 1, true, &ScriptRunner::StubScene, "stub-scene NAME"},
        {"dump", 1, 1, false, &ScriptRunner::Dump, "dump FILE"},
        {"screenshot", 1, 1, false, &ScriptRunner::Screenshot, "screenshot FILE"},
        {"background", 0, 0, false, &ScriptRunner::AppBackground, "background"},
        {"foreground", 0, 0, false, &ScriptRunner::AppForeground, "foreground"},
    };
    return commands;
}

bool ScriptRunner::RunLine(const std::string& rawLine) {
    // Stored before anything can fail, so that messages show the line as written, its comment
    // included.
    m_Line = rawLine;
    std::string_view line = rawLine;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
        // A '#' inside quotes is text, not a comment.
        std::size_t quotes = 0;
        for (std::size_t i = 0; i < hash; ++i)
            quotes += line[i] == '"' && (i == 0 || line[i - 1] != '\\');
        if (quotes % 2 == 0)
            line = line.substr(0, hash);
    }
    Words w;
    std::string error;
    if (!Tokenize(line, w, error))
        return Fail(error);
    // A blank or comment line succeeds here, before the start scene is considered, so it does not
    // trigger the load.
    if (w.empty())
        return true;
    const std::vector<Command>& commands = Commands();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == w[0]; });
    if (command == commands.end())
        return Fail("unknown command " + w[0]);
    // The name is not counted: "backspace 3" has one word, within 0 to 1, and "type a b c" has
    // three, which passes because its maximum is -1.
    const int words = static_cast<int>(w.size()) - 1;
    if (words < command->minWords || (command->maxWords >= 0 && words > command->maxWords))
        return Fail(fmt::format("wrong number of arguments; usage: {}", command->usage));
    // Reached only by a known command with a valid word count, so a mistyped line does not load
    // the scene. The name is taken out before loading, which makes this happen once; a `scene`
    // command discards it without loading it.
    if (!command->setup && !m_StartScene.empty()) {
        const std::string start = std::exchange(m_StartScene, {});
        if (command->run != &ScriptRunner::Scene && !m_Target.engine().LoadSceneNow(start))
            return Fail("no scene named " + start);
    }
    return (this->*command->run)(w);
}

}  // namespace engine
