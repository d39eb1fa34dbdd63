#pragma once
// The line operations with which grid files are read. Lines end with a line feed; a line is read without
// it and without trailing carriage returns, tabs and spaces, so files with CR LF line ends read the same.

#include <string>
#include <string_view>

class StringHelper {
public:
    // 0 for an empty text, else the number of line feeds plus 1.
    static int StringCountLines(std::string_view s);
    // Line `LineIndex` (from 0), trimmed at its end. Only lines ended by a line feed are returned: past the
    // last line feed (or for a negative index) the result is empty.
    static std::string StringGetLine(std::string_view s, int LineIndex);
    // `s` without the run of CR, LF, tab and space characters at its end.
    static std::string StringTrimEnd(std::string_view s);
};
