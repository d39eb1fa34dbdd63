/*
 * Scripted finger movements are played on a real letter grid in the headless app, and the word,
 * tints and submissions they leave behind are compared with what is expected. A Step turns into at
 * most one pointer call and then one frame, so the tracer sees the positions one at a time. The
 * tracer asks a fake host for the minimum length and whether play is allowed, and reports words
 * back to it. The table of cases covers path building from start to release, and the separate
 * tests cover tints, holding still, clean-up and the loss of playability.
 */
#include "game/Mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GridSceneFixture.h"
#include "engine/ui/Image.h"
#include "game/IWordTracerHost.h"

using engine::Vec2;
using Status = CCell::ECellStatus;

namespace {

// Stands in for the game: records what the tracer shows and submits.
class FakeGame : public IWordTracerHost {
public:
    bool IsPlayable() const override { return playable; }
    int MinimumWordLength() const override { return minimumLength; }
    void OnUpdateInputWord(std::string_view w) override { shown.emplace_back(w); }
    // Accepts whatever it is given, so a word missing from the list was held back by the tracer
    // and not refused here.
    bool OnValidateInputWord(std::string_view w) override {
        submitted.emplace_back(w);
        return true;
    }
    CCanvasGridUI* GridCanvasUI() const override { return grid; }

    bool playable = true;
    int minimumLength = 3;
    CCanvasGridUI* grid = nullptr;
    std::vector<std::string> shown;
    std::vector<std::string> submitted;
};

// Row 0 (bottom) reads A B C D, row 1 E F G H, row 2 I J K L, row 3 M N O P.
constexpr const char* kLetters = "ABCDEFGHIJKLMNOP";

// The defaults let Up and Wait be written without a target; a Wait leaves the pointer as it is and
// only lets a frame pass.
struct Step {
    enum Kind { Down, Move, Up, Wait } kind;
    int column = 0;
    int row = 0;
    // How far from the die's centre towards its right edge (1 = on the edge).
    float towardsEdge = 0;
    bool offGrid = false;
};
Step D(int c, int r, float edge = 0) {
    return {Step::Down, c, r, edge};
}
Step M(int c, int r, float edge = 0) {
    return {Step::Move, c, r, edge};
}
Step U() {
    return {Step::Up};
}
Step W() {
    return {Step::Wait};
}
Step DownOffGrid() {
    return {Step::Down, 0, 0, 0, true};
}

}  // namespace

class MouseTest : public GridSceneTest {
protected:
    void SetUp() override {
        // The tracer gets its host inside the scene builder, before it wakes. The host gets the
        // grid only afterwards, because the builder is what fills the fixture's grid pointer.
        BuildGrid({}, 1, {400, 400}, [this](engine::GameObject& canvasObject) {
            mouse = engine::GameObject::Create("Mouse", &canvasObject)->AddComponent<Mouse>();
            mouse->m_Game = &game;
        });
        game.grid = grid;
        app.Frame();
        grid->ChangeAllLetters(kLetters);
        // Drops whatever was shown while the scene started, so that the tests judge only words
        // caused by their own steps.
        game.shown.clear();
    }

    void Play(const Step& step) {
        // The point (5, 5) is well outside the grid, which is 400 wide around x = 540 and so
        // begins at x = 340. For Up and Wait the point is computed from the default die and not
        // used.
        const Vec2 point = step.offGrid ? Vec2{5, 5} : At(step.column, step.row, step.towardsEdge);
        switch (step.kind) {
            case Step::Down:
                app.PointerDown(point);
                break;
            case Step::Move:
                app.PointerMove(point);
                break;
            case Step::Up:
                app.PointerUp();
                break;
            case Step::Wait:
                break;
        }
        app.Frame();
    }
    void Play(const std::vector<Step>& steps) {
        for (const Step& s : steps)
            Play(s);
    }

    // Works back from the colour drawn on the die to its status, so the test checks what the
    // player sees. The first matching status wins, which needs the four colours to differ.
    Status Tint(int c, int r) {
        const engine::Color color = Cell(c, r).m_Die->GetComponent<engine::Image>()->color;
        for (Status s : {Status::Default, Status::Selected, Status::LastSelected, Status::Grayed}) {
            if (CCell::StatusColor(s) == color)
                return s;
        }
        ADD_FAILURE() << "unknown tint";
        return Status::Grayed;
    }
    void ExpectAllDefault() {
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(Tint(k % 4, k / 4), Status::Default) << "die " << k;
    }

    FakeGame game;
    Mouse* mouse = nullptr;
};

// The expected word is empty once the finger is lifted; what was handed to the host by then is
// listed in order in the last field.
struct TraceCase {
    const char* name;
    std::vector<Step> steps;
    int minimumLength;
    const char* word;  // the word under way after the steps
    std::vector<std::string> submitted;
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.name;
}

class MouseTraceTest : public MouseTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(MouseTraceTest, Traces) {
    const TraceCase& c = GetParam();
    game.minimumLength = c.minimumLength;
    Play(c.steps);
    EXPECT_EQ(mouse->m_InputWord, c.word);
    // The tracer keeps the length apart from the text, and the two must agree after additions,
    // steps back and clearing.
    EXPECT_EQ(static_cast<std::size_t>(mouse->m_CellsStringSize), std::string(c.word).size());
    EXPECT_EQ(game.submitted, c.submitted);
    // A trace that never caught a die may have shown nothing, and back() on an empty vector is
    // undefined.
    if (!game.shown.empty()) {
        EXPECT_EQ(game.shown.back(), c.word);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MouseTraceTest,
    ::testing::Values(
        TraceCase{"StepBackUndoesTheLastDie", {D(0, 0), M(1, 0), M(2, 0), M(1, 0)}, 3, "AB", {}},
        TraceCase{"StepBackTwice", {D(0, 0), M(1, 0), M(2, 0), M(1, 0), M(0, 0)}, 3, "A", {}},
        TraceCase{"JumpOverADieAddsNothing", {D(0, 0), M(2, 0)}, 3, "A", {}},
        TraceCase{"PassingThroughAddsTheDieBetween", {D(0, 0), M(2, 0), M(1, 0), M(2, 0)}, 3, "ABC", {}},
        TraceCase{"DiagonalNeighbour", {D(0, 0), M(1, 1), M(2, 2), M(3, 3)}, 3, "AFKP", {}},
        TraceCase{"FirstDieOfThreeIsNotTakenAgain", {D(0, 0), M(1, 0), M(1, 1), M(0, 0)}, 3, "ABF", {}},
        TraceCase{"TwoLettersAreNotSubmitted", {D(0, 0), M(1, 0), U()}, 3, "", {}},
        TraceCase{"ThreeLettersAreSubmittedOnce", {D(0, 0), M(1, 0), M(2, 0), U(), W(), W()}, 3, "", {"ABC"}},
        TraceCase{"MinimumLengthFour", {D(0, 0), M(1, 0), M(2, 0), U()}, 4, "", {}},
        TraceCase{"PressNearAnEdgeStartsAnEmptyPath", {D(0, 0, 0.8f)}, 3, "", {}},
        TraceCase{"EmptyPathCatchesAnyPartOfADie", {D(0, 0, 0.8f), M(1, 0, 0.95f)}, 3, "B", {}},
        TraceCase{"ThenOnlyCentresCatch", {D(0, 0), M(1, 0, 0.8f), M(1, 0, 0.6f)}, 3, "AB", {}},
        TraceCase{"BeganOffTheGrid", {DownOffGrid(), W(), M(2, 1, 0.95f), M(3, 1)}, 3, "GH", {}},
        TraceCase{"LiftedOffTheGridStillSubmits", {D(3, 3), M(2, 3), M(1, 3), U()}, 3, "", {"PON"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, TintsFollowThePathAndAStepBack) {
    Play({D(0, 0), M(1, 0)});
    EXPECT_EQ(Tint(0, 0), Status::Selected);
    EXPECT_EQ(Tint(1, 0), Status::LastSelected);
    Play({M(2, 0), M(1, 0)});
    EXPECT_EQ(Tint(0, 0), Status::Selected);
    // Last again: the stronger tint shows where the trace goes on.
    EXPECT_EQ(Tint(1, 0), Status::LastSelected);
    EXPECT_EQ(Tint(2, 0), Status::Default);
    EXPECT_EQ(mouse->m_LastCell, &Cell(1, 0));
}

TEST_F(MouseTest, HoldingStillAddsTheDieOnce) {
    Play(D(1, 1));
    for (int i = 0; i < 20; ++i)
        Play(W());
    EXPECT_EQ(mouse->m_InputWord, "F");
    // The host hears of F once over 21 frames, so an unchanged word is not sent again.
    EXPECT_EQ(std::count(game.shown.begin(), game.shown.end(), "F"), 1);
}

TEST_F(MouseTest, ReleaseAlwaysClearsTintsAndTheLabel) {
    for (int minimum : {3, 5}) {
        SCOPED_TRACE(minimum);
        game.minimumLength = minimum;
        // Both rounds share one fake host, and the ABC submitted with minimum 3 would otherwise be
        // counted in the round with minimum 5.
        game.submitted.clear();
        Play({D(0, 0), M(1, 0), M(2, 0), U()});
        EXPECT_EQ(game.submitted.size(), minimum == 3 ? 1u : 0u);
        EXPECT_FALSE(mouse->m_InputInProgress);
        EXPECT_EQ(mouse->m_LastCell, nullptr);
        EXPECT_EQ(game.shown.back(), "");
        ExpectAllDefault();
    }
}

TEST_F(MouseTest, LosingPlayabilityMidTraceDropsTheTrace) {
    Play({D(0, 0), M(1, 0), M(2, 0)});
    game.playable = false;  // time over, or a dialog opened, with the finger down
    Play(W());
    EXPECT_FALSE(mouse->m_InputInProgress);
    EXPECT_EQ(mouse->m_InputWord, "");
    EXPECT_EQ(mouse->m_CellsStringSize, 0);
    EXPECT_EQ(game.shown.back(), "");
    ExpectAllDefault();

    // Playable again with the finger still down: nothing resumes, and lifting it submits nothing.
    game.playable = true;
    Play({M(3, 0), M(3, 1), U(), W()});
    EXPECT_TRUE(game.submitted.empty());
    EXPECT_EQ(mouse->m_InputWord, "");

    // Every later loss of playability drops the trace too, not only the first.
    Play({D(0, 1), M(1, 1), M(2, 1)});
    game.playable = false;
    // The finger is lifted in a frame where play is not allowed. The three letters would be long
    // enough, yet they must not be submitted then, nor in the next frame when play is allowed
    // again.
    Play(U());
    game.playable = true;
    Play(W());
    EXPECT_TRUE(game.submitted.empty());
    ExpectAllDefault();
}

TEST_F(MouseTest, NoTraceWhileNotPlayable) {
    game.playable = false;
    Play({D(0, 0), M(1, 0)});
    EXPECT_FALSE(mouse->m_InputInProgress);
    game.playable = true;
    // A press made while play was not allowed does not count later: moving on with the same finger
    // starts no path, so a new press is needed.
    Play({M(2, 0), U()});
    EXPECT_EQ(mouse->m_InputWord, "");
    EXPECT_TRUE(game.submitted.empty());
    ExpectAllDefault();
}
