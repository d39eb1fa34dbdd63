#pragma once
// How many grids the shipped data holds for a dictionary: its grid files (allgrids_0, allgrids_1, ... up
// to the first one missing) and the whole grids in each, counted through the resources service when
// asked. Nothing is hard-coded, so a data build with more files or more grids per file is seen as it is.
//
//   const GridCatalogue catalogue = GridCatalogue::Count(CGlobalVar::EDictionary::French);
//   if (catalogue.Contains(3, 117)) ...

#include <optional>
#include <vector>

#include "core/CGlobalVar.h"

class GridCatalogue {
public:
    // Reads every grid file of the dictionary once, to count its grids.
    static GridCatalogue Count(CGlobalVar::EDictionary Dictionary);
    // The number of whole grids in one file (both lines ended by a line feed), or nothing when the file
    // does not exist. Loads that file alone.
    static std::optional<int> CountGridsInFile(CGlobalVar::EDictionary Dictionary, int GridFile);

    int FileCount() const { return static_cast<int>(m_GridsPerFile.size()); }
    int GridsInFile(int GridFile) const;
    int TotalGrids() const { return m_TotalGrids; }
    bool Contains(int GridFile, int GridNum) const;

    struct Place {
        int m_GridFile = 0;
        int m_GridNum = 0;
    };
    // The grid at `Index` when every grid is numbered file by file, from 0; nothing beyond the last.
    std::optional<Place> PlaceOf(int Index) const;

private:
    std::vector<int> m_GridsPerFile;
    int m_TotalGrids = 0;
};
