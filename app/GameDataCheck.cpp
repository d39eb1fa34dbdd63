#include "GameDataCheck.h"

#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// A grid file of any dictionary: the first file of each folder the grids are written in.
bool HasGridFiles(const fs::path& folder) {
    for (const char* grids : {"grids-fr", "grids-en-twl", "grids-en-sowpods"}) {
        if (IsFile(folder / grids / "allgrids_0"))
            return true;
    }
    return false;
}

}  // namespace

std::string MissingGameDataNotice(const fs::path& folder, std::string_view buildHint) {
    std::vector<std::string> missing;
    if (!HasGridFiles(folder))
        missing.emplace_back("no grid files");
    // The hidden die is the first image the board shows.
    if (!IsFile(folder / "letters" / "letter_question.png"))
        missing.emplace_back("no letter images");
    if (missing.empty())
        return {};
    std::string what;
    for (const std::string& item : missing)
        what += (what.empty() ? "" : ", ") + item;
    return "The game's data is missing from " + folder.string() + " (" + what + "): build it with " +
           std::string(buildHint) + ", or give --resources a folder that holds it.";
}
