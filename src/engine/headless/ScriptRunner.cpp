/*
 * Runs a text script against a target, one command per line, and stops at the first line that
 * fails. RunLine strips the comment, splits the line into words and picks a command by its name
 * and number of arguments. Input commands feed the engine's input and then run frames, so the next
 * line sees their effect; expectations read the scene or the store and run none. Failures are
 * printed through Fail, whose false result travels back to Run and becomes exit code 1.
 */
#include "engine/headless/ScriptRunner.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>

#include "engine/Engine.h"

namespace engine {

namespace {

// Splits a command line into words; a word in double quotes may hold spaces and \n, \" and \\ escapes.
bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        // A carriage return counts as space, so scripts with Windows line ends work.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        // Quotes have meaning just at the start of a word: a"b is kept as typed. An empty pair
        // gives an empty word, which is how a script expects an empty text.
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
                    // Besides n and t, an escaped character stands for itself, which covers quotes
                    // and backslashes.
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
    // The whole word must be a number: "12x", an empty word and a value too large for int are all
    // refused. from_chars takes no leading plus sign either.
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

// Writes a text the way Tokenize reads it, so a value from a failure message can be pasted back
// into a script.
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

// Adds the descendants depth first, each parent before its children, but not the object itself.
// Skipping an object that is being destroyed skips everything below it too.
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
    // The match must begin at a whole name: "Dialog/Ok" matches "Canvas/Dialog/Ok", but "log/Ok"
    // does not. Equal lengths are tested first, so the index never goes below zero.
    return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

}  // namespace

ScriptRunner::ScriptRunner(ScriptTarget& target, ScriptHooks hooks, std::ostream& out)
    : m_Target(target), m_Hooks(std::move(hooks)), m_Out(out) {}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
    m_ScriptName = scriptName;
    m_LineNumber = 0;
    std::string line;
    while (std::getline(script, line)) {
        ++m_LineNumber;
        // Nothing after a failed line runs, as later lines would build on a state that was not
        // reached.
        if (!RunLine(line))
            return 1;
    }
    return 0;
}

// Returns false so that a command can report and leave in one statement.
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
    // Kept for later commands: "move" needs the held state and "up" needs the last position. No
    // frame runs here; callers run one after each change.
    m_Held = held;
    m_Pointer = position;
    m_Target.engine().input().SetPointer(held, position);
}

// Finds the one object a path means. An active match wins over inactive ones, so a hidden dialog
// with the same button names does not make the path ambiguous. A sole inactive match is still
// returned, which lets a script expect that something is hidden.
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
        // Lists the candidates that caused the tie: the active ones if there are any, else the
        // inactive ones.
        for (GameObject* o : activeMatches.empty() ? matches : activeMatches)
            names += "\n    " + o->Path();
        error = fmt::format("{} names more than one object; use a longer path:{}", path, names);
    }
    return nullptr;
}

bool ScriptRunner::RunLine(const std::string& rawLine) {
    // Kept whole, with its comment, for Fail to print.
    m_Line = rawLine;
    std::string_view line = rawLine;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
        // A '#' inside quotes is text, not a comment.
        std::size_t quotes = 0;
        // Counts the unescaped quotes before the '#'. An odd count means a quote is still open: in
        // expect Title text "No #1" there is one, so the line stays whole.
        for (std::size_t i = 0; i < hash; ++i)
            quotes += line[i] == '"' && (i == 0 || line[i - 1] != '\\');
        if (quotes % 2 == 0)
            line = line.substr(0, hash);
    }
    std::vector<std::string> w;
    std::string error;
    if (!Tokenize(line, w, error))
        return Fail(error);
    if (w.empty())
        return true;
    const std::string& cmd = w[0];
    // The command itself is w[0], so n arguments make n + 1 words. A wrong count matches no branch
    // and ends at the last Fail.
    auto need = [&](std::size_t n) { return w.size() == n + 1; };

    if (cmd == "scene" && need(1)) {
        if (!m_Target.engine().LoadSceneNow(w[1]))
            return Fail("no scene named " + w[1]);
        return true;
    }
    if (cmd == "frames" && need(1)) {
        auto n = ParseInt(w[1]);
        if (!n || *n < 0)
            return Fail("frames takes a count");
        for (int i = 0; i < *n; ++i)
            m_Target.Frame();
        return true;
    }
    if (cmd == "wait" && need(1)) {
        auto ms = ParseInt(w[1]);
        if (!ms || *ms < 0)
            return Fail("wait takes milliseconds");
        // At least 1, or a step of zero would loop forever. Time is rounded up to whole frames:
        // "wait 40" at a step of 16 runs three.
        const int step = std::max(1, m_Target.stepMs());
        for (int elapsed = 0; elapsed < *ms; elapsed += step)
            m_Target.Frame();
        return true;
    }
    if (cmd == "tap" && need(1)) {
        GameObject* o = Resolve(w[1], error);
        if (!o)
            return Fail(error);
        // Resolve may return an inactive object, which a player could not tap.
        if (!o->activeInHierarchy())
            return Fail(w[1] + " is not active");
        // Taken once, before the press. The first frame may move or destroy the object, so the
        // release uses this position and does not touch the object again.
        const Vec2 centre = ScreenCenterOf(*o);
        SetPointer(true, centre);
        m_Target.Frame();
        SetPointer(false, centre);
        m_Target.Frame();
        return true;
    }
    if ((cmd == "down" || cmd == "move") && need(2)) {
        auto x = ParseFloat(w[1]), y = ParseFloat(w[2]);
        if (!x || !y)
            return Fail(cmd + " takes X Y");
        // "move" keeps the held state, so it drags after a "down" and merely moves the pointer
        // after an "up".
        SetPointer(cmd == "down" ? true : m_Held, {*x, *y});
        m_Target.Frame();
        return true;
    }
    if (cmd == "up" && need(0)) {
        SetPointer(false, m_Pointer);
        m_Target.Frame();
        return true;
    }
    if (cmd == "trace" && need(1)) {
        // The hook is optional, since tracing needs a grid to turn letters into screen points.
        if (!m_Hooks.tracePath)
            return Fail("this scene has no play grid to trace on");
        std::optional<std::vector<Vec2>> points = m_Hooks.tracePath(w[1]);
        if (!points || points->empty())
            return Fail("the grid has no path spelling " + w[1]);
        SetPointer(true, points->front());
        m_Target.Frame();
        // Each point gets its own frame, because a position fed twice between frames would show
        // the game just the last one. Five points take six frames, counting the release.
        for (std::size_t i = 1; i < points->size(); ++i) {
            SetPointer(true, (*points)[i]);
            m_Target.Frame();
        }
        SetPointer(false, points->back());
        m_Target.Frame();
        return true;
    }
    if (cmd == "back" && need(0)) {
        m_Target.engine().input().PressBack();
        m_Target.Frame();
        return true;
    }
    if (cmd == "type" && w.size() >= 2) {
        std::string text = w[1];
        // Words are joined by single spaces, so text with several spaces in a row has to be
        // quoted.
        for (std::size_t i = 2; i < w.size(); ++i)
            text += " " + w[i];
        m_Target.engine().input().AddTypedText(text);
        m_Target.Frame();
        return true;
    }
    if (cmd == "expect" && w.size() == 4 && w[2] == "text") {
        GameObject* o = Resolve(w[1], error);
        if (!o)
            return Fail(error);
        // No label is reported differently from an empty one: an empty label can still match "".
        std::optional<std::string> text = LabelTextOf(*o);
        if (!text)
            return Fail(Quote(w[3]), w[1] + " shows no text");
        if (*text != w[3])
            return Fail(Quote(w[3]), Quote(*text));
        return true;
    }
    if (cmd == "expect" && w.size() == 4 && w[2] == "active") {
        if (w[3] != "0" && w[3] != "1")
            return Fail("active takes 0 or 1");
        // The object must exist even when 0 is expected; one that was destroyed fails here instead
        // of counting as inactive.
        GameObject* o = Resolve(w[1], error);
        if (!o)
            return Fail(error);
        const bool want = w[3] == "1";
        if (o->activeInHierarchy() != want)
            return Fail("active " + w[3], o->activeInHierarchy() ? "active 1" : "active 0");
        return true;
    }
    if (cmd == "expect-store" && need(2)) {
        KeyValueStore& store = m_Target.store();
        // Checked first, because a missing key would read as its defaults and pass for an empty
        // text.
        if (!store.HasKey(w[1]))
            return Fail(w[1] + " = " + w[2], w[1] + " is not in the store");
        // An integer key reads back the same whatever default is passed; a text key reads the default.
        const int a = store.GetInt(w[1], 0), b = store.GetInt(w[1], 1);
        // A stored 42 reads as 42 both times and is compared as "42"; a text reads as 0 and then
        // 1, so it is fetched as a string.
        const std::string actual = a == b ? std::to_string(a) : store.GetString(w[1], "");
        if (actual != w[2])
            return Fail(w[1] + " = " + Quote(w[2]), w[1] + " = " + Quote(actual));
        return true;
    }
    if (cmd == "dump" && need(1)) {
        // Replaces an existing file; binary mode keeps line ends the same on every platform.
        std::ofstream file(w[1], std::ios::binary);
        if (!file)
            return Fail("cannot write " + w[1]);
        file << DumpSceneJson(m_Target.engine());
        return true;
    }
    if (cmd == "screenshot" && need(1)) {
        if (!m_Target.Screenshot(w[1], error))
            return Fail(error);
        return true;
    }
    // An empty result means the words are no app command either, and the line falls through to the
    // error below.
    if (std::optional<bool> done = RunAppCommand(w))
        return *done;
    return Fail("unknown command or wrong number of arguments");
}

}  // namespace engine
