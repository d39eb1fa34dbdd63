#pragma once
// Whether a resources folder holds the game's data. An empty or wrong folder would open a board that waits
// forever with nothing on it; instead the player is told, in one line, what is missing and how to build
// it (the same line goes to the log).

#include <filesystem>
#include <string>
#include <string_view>

// The line to show, or empty when the folder holds grid files and the letter images. `buildHint` says how
// to build the data ("cmake --build build/release --target vorkal_resources").
std::string MissingGameDataNotice(const std::filesystem::path& folder, std::string_view buildHint);
