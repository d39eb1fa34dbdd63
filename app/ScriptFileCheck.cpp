#include "ScriptFileCheck.h"

#include <fstream>

namespace fs = std::filesystem;

std::string ScriptFileProblem(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status))
        return "no script at " + file.string();
    if (fs::is_directory(status))
        return file.string() + " is a folder, not a script";
    // Other kinds of file (a pipe, a device) are left to the reader, which reads them with care.
    if (!fs::is_regular_file(status))
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "cannot read the script " + file.string();
    // Looks for the first character of a line that is neither blank nor a comment; past a megabyte the
    // reader decides (it has its own limits).
    constexpr std::size_t kScanLimit = 1 << 20;
    bool inComment = false;
    std::size_t scanned = 0;
    for (char c; scanned < kScanLimit && in.get(c); ++scanned) {
        if (c == '\n')
            inComment = false;
        else if (!inComment && c == '#')
            inComment = true;
        else if (!inComment && c != ' ' && c != '\t' && c != '\r')
            return {};
    }
    if (scanned == kScanLimit)
        return {};
    return "the script " + file.string() + " holds no command";
}
