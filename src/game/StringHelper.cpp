/*
 * Finds lines by scanning for line feeds from the start of the text at each call, so reading a
 * file line by line passes over its earlier lines again every time.
 */
#include "game/StringHelper.h"

#include <algorithm>

int StringHelper::StringCountLines(std::string_view s) {
    if (s.empty())
        return 0;
    return static_cast<int>(std::count(s.begin(), s.end(), '\n')) + 1;
}

std::string StringHelper::StringGetLine(std::string_view s, int LineIndex) {
    if (LineIndex < 0)
        return {};
    std::size_t lineStart = 0;
    for (int line = 0;; ++line) {
        const std::size_t lineEnd = s.find('\n', lineStart);
        // With "a\nb", index 0 gives "a" and index 1 ends here.
        if (lineEnd == std::string_view::npos)
            return {};
        if (line == LineIndex)
            return StringTrimEnd(s.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
    }
}

std::string StringHelper::StringTrimEnd(std::string_view s) {
    const std::size_t last = s.find_last_not_of("\r\n\t ");
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}
