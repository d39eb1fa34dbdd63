#pragma once

#include <string>
#include <string_view>

namespace engine {
class Text;
}

// Writes the text of a string id into a label, in the interface language; a missing label is skipped.
// The ApplyLocalization steps of the pages and dialogs are made of these.
void SetLocalizedText(engine::Text* label, std::string_view id);

// The text of a string id in the interface language; the id itself when the strings are gone (app quitting).
std::string LocalizedText(std::string_view id);
