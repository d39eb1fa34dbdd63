#include "engine/script/ScriptRunner.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>
#include <utility>

#include "engine/Engine.h"

namespace engine {

namespace {

// Splits a command line into words; a word in double quotes may hold spaces and \n, \" and \\ escapes.
bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void Collect(GameObject& object, std::vector<GameObject*>& out) {
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.child(i);
        if (child->IsBeingDestroyed())
            continue;
        out.push_back(child);
        Collect(*child, out);
    }
}

bool PathEndsWith(const std::string& full, std::string_view path) {
    if (full.size() < path.size())
        return false;
    if (full.compare(full.size() - path.size(), path.size(), path) != 0)
        return false;
    return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

}  // namespace

void RegisterStubScene(Engine& engine, const std::string& name) {
    engine.RegisterScene(name, [name](GameObject& root) { GameObject::Create(name + "Stub", &root); });
}

ScriptRunner::ScriptRunner(ScriptTarget& target, ScriptHooks hooks, std::ostream& out)
    : m_Target(target), m_Hooks(std::move(hooks)), m_Out(out) {}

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
    bool (ScriptRunner::*run)(const Words& w);
    std::string_view usage;
};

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
        {"expect-url", 1, 1, false, &ScriptRunner::ExpectUrl, "expect-url \"...\""},
        {"expect-background", 1, 1, false, &ScriptRunner::ExpectBackground, "expect-background N"},
        {"store", 2, 2, true, &ScriptRunner::Store, "store KEY N"},
        {"store-text", 2, 2, true, &ScriptRunner::StoreText, "store-text KEY \"...\""},
        {"stub-scene", 1, 1, true, &ScriptRunner::StubScene, "stub-scene NAME"},
        {"dump", 1, 1, false, &ScriptRunner::Dump, "dump FILE"},
        {"screenshot", 1, 1, false, &ScriptRunner::Screenshot, "screenshot FILE"},
    };
    return commands;
}

bool ScriptRunner::RunLine(const std::string& rawLine) {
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
    if (w.empty())
        return true;
    const std::vector<Command>& commands = Commands();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == w[0]; });
    if (command == commands.end())
        return Fail("unknown command " + w[0]);
    const int words = static_cast<int>(w.size()) - 1;
    if (words < command->minWords || (command->maxWords >= 0 && words > command->maxWords))
        return Fail(fmt::format("wrong number of arguments; usage: {}", command->usage));
    if (!command->setup && !m_StartScene.empty()) {
        const std::string start = std::exchange(m_StartScene, {});
        if (command->run != &ScriptRunner::Scene && !m_Target.engine().LoadSceneNow(start))
            return Fail("no scene named " + start);
    }
    return (this->*command->run)(w);
}

bool ScriptRunner::Scene(const Words& w) {
    if (!m_Target.engine().LoadSceneNow(w[1]))
        return Fail("no scene named " + w[1]);
    return true;
}

bool ScriptRunner::Frames(const Words& w) {
    auto n = ParseInt(w[1]);
    if (!n || *n < 0)
        return Fail("frames takes a count");
    for (int i = 0; i < *n; ++i)
        m_Target.Frame();
    return true;
}

bool ScriptRunner::Wait(const Words& w) {
    auto ms = ParseInt(w[1]);
    if (!ms || *ms < 0)
        return Fail("wait takes milliseconds");
    const int step = std::max(1, m_Target.stepMs());
    for (int elapsed = 0; elapsed < *ms; elapsed += step)
        m_Target.Frame();
    return true;
}

bool ScriptRunner::Tap(const Words& w) {
    std::string error;
    GameObject* o = Resolve(w[1], error);
    if (!o)
        return Fail(error);
    if (!o->activeInHierarchy())
        return Fail(w[1] + " is not active");
    const Vec2 centre = ScreenCenterOf(*o);
    SetPointer(true, centre);
    m_Target.Frame();
    SetPointer(false, centre);
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Pointer(const Words& w) {
    auto x = ParseFloat(w[1]), y = ParseFloat(w[2]);
    if (!x || !y)
        return Fail(w[0] + " takes X Y");
    SetPointer(w[0] == "down" ? true : m_Held, {*x, *y});
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Up(const Words&) {
    SetPointer(false, m_Pointer);
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Trace(const Words& w) {
    if (!m_Hooks.tracePath)
        return Fail("this scene has no play grid to trace on");
    std::optional<std::vector<Vec2>> points = m_Hooks.tracePath(w[1]);
    if (!points || points->empty())
        return Fail("the grid has no path spelling " + w[1]);
    SetPointer(true, points->front());
    m_Target.Frame();
    for (std::size_t i = 1; i < points->size(); ++i) {
        SetPointer(true, (*points)[i]);
        m_Target.Frame();
    }
    SetPointer(false, points->back());
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Back(const Words&) {
    m_Target.engine().input().PressBack();
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Type(const Words& w) {
    std::string text = w[1];
    for (std::size_t i = 2; i < w.size(); ++i)
        text += " " + w[i];
    m_Target.engine().input().AddTypedText(text);
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Backspace(const Words& w) {
    const std::optional<int> count = w.size() > 1 ? ParseInt(w[1]) : 1;
    if (!count || *count < 1)
        return Fail("backspace takes a count of at least 1");
    for (int i = 0; i < *count; ++i)
        m_Target.engine().input().AddBackspace();
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Key(const Words& w) {
    struct KeyPress {
        std::string_view name;
        void (*press)(Input& input);
    };
    static constexpr KeyPress keys[] = {
        {"return", [](Input& input) { input.AddSubmit(); }},
        {"enter", [](Input& input) { input.AddSubmit(); }},
        {"escape", [](Input& input) { input.PressBack(); }},
        {"tab", [](Input& input) { input.AddTypedText("\t"); }},
    };
    for (const KeyPress& key : keys) {
        if (key.name == w[1]) {
            key.press(m_Target.engine().input());
            m_Target.Frame();
            return true;
        }
    }
    return Fail("no key named " + w[1] + "; keys: return, enter, escape, tab");
}

bool ScriptRunner::Resize(const Words& w) {
    auto width = ParseInt(w[1]), height = ParseInt(w[2]);
    if (!width || !height)
        return Fail("resize takes a width and a height in pixels");
    std::string error;
    if (!m_Target.Resize(*width, *height, error))
        return Fail(error);
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Expect(const Words& w) {
    std::string error;
    if (w[2] == "text") {
        GameObject* o = Resolve(w[1], error);
        if (!o)
            return Fail(error);
        std::optional<std::string> text = LabelTextOf(*o);
        if (!text)
            return Fail(Quote(w[3]), w[1] + " shows no text");
        if (*text != w[3])
            return Fail(Quote(w[3]), Quote(*text));
        return true;
    }
    if (w[2] == "active") {
        if (w[3] != "0" && w[3] != "1")
            return Fail("active takes 0 or 1");
        GameObject* o = Resolve(w[1], error);
        if (!o)
            return Fail(error);
        const bool want = w[3] == "1";
        if (o->activeInHierarchy() != want)
            return Fail("active " + w[3], o->activeInHierarchy() ? "active 1" : "active 0");
        return true;
    }
    return Fail("expect checks text or active, not " + w[2]);
}

bool ScriptRunner::ExpectStore(const Words& w) {
    KeyValueStore& store = m_Target.store();
    if (!store.HasKey(w[1]))
        return Fail(w[1] + " = " + w[2], w[1] + " is not in the store");
    // An integer key reads back the same whatever default is passed; a text key reads the default.
    const int a = store.GetInt(w[1], 0), b = store.GetInt(w[1], 1);
    const std::string actual = a == b ? std::to_string(a) : store.GetString(w[1], "");
    if (actual != w[2])
        return Fail(w[1] + " = " + Quote(w[2]), w[1] + " = " + Quote(actual));
    return true;
}

bool ScriptRunner::ExpectUrl(const Words& w) {
    const std::string url = m_Target.lastOpenedUrl();
    if (url != w[1])
        return Fail(Quote(w[1]), url.empty() ? "no address was opened" : Quote(url));
    return true;
}

bool ScriptRunner::ExpectBackground(const Words& w) {
    auto want = ParseInt(w[1]);
    if (!want || *want < 0)
        return Fail("expect-background takes a count");
    const int times = m_Target.timesSentToBackground();
    if (times != *want)
        return Fail(fmt::format("sent to the background {} times", *want),
                    fmt::format("sent to the background {} times", times));
    return true;
}

bool ScriptRunner::Store(const Words& w) {
    auto value = ParseInt(w[2]);
    if (!value)
        return Fail("store takes an integer; use store-text for a text");
    m_Target.store().SetInt(w[1], *value);
    return true;
}

bool ScriptRunner::StoreText(const Words& w) {
    m_Target.store().SetString(w[1], w[2]);
    return true;
}

bool ScriptRunner::StubScene(const Words& w) {
    RegisterStubScene(m_Target.engine(), w[1]);
    return true;
}

bool ScriptRunner::Dump(const Words& w) {
    std::ofstream file(w[1], std::ios::binary);
    if (!file)
        return Fail("cannot write " + w[1]);
    file << DumpSceneJson(m_Target.engine());
    return true;
}

bool ScriptRunner::Screenshot(const Words& w) {
    std::string error;
    if (!m_Target.Screenshot(w[1], error))
        return Fail(error);
    return true;
}

}  // namespace engine
