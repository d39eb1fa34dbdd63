/*
 * Puts table texts into labels and fills named places in a text. Both lookups allow for a null
 * Instance(): the label then keeps its old text, or the caller gets the id back.
 */
#include "core/LocalizedLabel.h"

#include "core/CStringManager.h"
#include "engine/ui/Text.h"

void SetLocalizedText(engine::Text* label, std::string_view id) {
    CStringManager* strings = CStringManager::Instance();
    if (label && strings)
        label->SetText(strings->GetText(id));
}

std::string LocalizedText(std::string_view id) {
    CStringManager* strings = CStringManager::Instance();
    return strings ? strings->GetText(id) : std::string(id);
}

// A single pass from left to right; inserted values are not scanned again, so braces inside a
// value stay. With n = "5", "a{n}b" gives "a5b": the match at i = 1 moves i on by 3, the name and
// its two braces.
std::string FillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text[i] == '{') {
            for (const auto& [name, value] : values) {
                // The name is tested first because its match proves that the second substr starts
                // within the text; past the end, substr throws.
                if (text.substr(i + 1, name.size()) == name && text.substr(i + 1 + name.size(), 1) == "}") {
                    out += value;
                    i += name.size() + 2;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}
