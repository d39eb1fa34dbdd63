#pragma once
// Reads a whole decimal float ("12", "-0.5", "1e3"), as std::from_chars does: no spaces, no '+', nothing
// left over. The web toolchain's standard library (libc++ 13) has no floating-point from_chars, so there
// the C library reads it; numbers keep the C locale in this game, so the decimal point is always '.'.

#include <string_view>

namespace engine {

bool ParseWholeFloat(std::string_view text, float& value);

// The same through strtof: what ParseWholeFloat uses where from_chars has no floats (built everywhere so
// that the two are tested against each other).
bool ParseWholeFloatWithStrtof(std::string_view text, float& value);

}  // namespace engine
