#pragma once
// One game's board: the 16 letters of a 4 by 4 grid and every word that can be traced on it. Grids come
// from precomputed grid files, two lines per grid (the letters row by row, then the solutions separated by
// spaces), so checking a word is a lookup in that list.
//
//   CGrid grid;
//   if (grid.LoadGridRandom() && grid.CheckWord("TREE"))
//       score += CGrid::GetWordScore("TREE");

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/CGlobalVar.h"

class CGrid {
public:
    static constexpr int kNbCells = 16;

    // Picks a grid file and a grid in it at random (or the grid forced for a replay, which is then cleared),
    // mirrors it at random and drops the solutions shorter than the minimum word length. A grid that cannot
    // be read (missing file, grid number beyond the file, bad letters line) is logged and replaced by a
    // random grid of the same dictionary. False, with the grid left empty, when the dictionary has no
    // readable grid at all.
    [[nodiscard]] bool LoadGridRandom();

    // The 16 letters in index order (column + 4 x row); empty before a grid is loaded.
    std::string GetLettersAsString() const;
    const std::string& GetDebugName() const { return m_GridDebugName; }
    // The board's code for other players ("FR-3-117-3", see BoardCode.h); empty before a grid is loaded.
    std::string GetBoardCode() const;
    // Whether the word (two letters or more) is one of the solutions; exact, case-sensitive.
    bool CheckWord(std::string_view w) const;
    // Points of a word by its length alone: 0 below 3 letters, then 1, 1, 2, 3, 5, and 11 from 8 letters.
    static int GetWordScore(std::string_view w);
    // Sum of the scores of every solution.
    int GetScoreMax() const;
    int GetNbSolutions() const { return static_cast<int>(m_Solutions.size()); }

    // The folder of a dictionary's grid files; any value but the two English ones is French.
    static std::string_view GridFolder(CGlobalVar::EDictionary Dictionary);
    static int GridFileCount(CGlobalVar::EDictionary Dictionary);
    // "grids-fr/allgrids_7".
    static std::string GridFilePath(CGlobalVar::EDictionary Dictionary, int GridFile);

    // After mirroring, row by row: column c, row r at c + 4 x r. All zero while no grid is loaded.
    std::array<char, kNbCells> m_Letters{};
    // In file order, after the minimum-length filter.
    std::vector<std::string> m_Solutions;
    // File number, "x", grid number ("3x127").
    std::string m_GridDebugName;
    int m_GridFile = -1;
    int m_GridNumInFile = -1;
    CGlobalVar::EDictionary m_Language = CGlobalVar::EDictionary::French;
    // Which mirrors were applied; recorded only.
    int m_TransformationVerticalFlip = 0;
    int m_TransformationHorizontalFlip = 0;

    // The steps of a load, open to tests.

    // Keeps only the solutions of at least `MinWordLength` letters, unless that would keep all or none of
    // them; a minimum below 4 keeps everything.
    void RemoveShorterWords(int MinWordLength);
    // Draws the two mirror flags and applies them: top-bottom first, then left-right.
    void TransformGrid();
    // Swaps rows 0 and 3, 1 and 2.
    void TransformGrid_HorizontalFlip();
    // Swaps columns 0 and 3, 1 and 2.
    void TransformGrid_VerticalFlip();

private:
    // Copies a checked letters line, mirrors it and splits the solutions line.
    void TakeGrid(std::string_view Letters, std::string_view SolutionsLine);
    // Looks for any readable grid of the dictionary, from a random file and grid on.
    bool LoadAnyGrid(CGlobalVar::EDictionary Dictionary);
    void SetChoice(int GridFile, int GridNum);
    void Clear();
};
