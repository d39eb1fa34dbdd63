/*
 * Passes file requests and state queries to functions on the page's Module object, with paths
 * brought to one spelling first.
 */
#include "WebFiles.h"

#include <emscripten.h>

#include <algorithm>

namespace web {

namespace {

EM_JS(void, VorkalFetchFile, (const char* path), { Module.vorkalFetchFile(UTF8ToString(path)); });

EM_JS(int, VorkalFileState, (const char* path), { return Module.vorkalFileState(UTF8ToString(path)); });

// Makes "dic-fr-full\\dic_ABC" and "dic-fr-full/dic_ABC" name the same file.
std::string Normalized(std::string_view path) {
    std::string clean(path);
    std::replace(clean.begin(), clean.end(), '\\', '/');
    return clean;
}

}  // namespace

void Fetch(std::string_view path) {
    VorkalFetchFile(Normalized(path).c_str());
}

FileState StateOf(std::string_view path) {
    // The page's numbers must match the FileState values, so 2 reads as Ready.
    return static_cast<FileState>(VorkalFileState(Normalized(path).c_str()));
}

bool AllFetched(const std::vector<std::string>& paths) {
    // Unknown and Failed count as done here, and an empty list gives true.
    return std::none_of(paths.begin(), paths.end(),
                        [](const std::string& path) { return StateOf(path) == FileState::Pending; });
}

}  // namespace web
