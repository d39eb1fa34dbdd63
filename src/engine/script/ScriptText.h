#pragma once
// How a script line is read: words (a quoted word may hold spaces and \n, \t, \" and \\ escapes),
// numbers, and texts quoted back in the same form for messages.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::script {

// Splits a command line into words; false (with the reason in `error`) for an unterminated quote.
bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error);
// The whole text as a number, or nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// The text in double quotes, with its line feeds, quotes and backslashes escaped.
std::string Quote(std::string_view text);

}  // namespace engine::script
