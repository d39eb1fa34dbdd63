#pragma once
// The path rules every resources folder follows, whatever reads its files: a resource path is relative to
// the folder, a backslash is a folder separator ("dic-fr-full\dic_ABC"), and a path that is empty,
// absolute or climbs out with ".." is refused.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The path with slashes only, or nothing when it is refused.
std::optional<std::string> ResourceRelativePath(std::string_view path);

}  // namespace engine
