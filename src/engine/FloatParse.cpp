/*
 * Reads a complete piece of text as a float, through from_chars or strtof as chosen at compile
 * time; either way the caller's value changes only on success.
 */
#include "engine/FloatParse.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

bool ParseWholeFloatWithStrtof(std::string_view text, float& value) {
    // strtof also takes leading spaces, a '+' and hexadecimal, which from_chars refuses.
    if (text.empty() || text.front() == '+' ||
        text.find_first_of(" \t\n\r\f\vxXpP") != std::string_view::npos)
        return false;
    // strtof needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(copy.c_str(), &end);
    // Leftover text leaves end short, so "12a" fails; errno was cleared because strtof does not
    // reset it on success.
    if (errno == ERANGE || end != copy.c_str() + copy.size())
        return false;
    value = parsed;
    return true;
}

bool ParseWholeFloat(std::string_view text, float& value) {
#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_to_chars)
    return ParseWholeFloatWithStrtof(text, value);
#else
    float parsed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
#endif
}

}  // namespace engine
