#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Text;
}

// Writes the text of a string id into a label, in the interface language; a missing label is skipped.
// The ApplyLocalization steps of the pages and dialogs are made of these.
void SetLocalizedText(engine::Text* label, std::string_view id);

// The text of a string id in the interface language; the id itself when the strings are gone (app quitting).
std::string LocalizedText(std::string_view id);

// `text` with each "{name}" replaced by its value; unknown names are left as they are, so a translation
// with a stray brace still reads.
std::string FillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string>> values);
