#pragma once
// The file key table of one language's definition files: key i names the file "dic_" + key i, which holds
// the words w with key i < w <= key i + 1 (the first file, key "A", everything up to key 1; the last file
// everything after the last key). The data builder writes the table beside the files, one key a line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CDefinitionKeyTable {
public:
    // Reads the table from the text resource at `path` the first time it is asked for. A table that is
    // missing, empty, not strictly increasing, not starting with "A" or holding anything but A to Z is
    // refused with one error line, and every later FileKeyFor answers nothing.
    explicit CDefinitionKeyTable(std::string path) : m_Path(std::move(path)) {}

    // The key of the file that holds `word`, or nothing when the table is unusable.
    std::optional<std::string_view> FileKeyFor(std::string_view word);

    // Forgets what was read, so that the next lookup reads the resource again (tests swap fixture sets).
    void Reset();

    // The keys, read on first use; empty when the table is unusable.
    const std::vector<std::string>& Keys();

    // Parses the text of a key table; nothing (and `error` set) when it is unusable.
    static std::optional<std::vector<std::string>> Parse(std::string_view text, std::string& error);

private:
    void EnsureRead();

    std::string m_Path;
    std::vector<std::string> m_Keys;
    bool m_Read = false;
};
