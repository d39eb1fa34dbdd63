/*
 * Turns backslashes into slashes first, then refuses by whole segments, so "a\..\b" is caught
 * while "a..b" passes.
 */
#include "engine/platform/ResourcePath.h"

#include <algorithm>

namespace engine {

std::optional<std::string> ResourceRelativePath(std::string_view path) {
    std::string relative(path);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (relative.empty() || relative.front() == '/')
        return std::nullopt;
    std::size_t start = 0;
    while (start <= relative.size()) {
        // The last segment has no slash after it, so its end is clamped to the length and the loop
        // then stops.
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (std::string_view(relative).substr(start, end - start) == "..")
            return std::nullopt;
        start = end + 1;
    }
    return relative;
}

}  // namespace engine
