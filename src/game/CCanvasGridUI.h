#pragma once
// A 4 by 4 grid of letter dice on a UI canvas: the play grid, and the small grids of the result and
// solutions dialogs and of the best-games list. Each die shows a letter image, possibly turned by a quarter
// turn, and its cell remembers where it lies on the screen so that touches can be matched to dice.
//
// Set-up (turns, hidden or random letters) happens in Awake, after the scene builder has set the flags; the
// dice are laid out on the first frame, so a dialog can hand its small grid letters and turns before the
// grid is first shown.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/CCell.h"
#include "game/DieTemplate.h"

class CCanvasGridUI : public engine::Component {
public:
    static constexpr int kNbCellsPerSide = 4;
    static constexpr int kCellCount = kNbCellsPerSide * kNbCellsPerSide;

    // What a character of the letters shows: the letter the cell keeps and the sprite path.
    struct LetterImage {
        char letter;
        std::string spritePath;
    };
    // `underline` asks for the underlined variants of M, N, W and Z, which tell them apart when turned.
    static LetterImage LetterImageFor(char c, bool underline);

    // Die size, step between neighbouring centres and the first centre (on each axis), in the grid's units.
    struct Layout {
        float dieSize;
        float step;
        float firstCentre;
    };
    // `side` is the smaller side of the grid's rectangle, `gap` the space between dice already divided by
    // the scale factor.
    static Layout ComputeLayout(float side, float scaleFactor, float gap);

    // Lays the dice out; once only.
    void Init();
    // Shows 16 new letters on the laid-out dice; nothing before the layout.
    void ChangeAllLetters(std::string_view NewLetters);
    // Asks for the images of `Letters` one a frame from now on (the resources keep what they decoded), so
    // that showing them later, at the first touch of a game, does not decode sixteen images in one frame.
    void PreloadLetters(std::string_view Letters);
    int GetCellIndex(int x, int y) const { return x + y * m_NbCells; }
    // Copies another grid's turns (the play grid's, for a dialog's copy of it).
    void SetLettersRotationFromCells(std::span<const CCell> Cells);
    // Draws a new quarter turn for every die.
    void RandomLettersOrientation();
    // The die under a screen position, the first in index order; null when none (or before the layout).
    // Each die is matched where it is drawn at the time of the call, not where it was laid out.
    CCell* GetCell(engine::Vec3 posScreenSpace, bool InteriorMargins);
    void ResetAllCellsStatus();
    // Measures every cell's screen centre and size again from its die as drawn now.
    void MeasureCells();
    // Indices of a path of neighbouring dice, each used once, spelling `word`; nothing when the grid has
    // no such path.
    std::optional<std::vector<int>> FindPath(std::string_view word) const;
    // The screen centres, as drawn now, of the dice of FindPath(word). Scripts trace words with it.
    std::optional<std::vector<engine::Vec2>> FindPathCentres(std::string_view word);

    bool m_FirstUpdate = true;
    bool m_InitReady = false;
    // Scene: builds each die.
    DieTemplate m_CellTemplate = MakeDie;
    // Row by row, index = column + 4 x row; hidden dice until letters are given.
    std::string m_Letters = std::string(kCellCount, '?');
    std::array<int, kCellCount> m_LettersAngles{};
    int m_NbCells = kNbCellsPerSide;
    // Scene: the grid lies on a world-space canvas.
    bool m_CanvasWorldSpace = false;
    // Divided once by the canvas scale factor at layout.
    float m_SpaceBetweenCells = 4;
    float m_CanvasScaleFactor = 1;
    bool m_RotateDices = false;
    // Scene: turn the dice at random even when the setting is off.
    bool m_ForceRandomOrientation = false;
    // Scene: never turn the dice, and never use underlined letters.
    bool m_ForceVerticalOrientation = false;
    // Scene: start with 16 random letters instead of hidden dice.
    bool m_InitWithRandomLetters = false;
    std::array<CCell, kCellCount> m_CellsArray{};
    // Letter images still to ask for.
    std::vector<std::string> m_PreloadPaths;

protected:
    void Awake() override;
    void Update() override;

private:
    // The character shown by die k; missing characters show as hidden dice.
    char LetterAt(int k) const;
    // Sets die k's sprite and its cell's letter from character k of m_Letters.
    void ShowLetter(int k);
    // The cell's screen centre and size from its die's world corners, through the die's canvas.
    static void MeasureCell(CCell& cell);
    float CanvasScaleFactor() const;
};
