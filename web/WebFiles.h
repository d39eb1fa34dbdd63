#pragma once
// Data files fetched from the page's server when first needed, into the folder the game reads its data
// from (pre.js does the fetching). Paths are the game's resource paths ("grids-fr/allgrids_3",
// "dic-fr-full\\dic_ABC").

#include <string>
#include <string_view>
#include <vector>

namespace web {

enum class FileState { Unknown = 0, Pending = 1, Ready = 2, Failed = 3 };

// Starts fetching the file unless it is already here or on its way.
void Fetch(std::string_view path);
FileState StateOf(std::string_view path);
// True when none of the files is still on its way (a failed one is reported by whoever reads it).
bool AllFetched(const std::vector<std::string>& paths);

}  // namespace web
