/*
 * Loads one board from the grid text files and answers questions about its words. LoadGridRandom
 * picks a dictionary, file and grid, a forced value winning over a drawn one, and turns to
 * LoadAnyGrid when that pick cannot be used. Both hand the two lines to TakeGrid and the numbers
 * to SetChoice. The length filter runs last, so word checks, the solution count and the maximum
 * score work on the filtered list. The file and grid numbers are -1 while the board is empty, and
 * the getters rely on that.
 */
#include "game/CGrid.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/SettingsKeys.h"
#include "engine/platform/Services.h"
#include "game/BoardCode.h"
#include "game/StringHelper.h"

namespace {

using EDictionary = CGlobalVar::EDictionary;

// A uniform integer from the platform; the lower bound when there is no generator.
int Draw(int minInclusive, int maxExclusive) {
    engine::Random* random = engine::GetServices().random;
    return random ? random->Range(minInclusive, maxExclusive) : minInclusive;
}

std::optional<std::string> LoadText(const std::string& path) {
    engine::Resources* resources = engine::GetServices().resources;
    return resources ? resources->LoadText(path) : std::nullopt;
}

// Forced dictionaries come from stored game records, so any number may turn up.
EDictionary ToDictionary(int value) {
    if (value == static_cast<int>(EDictionary::EnglishTWL))
        return EDictionary::EnglishTWL;
    if (value == static_cast<int>(EDictionary::EnglishSOWPODS))
        return EDictionary::EnglishSOWPODS;
    return EDictionary::French;
}

bool IsLettersLine(std::string_view line) {
    return line.size() == CGrid::kNbCells &&
           std::all_of(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The number of grids whose two lines are both ended by a line feed: a grid file ends every line, the last
// one included, so a grid cut off at the end of the file is not a whole grid.
int CountWholeGrids(std::string_view text) {
    // Integer division drops an unpaired line: three line feeds give one whole grid.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n') / 2);
}

// The lines of a text ended by a line feed, without it (what StringGetLine reads, before trimming).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Text after the last line feed is left out, so "A\nB" gives just "A" and the pairs agree with
    // CountWholeGrids. The views point into the text, which must outlive them.
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Split at every space, keeping empty pieces: "A  B" gives A, "", B and "" gives one empty word.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(' ', start)) != std::string_view::npos; start = end + 1)
        words.emplace_back(line.substr(start, end - start));
    // The last word has no space after it, so it is added here; for an empty line this is the
    // single empty word, which CheckWord refuses by its length.
    words.emplace_back(line.substr(start));
    return words;
}

}  // namespace

bool CGrid::LoadGridRandom() {
    CGlobalVar* global = CGlobalVar::Instance();
    const int forcedDictionary = global ? global->GetForcedLanguageDictionary() : -1;
    const int forcedFile = global ? global->GetForcedGridFile() : -1;
    const int forcedGrid = global ? global->GetForcedGridNumInFile() : -1;

    // Dictionary numbers start at 0 or above, so a negative forced value means that none is forced
    // and the current dictionary is used.
    const EDictionary dictionary =
        ToDictionary(forcedDictionary >= 0 ? forcedDictionary : static_cast<int>(CGlobalVar::m_Dictionary));
    int file = Draw(0, GridFileCount(dictionary));
    // A forced file number is not compared with the file count; if no such file loads, the
    // missing-file branch below takes over.
    if (forcedFile >= 0)
        file = forcedFile;
    const std::string path = GridFilePath(dictionary, file);
    engine::LogInfo("File = " + path);

    const std::optional<std::string> text = LoadText(path);
    int grid = Draw(0, text ? StringHelper::StringCountLines(*text) / 2 : 0);
    if (forcedGrid >= 0)
        grid = forcedGrid;
    // A forced grid serves one load, whether or not it could be read.
    if (global)
        global->ResetForcedGridFileAndNum();
    engine::LogInfo("Grid selected = " + std::to_string(grid));

    // The order of these tests matters: the text must exist before its lines are counted, and the
    // grid must be whole before its lines are read. The second count differs from the first in
    // ignoring a last line without its line feed.
    bool loaded = false;
    if (!text) {
        engine::LogWarning("Grid file missing: " + path + "; using another grid of the same dictionary");
    } else if (grid >= StringHelper::StringCountLines(*text) / 2) {
        engine::LogWarning("Grid " + std::to_string(grid) + " is not in " + path +
                           "; using another grid of the same dictionary");
    } else if (grid >= CountWholeGrids(*text)) {
        engine::LogWarning("Grid " + std::to_string(grid) + " of " + path +
                           " is cut off by the end of the file; using another grid of the same dictionary");
    } else {
        std::string letters = StringHelper::StringGetLine(*text, 2 * grid);
        if (!IsLettersLine(letters)) {
            engine::LogWarning("Grid " + std::to_string(grid) + " of " + path +
                               " does not have 16 letters A to Z; using another grid of the same dictionary");
        } else {
            TakeGrid(letters, StringHelper::StringGetLine(*text, 2 * grid + 1));
            SetChoice(file, grid);
            loaded = true;
        }
    }
    // The search runs only when the first pick failed. If it fails too, Clear makes the getters
    // return empty strings instead of parts of an earlier board.
    if (!loaded && !LoadAnyGrid(dictionary)) {
        Clear();
        engine::LogError("No grid of " + std::string(GridFolder(dictionary)) + " can be read");
        return false;
    }

    RemoveShorterWords(settings::Read(settings::kWordLengthMin));
    // Both ways of loading stay within this dictionary, so the board code names the one the grid
    // came from.
    m_Language = dictionary;
    return true;
}

bool CGrid::LoadAnyGrid(EDictionary Dictionary) {
    const int fileCount = GridFileCount(Dictionary);
    const int firstFile = Draw(0, fileCount);
    for (int k = 0; k < fileCount; ++k) {
        // Wraps round so that each file is tried once: with 10 files and a start at 7 the order is
        // 7, 8, 9, 0 and on to 6. The grids of a file are walked the same way.
        const int file = (firstFile + k) % fileCount;
        const std::string path = GridFilePath(Dictionary, file);
        const std::optional<std::string> text = LoadText(path);
        if (!text)
            continue;
        // Split once: a file of bad grids is searched in one pass, not one scan per grid.
        const std::vector<std::string_view> lines = SplitLines(*text);
        const int gridCount = static_cast<int>(lines.size() / 2);
        const int firstGrid = Draw(0, gridCount);
        for (int j = 0; j < gridCount; ++j) {
            const int grid = (firstGrid + j) % gridCount;
            const std::string letters = StringHelper::StringTrimEnd(lines[2 * grid]);
            if (!IsLettersLine(letters))
                continue;
            engine::LogInfo("File = " + path);
            engine::LogInfo("Grid selected = " + std::to_string(grid));
            TakeGrid(letters, StringHelper::StringTrimEnd(lines[2 * grid + 1]));
            SetChoice(file, grid);
            return true;
        }
    }
    return false;
}

void CGrid::TakeGrid(std::string_view Letters, std::string_view SolutionsLine) {
    m_Letters.fill('\0');
    std::copy_n(Letters.begin(), std::min<std::size_t>(Letters.size(), kNbCells), m_Letters.begin());
    // Only the letters are mirrored. Mirroring keeps neighbours together, so the solutions stay
    // traceable and need no change.
    TransformGrid();
    m_Solutions = SplitWords(SolutionsLine);
}

void CGrid::SetChoice(int GridFile, int GridNum) {
    m_GridFile = GridFile;
    m_GridNumInFile = GridNum;
    m_GridDebugName = std::to_string(GridFile) + "x" + std::to_string(GridNum);
}

void CGrid::Clear() {
    m_Letters.fill('\0');
    m_Solutions.clear();
    m_GridDebugName.clear();
    m_GridFile = -1;
    m_GridNumInFile = -1;
    m_TransformationVerticalFlip = 0;
    m_TransformationHorizontalFlip = 0;
}

std::string CGrid::GetLettersAsString() const {
    // The array has 16 characters even when empty, so without this test the result would be 16
    // zero characters, not an empty string.
    if (m_GridNumInFile < 0)
        return {};
    return std::string(m_Letters.begin(), m_Letters.end());
}

std::string CGrid::GetBoardCode() const {
    if (m_GridFile < 0 || m_GridNumInFile < 0)
        return {};
    return board_code::Format({static_cast<int>(m_Language), m_GridFile, m_GridNumInFile});
}

bool CGrid::CheckWord(std::string_view w) const {
    if (w.size() <= 1)
        return false;
    return std::find(m_Solutions.begin(), m_Solutions.end(), w) != m_Solutions.end();
}

int CGrid::GetWordScore(std::string_view w) {
    static constexpr int kScoreByLength[] = {1, 1, 2, 3, 5};  // 3 to 7 letters
    if (w.size() < 3)
        return 0;
    if (w.size() >= 8)
        return 11;
    // The table starts at 3 letters: a word of 5 reads index 2 and scores 2.
    return kScoreByLength[w.size() - 3];
}

int CGrid::GetScoreMax() const {
    int total = 0;
    // Words of 3, 5 and 8 letters add up to 1 + 2 + 11 = 14.
    for (const std::string& word : m_Solutions)
        total += GetWordScore(word);
    return total;
}

std::string_view CGrid::GridFolder(EDictionary Dictionary) {
    switch (Dictionary) {
        case EDictionary::EnglishTWL:
            return "grids-en-twl";
        case EDictionary::EnglishSOWPODS:
            return "grids-en-sowpods";
        default:
            return "grids-fr";
    }
}

int CGrid::GridFileCount(EDictionary Dictionary) {
    return Dictionary == EDictionary::EnglishTWL || Dictionary == EDictionary::EnglishSOWPODS ? 20 : 10;
}

std::string CGrid::GridFilePath(EDictionary Dictionary, int GridFile) {
    return std::string(GridFolder(Dictionary)) + "/allgrids_" + std::to_string(GridFile);
}

void CGrid::RemoveShorterWords(int MinWordLength) {
    if (MinWordLength < 4 || m_Solutions.empty())
        return;
    // The kept words go to a second list, so the original is still whole if the filter turns out
    // to keep nothing.
    std::vector<std::string> kept;
    for (const std::string& word : m_Solutions) {
        if (static_cast<int>(word.size()) >= MinWordLength)
            kept.push_back(word);
    }
    // A grid without a word of the minimum length keeps its list as it is.
    if (kept.empty() || kept.size() == m_Solutions.size())
        return;
    m_Solutions = std::move(kept);
}

void CGrid::TransformGrid() {
    // Both flags are drawn before either is applied. The flips swap rows and columns separately,
    // so applying them in the other order would give the same board.
    m_TransformationVerticalFlip = Draw(0, 2);
    m_TransformationHorizontalFlip = Draw(0, 2);
    if (m_TransformationHorizontalFlip == 1)
        TransformGrid_HorizontalFlip();
    if (m_TransformationVerticalFlip == 1)
        TransformGrid_VerticalFlip();
}

void CGrid::TransformGrid_HorizontalFlip() {
    for (int c = 0; c < 4; ++c) {
        // Stops at the middle, since going on would swap the rows back. For c = 1 and r = 0 it
        // swaps indices 1 and 13.
        for (int r = 0; r < 2; ++r)
            std::swap(m_Letters[c + 4 * r], m_Letters[c + 4 * (3 - r)]);
    }
}

void CGrid::TransformGrid_VerticalFlip() {
    for (int r = 0; r < 4; ++r) {
        // Half the columns are enough here too: for r = 1 and c = 0 it swaps indices 4 and 7.
        for (int c = 0; c < 2; ++c)
            std::swap(m_Letters[4 * r + c], m_Letters[4 * r + 3 - c]);
    }
}
