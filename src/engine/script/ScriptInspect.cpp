// What the script runner reads off the scene: where an object is on the screen, what it says, and the
// whole tree as JSON.

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The screen-space bounds of the object's four corners.
Rect ScreenRectOf(GameObject& object) {
    RectTransform& rt = object.rectTransform();
    auto corners = rt.GetWorldCorners();
    // The bounds start inside out, so the first corner replaces all four values. Corners are
    // compared after projection, so a rotated object gets the upright box around it: corners
    // spanning (10,20) to (110,60) give x 10, y 20, width 100, height 40.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec3& c : corners) {
        const Vec2 s = rt.WorldToScreenPoint(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += fmt::format("\\u{:04x}", c);
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string JsonColor(const Color& c) {
    return fmt::format("[{},{},{},{}]", c.R8(), c.G8(), c.B8(), c.A8());
}

// Appends the object and, by recursion, everything below it to the shared `out`. The caller writes
// the comma and line break after it, so the text ends right at the closing brace. An object
// without children stays on one line; `depth` only sets the indent, two spaces a level.
void DumpObject(GameObject& object, std::string& out, int depth) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    const Rect r = ScreenRectOf(object);
    out += indent + "{";
    out += "\"name\": " + JsonString(object.name());
    out += ", \"path\": " + JsonString(object.Path());
    out += fmt::format(", \"active\": {}, \"activeInHierarchy\": {}", object.activeSelf() ? "true" : "false",
                       object.activeInHierarchy() ? "true" : "false");
    out += fmt::format(", \"rect\": [{:.1f},{:.1f},{:.1f},{:.1f}]", r.x, r.y, r.width, r.height);
    if (Text* text = object.GetComponent<Text>()) {
        out += ", \"text\": " + JsonString(text->text());
        out += ", \"color\": " + JsonColor(text->color);
        out += fmt::format(", \"fontSize\": {}", text->fontSize);
    }
    if (Image* image = object.GetComponent<Image>()) {
        // An image without a sprite is written as a bare null, which a reader can tell from a
        // sprite named "null".
        out += ", \"sprite\": " + (image->sprite ? JsonString(image->sprite->name) : std::string("null"));
        out += ", \"color\": " + JsonColor(image->color);
    }
    if (InputField* field = object.GetComponent<InputField>())
        out += ", \"inputText\": " + JsonString(field->text());
    if (object.childCount() > 0) {
        out += ", \"children\": [\n";
        for (std::size_t i = 0; i < object.childCount(); ++i) {
            DumpObject(*object.child(i), out, depth + 1);
            // JSON allows no comma after the last element, so that one gets a line break alone.
            out += i + 1 < object.childCount() ? ",\n" : "\n";
        }
        out += indent + "]";
    }
    out += "}";
}

// The root itself is not written, only its children, at depth 2 to sit inside the top-level
// object. A root without children gives an empty array.
void DumpRoot(GameObject& root, std::string& out) {
    out += "[\n";
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        DumpObject(*root.child(i), out, 2);
        out += i + 1 < root.childCount() ? ",\n" : "\n";
    }
    out += "  ]";
}

}  // namespace

Vec2 ScreenCenterOf(GameObject& object) {
    return ScreenRectOf(object).center();
}

// The order matters for an object holding an input field: its own text must be asked for before
// the children are searched, or a Text below it would answer instead. An empty label still counts
// as text; nothing is returned only when none of the three exists.
std::optional<std::string> LabelTextOf(GameObject& object) {
    if (Text* text = object.GetComponent<Text>())
        return text->text();
    if (InputField* field = object.GetComponent<InputField>())
        return field->text();
    if (Text* text = object.GetComponentInChildren<Text>())
        return text->text();
    return std::nullopt;
}

std::string DumpSceneJson(Engine& engine) {
    std::string out = "{\n  \"scene\": " + JsonString(engine.activeSceneName()) + ",\n  \"objects\": ";
    DumpRoot(engine.sceneRoot(), out);
    out += ",\n  \"persistent\": ";
    DumpRoot(engine.persistentRoot(), out);
    out += "\n}\n";
    return out;
}

}  // namespace engine
