#include "game/GridCatalogue.h"

#include <algorithm>
#include <string>

#include "engine/platform/Services.h"
#include "game/CGrid.h"

namespace {

// Far beyond any data build; only stops a resources folder that answers every path.
constexpr int kMaxFiles = 1000;

std::optional<int> CountGrids(const std::string& path) {
    engine::Resources* resources = engine::GetServices().resources;
    const std::optional<std::string> text = resources ? resources->LoadText(path) : std::nullopt;
    if (!text)
        return std::nullopt;
    // What the grid loader accepts: a grid whose solutions line is cut off by the end of the file is not one.
    return static_cast<int>(std::count(text->begin(), text->end(), '\n') / 2);
}

}  // namespace

GridCatalogue GridCatalogue::Count(CGlobalVar::EDictionary Dictionary) {
    GridCatalogue catalogue;
    for (int file = 0; file < kMaxFiles; ++file) {
        const std::optional<int> grids = CountGrids(CGrid::GridFilePath(Dictionary, file));
        if (!grids)
            break;
        catalogue.m_GridsPerFile.push_back(*grids);
        catalogue.m_TotalGrids += *grids;
    }
    if (catalogue.m_TotalGrids == 0)
        engine::LogWarning("No grid found in " + std::string(CGrid::GridFolder(Dictionary)));
    return catalogue;
}

std::optional<int> GridCatalogue::CountGridsInFile(CGlobalVar::EDictionary Dictionary, int GridFile) {
    if (GridFile < 0)
        return std::nullopt;
    return CountGrids(CGrid::GridFilePath(Dictionary, GridFile));
}

int GridCatalogue::GridsInFile(int GridFile) const {
    return GridFile >= 0 && GridFile < FileCount() ? m_GridsPerFile[GridFile] : 0;
}

bool GridCatalogue::Contains(int GridFile, int GridNum) const {
    return GridNum >= 0 && GridNum < GridsInFile(GridFile);
}

std::optional<GridCatalogue::Place> GridCatalogue::PlaceOf(int Index) const {
    if (Index < 0)
        return std::nullopt;
    for (int file = 0; file < FileCount(); ++file) {
        if (Index < m_GridsPerFile[file])
            return Place{file, Index};
        Index -= m_GridsPerFile[file];
    }
    return std::nullopt;
}
