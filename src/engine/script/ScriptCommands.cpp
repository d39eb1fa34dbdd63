// The script commands, one handler each; the table in ScriptRunner.cpp says which words each one takes.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ScriptText.h"

namespace engine {

using script::ParseFloat;
using script::ParseInt;
using script::Quote;

// w[0] is the command word and its arguments start at w[1]. The handlers index them without
// checking the length, so the word count must be settled before the call.
bool ScriptRunner::Scene(const Words& w) {
    if (!m_Target.engine().LoadSceneNow(w[1]))
        return Fail("no scene named " + w[1]);
    return true;
}

// A count of 0 is accepted and runs nothing.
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
    // At least 1, or a step of 0 would loop for ever. The time is rounded up to whole frames: with
    // a step of 16, waiting 100 runs 7 frames.
    const int step = std::max(1, m_Target.stepMs());
    for (int elapsed = 0; elapsed < *ms; elapsed += step)
        m_Target.Frame();
    return true;
}

// Press and release each get their own frame, so the input is seen held and then let go.
bool ScriptRunner::Tap(const Words& w) {
    std::string error;
    GameObject* o = Resolve(w[1], error);
    if (!o)
        return Fail(error);
    if (!o->activeInHierarchy())
        return Fail(w[1] + " is not active");
    // Taken once, before the press: the first frame may move or destroy the object, so it is not
    // touched again and the release lands on the same point.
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
    // "down" presses; any other word keeps the current button state, so the same handler drags
    // while held and merely moves otherwise.
    SetPointer(w[0] == "down" ? true : m_Held, {*x, *y});
    m_Target.Frame();
    return true;
}

// Releases at the last pointer position, as the command takes no coordinates.
bool ScriptRunner::Up(const Words&) {
    SetPointer(false, m_Pointer);
    m_Target.Frame();
    return true;
}

// Drags through the points that the scene's hook returns, one frame for each, then releases on the
// last. A path of 4 points takes 5 frames; a single point acts as a tap.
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

// The press is queued before the frame so that this frame can handle it.
bool ScriptRunner::Back(const Words&) {
    m_Target.engine().input().PressBack();
    m_Target.Frame();
    return true;
}

// The words are joined again with single spaces, so a text with spaces needs no quotes.
bool ScriptRunner::Type(const Words& w) {
    std::string text = w[1];
    for (std::size_t i = 2; i < w.size(); ++i)
        text += " " + w[i];
    m_Target.engine().input().AddTypedText(text);
    m_Target.Frame();
    return true;
}

bool ScriptRunner::Backspace(const Words& w) {
    // Without an argument one character is deleted. All the deletions are queued first and handled
    // in a single frame.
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
    // Lambdas without captures convert to plain function pointers, which lets the table be
    // constexpr. The names are repeated by hand in the failure message below, so a new key goes in
    // both places.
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
    // Only the number format is checked here; the target decides whether the size is acceptable
    // and explains a refusal in `error`.
    if (!m_Target.Resize(*width, *height, error))
        return Fail(error);
    m_Target.Frame();
    return true;
}

// Checks one object's label text or active state. Where a comparison fails, Fail gets the expected
// value and then the actual one; with one argument it reports a command that could not be carried
// out.
bool ScriptRunner::Expect(const Words& w) {
    std::string error;
    if (w[2] == "text") {
        GameObject* o = Resolve(w[1], error);
        if (!o)
            return Fail(error);
        std::optional<std::string> text = LabelTextOf(*o);
        // An object with no label at all is reported apart from one whose label is empty.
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
        // The state in the hierarchy counts, so an object under an inactive parent is "active 0".
        if (o->activeInHierarchy() != want)
            return Fail("active " + w[3], o->activeInHierarchy() ? "active 1" : "active 0");
        return true;
    }
    return Fail("expect checks text or active, not " + w[2]);
}

bool ScriptRunner::ExpectStore(const Words& w) {
    KeyValueStore& store = m_Target.store();
    // Tested first, because a missing key would otherwise read as the defaults passed below.
    if (!store.HasKey(w[1]))
        return Fail(w[1] + " = " + w[2], w[1] + " is not in the store");
    // An integer key reads back the same whatever default is passed; a text key reads the default.
    const int a = store.GetInt(w[1], 0), b = store.GetInt(w[1], 1);
    // A key holding 7 gives 7 twice and compares as "7"; a text key gives 0 and 1, which differ,
    // so its string is read. The comparison is between texts, so expecting "07" does not match the
    // integer 7.
    const std::string actual = a == b ? std::to_string(a) : store.GetString(w[1], "");
    if (actual != w[2])
        return Fail(w[1] + " = " + Quote(w[2]), w[1] + " = " + Quote(actual));
    return true;
}

// Presence is what counts: a key that holds 0 or an empty text still fails.
bool ScriptRunner::ExpectNoStore(const Words& w) {
    KeyValueStore& store = m_Target.store();
    if (store.HasKey(w[1]))
        return Fail(w[1] + " is not in the store", w[1] + " is in the store");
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
    // The count must match exactly; more times than expected fails as well.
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

// Digits stay a text here, yet ExpectStore still matches them, since it falls back to the string.
bool ScriptRunner::StoreText(const Words& w) {
    m_Target.store().SetString(w[1], w[2]);
    return true;
}

bool ScriptRunner::StubScene(const Words& w) {
    RegisterStubScene(m_Target.engine(), w[1]);
    return true;
}

bool ScriptRunner::Dump(const Words& w) {
    // Binary mode keeps line endings as they are on every platform, and an existing file is
    // replaced.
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
