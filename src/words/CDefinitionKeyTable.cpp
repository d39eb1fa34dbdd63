#include "words/CDefinitionKeyTable.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Services.h"

std::optional<std::vector<std::string>> CDefinitionKeyTable::Parse(std::string_view text,
                                                                   std::string& error) {
    // One key a line; the line feed after the last key is optional.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    if (text.empty()) {
        error = "empty";
        return std::nullopt;
    }
    std::vector<std::string> keys;
    std::size_t lineNumber = 0;
    while (true) {
        ++lineNumber;
        const std::size_t lf = text.find('\n');
        const std::string_view key = text.substr(0, lf);
        // Keys become file names: A to Z only, nothing that could reach another folder.
        const bool lettersOnly =
            !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if (!lettersOnly) {
            error = fmt::format("line {} is not a word of A to Z", lineNumber);
            return std::nullopt;
        }
        if (keys.empty() && key != "A") {
            error = fmt::format("first key is \"{}\", not \"A\"", key);
            return std::nullopt;
        }
        if (!keys.empty() && !(keys.back() < key)) {
            error = fmt::format("line {} \"{}\" does not come after \"{}\"", lineNumber, key, keys.back());
            return std::nullopt;
        }
        keys.emplace_back(key);
        if (lf == std::string_view::npos)
            break;
        text.remove_prefix(lf + 1);
    }
    return keys;
}

void CDefinitionKeyTable::EnsureRead() {
    if (m_Read)
        return;
    m_Read = true;
    m_Keys.clear();
    engine::Resources* resources = engine::GetServices().resources;
    std::optional<std::string> text = resources ? resources->LoadText(m_Path) : std::nullopt;
    if (!text) {
        engine::LogError(fmt::format("Definition key table missing: {}", m_Path));
        return;
    }
    std::string error;
    std::optional<std::vector<std::string>> keys = Parse(*text, error);
    if (!keys) {
        engine::LogError(fmt::format("Definition key table {} refused: {}", m_Path, error));
        return;
    }
    m_Keys = std::move(*keys);
}

const std::vector<std::string>& CDefinitionKeyTable::Keys() {
    EnsureRead();
    return m_Keys;
}

std::optional<std::string_view> CDefinitionKeyTable::FileKeyFor(std::string_view word) {
    EnsureRead();
    if (m_Keys.empty())
        return std::nullopt;
    // The file of key i is the first i whose next key is not before the word. The keys are strictly
    // increasing, so this is the number of keys after the first that come before the word.
    const auto firstNotBefore =
        std::lower_bound(m_Keys.begin() + 1, m_Keys.end(), word,
                         [](const std::string& key, std::string_view w) { return key < w; });
    return m_Keys[static_cast<std::size_t>(firstNotBefore - (m_Keys.begin() + 1))];
}

void CDefinitionKeyTable::Reset() {
    m_Read = false;
    m_Keys.clear();
}
