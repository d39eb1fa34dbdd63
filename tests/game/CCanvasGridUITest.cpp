/*
 * Checks the board of sixteen dice from its layout arithmetic to touches and word paths. The scene
 * tests call BuildGrid, whose callback can set the grid's fields, and the next app.Frame() lays
 * the dice out; before that, hit tests find nothing and ChangeAllLetters is ignored. Dice are
 * indexed column + 4 x row from the bottom-left, an order that the cells, m_Letters and
 * m_LettersAngles share. Later frames bring the cells' screen data in line with the drawn dice,
 * and touches and paths must agree with it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GridSceneFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/CCell.h"

using engine::Vec2;
using Status = CCell::ECellStatus;

namespace {

std::string SpriteOf(const CCell& cell) {
    const auto* image = cell.m_Die ? cell.m_Die->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : std::string("(none)");
}

// One letter per die and no repeats, so a letter names its die: F is index 5, which is Cell(1, 1).
constexpr const char* kLetters = "ABCDEFGHIJKLMNOP";

}  // namespace

TEST(CCanvasGridUILayout, FourDiceAndThreeGapsFillTheShorterSide) {
    // 400 x 500 at scale 1 with a gap of 4: dice 97 wide, centres 101 apart.
    const CCanvasGridUI::Layout layout = CCanvasGridUI::ComputeLayout(400, 1, 4);
    EXPECT_FLOAT_EQ(layout.dieSize, 97);
    EXPECT_FLOAT_EQ(layout.step, 101);
    EXPECT_FLOAT_EQ(layout.firstCentre, -151.5f);
}

TEST(CCanvasGridUILetters, CharacterToLetterAndSprite) {
    struct Case {
        char c;
        bool underline;
        char kept;
        const char* path;
    };
    // Capitals, the question mark and the space have images of their own; the other characters
    // tried here fall back to A, so a lower-case m does not become M. The underline flag matters
    // for M, N, W and Z, which can be mistaken for another letter when turned, and is ignored for
    // K.
    const Case cases[] = {
        {'K', false, 'K', "letters/letter_K"},          {'K', true, 'K', "letters/letter_K"},
        {'M', false, 'M', "letters/letter_M"},          {'M', true, 'M', "letters/letter_M_underline"},
        {'N', true, 'N', "letters/letter_N_underline"}, {'W', true, 'W', "letters/letter_W_underline"},
        {'Z', true, 'Z', "letters/letter_Z_underline"}, {'?', true, '?', "letters/letter_question"},
        {' ', true, ' ', "letters/letter_empty"},       {'m', true, 'A', "letters/letter_A"},
        {'\xC3', false, 'A', "letters/letter_A"},  // first byte of an accented letter
        {'1', false, 'A', "letters/letter_A"},
    };
    for (const Case& c : cases) {
        const CCanvasGridUI::LetterImage shown = CCanvasGridUI::LetterImageFor(c.c, c.underline);
        EXPECT_EQ(shown.letter, c.kept) << "character " << int(c.c);
        EXPECT_EQ(shown.spritePath, c.path) << "character " << int(c.c);
    }
}

TEST(CCellTest, HitTestEdgesAndInteriorMargin) {
    CCell cell;
    // The half sizes are 50 and 40, and 65 % of them give a central box reaching 32.5 across and
    // 26 up and down. So x = 135, 35 from the centre, is on the die but outside that box. The die
    // itself is null, since the centre and size given here are enough for the hit test.
    cell.Set(nullptr, 0, 0, 'A', {100, 200}, {100, 80}, 0);
    struct Case {
        Vec2 point;
        bool insideWhole;
        bool insideCentre;
    };
    const Case cases[] = {
        {{100, 200}, true, true},       {{150, 240}, true, false},  // the corner: edges count as inside
        {{150.01f, 200}, false, false}, {{100, 239.99f}, true, false},
        {{135, 200}, true, false},     // 70 % of the way to the right edge
        {{132.5f, 226}, true, true},   // exactly on the 65 % box's corner
        {{67.4f, 200}, true, false},   // just past it on the left
        {{100, 173.9f}, true, false},  // just past it at the bottom
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cell.IsInside(c.point, false), c.insideWhole) << c.point.x << "," << c.point.y;
        EXPECT_EQ(cell.IsInside(c.point, true), c.insideCentre) << c.point.x << "," << c.point.y;
    }
}

TEST(CCellTest, StatusTints) {
    EXPECT_EQ(CCell::StatusColor(Status::Default), engine::Color(0.9f, 0.9f, 0.9f, 1));
    EXPECT_EQ(CCell::StatusColor(Status::Selected), engine::Color(0.7f, 0.9f, 0.7f, 1));
    EXPECT_EQ(CCell::StatusColor(Status::LastSelected), engine::Color::FromRGBA8(95, 218, 147));
    EXPECT_EQ(CCell::StatusColor(Status::Grayed), engine::Color::FromRGBA8(119, 110, 101));
}

class CCanvasGridUITest : public GridSceneTest {};

TEST_F(CCanvasGridUITest, LaysOutSixteenDiceRowZeroAtTheBottom) {
    BuildGrid();
    // BuildGrid alone does not lay out the dice; the frame does, and m_InitReady tells the two
    // states apart.
    EXPECT_FALSE(grid->m_InitReady);
    app.Frame();
    ASSERT_TRUE(grid->m_InitReady);
    EXPECT_FALSE(grid->m_FirstUpdate);

    // The same four offsets serve columns and rows, and y grows upwards, so row 0 at -151.5 is the
    // lowest.
    const float centres[] = {-151.5f, -50.5f, 50.5f, 151.5f};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const CCell& cell = Cell(c, r);
            SCOPED_TRACE("column " + std::to_string(c) + " row " + std::to_string(r));
            ASSERT_NE(cell.m_Die, nullptr);
            EXPECT_EQ(cell.m_Die->parent(), &grid->gameObject());
            EXPECT_EQ(cell.m_Die->name(), "Cell_" + std::to_string(c + 4 * r));
            EXPECT_EQ(cell.m_i, c);
            EXPECT_EQ(cell.m_j, r);
            const engine::RectTransform& t = cell.m_Die->rectTransform();
            EXPECT_FLOAT_EQ(t.width(), 97);
            EXPECT_FLOAT_EQ(t.height(), 97);
            EXPECT_FLOAT_EQ(t.anchoredPosition.x, centres[c]);
            EXPECT_FLOAT_EQ(t.anchoredPosition.y, centres[r]);
            EXPECT_NEAR(cell.m_CenterPosition.x, kScreenCentre.x + centres[c], 1e-3);
            EXPECT_NEAR(cell.m_CenterPosition.y, kScreenCentre.y + centres[r], 1e-3);
            EXPECT_NEAR(cell.m_Size.x, 97, 1e-3);
            EXPECT_NEAR(cell.m_Size.y, 97, 1e-3);
        }
    }
    EXPECT_EQ(grid->GetCellIndex(3, 2), 11);
}

TEST_F(CCanvasGridUITest, ScaledCanvasKeepsTheDiceInsideTheGridOnScreen) {
    BuildGrid({}, 2);
    app.Frame();
    EXPECT_FLOAT_EQ(grid->m_CanvasScaleFactor, 2);
    EXPECT_FLOAT_EQ(grid->m_SpaceBetweenCells, 2);
    // The grid is 800 px square on screen: each die a quarter of it less the gaps, the same in every die.
    const float a = (400 * 2 - 3 * 2) * 0.25f;
    const float stepOnScreen = (2 + a / 2) * 2;
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(Cell(k, 0).m_Size.x, a, 1e-2);
        EXPECT_NEAR(Cell(k, 0).m_CenterPosition.x, kScreenCentre.x + (k - 1.5f) * stepOnScreen, 1e-2);
    }
    EXPECT_LT(a * 4, 800.0f + 1e-3f);
}

TEST_F(CCanvasGridUITest, HiddenDiceUntilLettersAreGivenAndNothingBeforeTheLayout) {
    BuildGrid();
    grid->ChangeAllLetters(kLetters);  // before the first frame: no effect at all
    // The call was dropped and not stored for later, so the dice come up with question marks in
    // the first frame.
    EXPECT_EQ(grid->m_Letters, std::string(16, '?'));
    app.Frame();
    for (const CCell& cell : grid->m_CellsArray) {
        EXPECT_EQ(cell.m_Letter, '?');
        EXPECT_EQ(SpriteOf(cell), "letters/letter_question");
        EXPECT_EQ(cell.m_Die->GetComponent<engine::Image>()->color, CCell::StatusColor(Status::Default));
    }

    // The letters fill the dice by index: b at index 1 goes to Cell(1, 0), and the space at index
    // 14 to Cell(2, 3).
    grid->ChangeAllLetters("AbCDEFGHIJKLMN P");
    EXPECT_EQ(Cell(0, 0).m_Letter, 'A');
    EXPECT_EQ(Cell(1, 0).m_Letter, 'A');  // lower case shows as A
    EXPECT_EQ(SpriteOf(Cell(1, 0)), "letters/letter_A");
    EXPECT_EQ(SpriteOf(Cell(3, 0)), "letters/letter_D");
    EXPECT_EQ(Cell(2, 3).m_Letter, ' ');
    EXPECT_EQ(SpriteOf(Cell(2, 3)), "letters/letter_empty");
    EXPECT_EQ(SpriteOf(Cell(3, 3)), "letters/letter_P");
    EXPECT_EQ(services.log.Count(engine::LogLevel::Warning), 0u);
}

// turned and underlined are the expected results. They are separate because forcing random turns
// rotates the dice without underlining them, while the setting does both.
struct OrientationCase {
    const char* name;
    int setting;
    bool forceRandom;
    bool forceVertical;
    bool turned;
    bool underlined;
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const OrientationCase& c, std::ostream* os) {
    *os << c.name;
}

class CCanvasGridUIOrientationTest : public GridSceneTest,
                                     public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(CCanvasGridUIOrientationTest, SettingTurnsDiceAndUnderlinesLookAlikes) {
    const OrientationCase& c = GetParam();
    // With a fixed seed the turns repeat from run to run, so the check that some die is turned
    // does not depend on luck.
    services.random.Seed(7);
    settings::Write(settings::kLettersOrientation, c.setting);
    BuildGrid([&](CCanvasGridUI& g) {
        g.m_ForceRandomOrientation = c.forceRandom;
        g.m_ForceVerticalOrientation = c.forceVertical;
    });
    app.Frame();
    // Each of these letters has an underlined image, so one expectation holds for all sixteen
    // dice.
    grid->ChangeAllLetters("MNWZMNWZMNWZMNWZ");

    bool anyTurned = false;
    for (const CCell& cell : grid->m_CellsArray) {
        EXPECT_GE(cell.m_Angle, 0);
        EXPECT_LE(cell.m_Angle, 3);
        EXPECT_FLOAT_EQ(cell.m_Die->rectTransform().rotationZ(), cell.m_Angle * 90.0f);
        anyTurned = anyTurned || cell.m_Angle != 0;
        EXPECT_EQ(SpriteOf(cell).ends_with("_underline"), c.underlined) << SpriteOf(cell);
    }
    EXPECT_EQ(anyTurned, c.turned);
}

// The names become part of the test names, where GoogleTest takes letters and digits but no
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, CCanvasGridUIOrientationTest,
                         ::testing::Values(OrientationCase{"Upright", 0, false, false, false, false},
                                           OrientationCase{"SettingOn", 1, false, false, true, true},
                                           OrientationCase{"ForcedRandom", 0, true, false, true, false},
                                           OrientationCase{"ForcedUprightWins", 1, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CCanvasGridUITest, ForcedUprightIgnoresTurnsCopiedFromAnotherGrid) {
    BuildGrid([](CCanvasGridUI& g) { g.m_ForceVerticalOrientation = true; });
    // Set after the build and before the first frame, the moment at which copied turns arrive; 2
    // would show as 180 degrees.
    grid->m_LettersAngles.fill(2);
    app.Frame();
    for (const CCell& cell : grid->m_CellsArray) {
        EXPECT_EQ(cell.m_Angle, 0);
        EXPECT_FLOAT_EQ(cell.m_Die->rectTransform().rotationZ(), 0);
    }
}

TEST_F(CCanvasGridUITest, CopiesTurnsFromCellsBeforeItsLayout) {
    std::array<CCell, 16> source{};
    for (int i = 0; i < 16; ++i)
        source[static_cast<std::size_t>(i)].m_Angle = i % 4;
    // A dialog hands its small grid the letters and turns after the scene started, before showing it.
    BuildGrid();
    // Written directly, because ChangeAllLetters has no effect before the layout.
    grid->m_Letters = kLetters;
    grid->SetLettersRotationFromCells(source);
    grid->SetLettersRotationFromCells({});  // nothing given: unchanged
    app.Frame();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(grid->m_CellsArray[static_cast<std::size_t>(i)].m_Angle, i % 4);
        EXPECT_EQ(grid->m_CellsArray[static_cast<std::size_t>(i)].m_Letter, kLetters[i]);
    }
    // A shorter array copies what it has.
    grid->SetLettersRotationFromCells(std::span<const CCell>(source).first(2).subspan(1));
    // The span holds one cell, source[1] with angle 1. Index 0 changes from 0 to 1, and index 1
    // keeps the 1 it got from the full copy.
    EXPECT_EQ(grid->m_LettersAngles[0], 1);
    EXPECT_EQ(grid->m_LettersAngles[1], 1);
}

TEST_F(CCanvasGridUITest, RandomLettersWhenAsked) {
    BuildGrid([](CCanvasGridUI& g) { g.m_InitWithRandomLetters = true; });
    ASSERT_EQ(grid->m_Letters.size(), 16u);
    for (char c : grid->m_Letters) {
        EXPECT_GE(c, 'A');
        EXPECT_LE(c, 'Z');
    }
    // Rules out one letter repeated sixteen times, which the range check alone would accept.
    EXPECT_NE(grid->m_Letters, std::string(16, grid->m_Letters[0]));
}

TEST_F(CCanvasGridUITest, HitTestFindsTheDieUnderAPoint) {
    BuildGrid();
    EXPECT_EQ(grid->GetCell(kScreenCentre, false), nullptr);  // before the layout
    app.Frame();
    // A point 0.7 of the way out is past the central 65 % but still on the die. The gap point
    // below lies 50.5 from a centre, past the die's half width of 48.5 and before the next die at
    // 52.5.
    EXPECT_EQ(grid->GetCell(At(2, 1), true), &Cell(2, 1));
    EXPECT_EQ(grid->GetCell(At(2, 1, 0.7f), false), &Cell(2, 1));
    EXPECT_EQ(grid->GetCell(At(2, 1, 0.7f), true), nullptr);
    // In the gap between two dice, and outside the grid.
    EXPECT_EQ(grid->GetCell(At(2, 1) + Vec2{50.5f, 0}, false), nullptr);
    EXPECT_EQ(grid->GetCell({10, 10}, false), nullptr);
}

TEST_F(CCanvasGridUITest, ASharedEdgeGoesToTheLowerIndex) {
    // Edges count as inside, so a point on a shared edge belongs to more than one die. The screen
    // centre is a corner of dice 5, 6, 9 and 10, and index 5, Cell(1, 1), wins.
    BuildGrid([](CCanvasGridUI& g) { g.m_SpaceBetweenCells = 0; });
    app.Frame();
    // Dice 100 wide touching each other: column edges at -100, 0, 100 from the centre.
    EXPECT_EQ(grid->GetCell(kScreenCentre + Vec2{-100, -150}, false), &Cell(0, 0));
    EXPECT_EQ(grid->GetCell(kScreenCentre + Vec2{0, 50}, false), &Cell(1, 2));
    EXPECT_EQ(grid->GetCell(kScreenCentre, false), &Cell(1, 1));
}

// What moves the drawn dice after the layout: the screen, its density, the grid's own turn and scale.
struct RedrawCase {
    const char* name;
    engine::Vec2 screen;
    float canvasScale;
    float gridTurn;
    float gridScale;
};

[[maybe_unused]] void PrintTo(const RedrawCase& c, std::ostream* os) {
    *os << c.name;
}

class CCanvasGridUIRedrawTest : public GridSceneTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(CCanvasGridUIRedrawTest, TouchesMatchTheDiceWhereTheyAreDrawnNow) {
    const RedrawCase& c = GetParam();
    BuildGrid([](CCanvasGridUI& g) { g.m_Letters = kLetters; });
    app.Frame();
    // Kept to prove at the end that the case really moved the dice; if it had not, stale positions
    // would pass unnoticed.
    const Vec2 laidOut = Cell(0, 0).m_CenterPosition;

    services.device.width = static_cast<int>(c.screen.x);
    services.device.height = static_cast<int>(c.screen.y);
    canvas->SetScaleFactor(c.canvasScale);
    grid->rectTransform().localRotationZ = c.gridTurn;
    grid->rectTransform().localScale = {c.gridScale, c.gridScale, 1};
    app.Frame();

    for (int k = 0; k < 16; ++k) {
        CCell& cell = grid->m_CellsArray[static_cast<std::size_t>(k)];
        SCOPED_TRACE("die " + std::to_string(k));
        // Where the die is drawn: its rectangle's world corners, which are screen pixels on this canvas.
        const auto corners = cell.m_Die->rectTransform().GetWorldCorners();
        const Vec2 centre = ((corners[0] + corners[2]) * 0.5f).xy();
        // 70 % of the way from the centre to the middle of the die's drawn right edge.
        const Vec2 rightEdge = ((corners[2] + corners[3]) * 0.5f).xy();
        // Measured along the die's own axis. In the case turned by 30 degrees the point lies 0.61
        // half widths across and 0.35 up on screen, which an unturned box would wrongly count as
        // the centre.
        const Vec2 nearEdge = centre + (rightEdge - centre) * 0.7f;
        EXPECT_EQ(grid->GetCell({centre.x, centre.y, 0}, true), &cell);
        EXPECT_EQ(grid->GetCell({nearEdge.x, nearEdge.y, 0}, false), &cell);
        EXPECT_NE(grid->GetCell({nearEdge.x, nearEdge.y, 0}, true), &cell);
        // The cell's screen data follow the die, for whoever reads them (the script's word tracer).
        EXPECT_NEAR(cell.m_CenterPosition.x, centre.x, 1e-2);
        EXPECT_NEAR(cell.m_CenterPosition.y, centre.y, 1e-2);
    }
    EXPECT_NE(Cell(0, 0).m_CenterPosition, laidOut);
    // E is index 4, Cell(0, 1), so the path must end on its present centre and not on the one from
    // the first layout.
    auto path = grid->FindPathCentres("ABFE");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ((*path)[3], Cell(0, 1).m_CenterPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CCanvasGridUIRedrawTest,
    ::testing::Values(RedrawCase{"ResizedToLandscape", {1920, 1080}, 1, 0, 1},
                      RedrawCase{"DenserScreen", {2160, 3840}, 2, 0, 1},
                      RedrawCase{"TurnedGrid", {1080, 1920}, 1, 30, 1},
                      RedrawCase{"ShrunkGridOnASmallerScreen", {720, 1280}, 1, 0, 0.6f},
                      RedrawCase{"TurnedScaledGridOnADenserScreen", {1440, 2560}, 1.5f, -90, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CCanvasGridUITest, TintsAndResetsDice) {
    BuildGrid();
    app.Frame();
    Cell(0, 0).SetStatus(Status::Selected);
    Cell(1, 0).SetStatus(Status::LastSelected);
    EXPECT_EQ(Cell(0, 0).m_Die->GetComponent<engine::Image>()->color, CCell::StatusColor(Status::Selected));
    grid->ResetAllCellsStatus();
    for (const CCell& cell : grid->m_CellsArray)
        EXPECT_EQ(cell.m_Die->GetComponent<engine::Image>()->color, CCell::StatusColor(Status::Default));
}

TEST_F(CCanvasGridUITest, FindsThePathThatSpellsAWord) {
    BuildGrid([](CCanvasGridUI& g) { g.m_Letters = kLetters; });
    app.Frame();
    // Row 0 is A B C D, row 1 E F G H: ABFE turns back along row 1; AC skips a die.
    auto path = grid->FindPathCentres("ABFE");
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(path->size(), 4u);
    EXPECT_EQ((*path)[2], Cell(1, 1).m_CenterPosition);
    EXPECT_EQ((*path)[3], Cell(0, 1).m_CenterPosition);
    EXPECT_FALSE(grid->FindPathCentres("AC").has_value());
    // There is one A on the board, and a path may not use the same die twice.
    EXPECT_FALSE(grid->FindPathCentres("ABA").has_value());
}

TEST(CCanvasGridUIMissingImages, EmptyImagesAndOneWarningPerDie) {
    // The folder is one that does not exist, so no image can load. The services are declared
    // before the app that is built on them, so they outlive it.
    engine::HeadlessServices services{"/nonexistent-letters"};
    engine::HeadlessApp app{services};
    CCanvasGridUI* grid = nullptr;
    app.engine().RegisterScene("grid", [&](engine::GameObject& root) {
        auto* canvasObject = engine::GameObject::Create("Canvas", &root);
        canvasObject->AddComponent<engine::Canvas>();
        grid = engine::GameObject::Create("GridCanvasUI", canvasObject)->AddComponent<CCanvasGridUI>();
    });
    // grid is null until the scene function has run, so a failed load must stop the test here.
    ASSERT_TRUE(app.engine().LoadSceneNow("grid"));
    app.Frame();
    for (const CCell& cell : grid->m_CellsArray)
        EXPECT_EQ(SpriteOf(cell), "(none)");
    // All dice ask for the same question-mark image, yet the warning comes once for each die.
    EXPECT_EQ(services.log.Count(engine::LogLevel::Warning), 16u);
    EXPECT_TRUE(services.log.Contains("letters/letter_question"));
}
