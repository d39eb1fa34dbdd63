// A short game played by a script on the SDL backend, without a display: the pictures it takes have the
// window's size and show something, and labels are drawn with the lines their layout measured.
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/store/InMemoryStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "scenes/SceneRegistry.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives null if the file cannot be loaded. The conversion guarantees 4 bytes per pixel in the
// order red, green, blue, alpha, which PixelAt and InkBands rely on whatever format the PNG had.
// The surface first loaded is freed on return.
SurfacePtr LoadRgba(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!loaded)
        return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// The caller must pass a 4-byte format and a point inside the surface, as neither is checked. Rows
// lie pitch bytes apart, which may be more than 4 times the width.
Uint32 PixelAt(const SDL_Surface& s, int x, int y) {
    Uint32 p = 0;
    SDL_memcpy(&p, static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4, 4);
    return p;
}

// The share of pixels that differ from the most common colour: 0 for a blank picture.
double ShareOffBackground(const SDL_Surface& s) {
    std::map<Uint32, int> counts;
    // Only every second row and column is sampled: 270 x 480, or 129600 points, for a 540 x 960
    // picture.
    for (int y = 0; y < s.h; y += 2) {
        for (int x = 0; x < s.w; x += 2)
            ++counts[PixelAt(s, x, y)];
    }
    int most = 0, total = 0;
    for (const auto& [colour, n] : counts) {
        most = std::max(most, n);
        total += n;
    }
    // If 90 of 100 samples share a colour, the result is 0.1. A surface without pixels gives 0
    // instead of a division by zero.
    return total ? 1.0 - static_cast<double>(most) / total : 0;
}

// Runs each test inside a temporary folder of its own, so that pictures named without a path land
// there.
class SdlPlayGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder =
            fs::temp_directory_path() / ("vorkal_sdl_game_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Saved before the change below, so that TearDown can go back.
        previous = fs::current_path();
        // The script names its pictures relative to the working folder.
        fs::current_path(folder);

        SdlServicesConfig config;
        config.resourcesDir = fs::path(VORKAL_TEST_FIXTURES) / "play";
        config.language = "en";
        config.seed = 1;
        config.virtualClock = true;
        services = std::make_unique<SdlServices>(config, std::make_unique<InMemoryStore>(), nullptr);
        SdlWindowOptions options;
        options.vsync = false;
        std::string error;
        app = SdlApp::Open(*services, options, error);
        ASSERT_NE(app, nullptr) << error;
        scenes::RegisterAll(app->engine());
    }
    // The app goes before the services it was opened on, and the working folder is left before it
    // is deleted. With VORKAL_TEST_SHOTS set to any value the folder stays.
    void TearDown() override {
        app.reset();
        services.reset();
        fs::current_path(previous);
        if (!SDL_getenv("VORKAL_TEST_SHOTS"))
            fs::remove_all(folder);
    }

    fs::path folder, previous;
    std::unique_ptr<SdlServices> services;
    std::unique_ptr<SdlApp> app;
};

TEST_F(SdlPlayGameTest, ScriptedGameTakesPicturesOfEachStep) {
    if (!app->engine().HasScene("boardgame"))
        GTEST_SKIP() << "the play scene is not in this build";
    std::ifstream script(fs::path(VORKAL_SDL_TEST_DIR) / "play-game.script");
    ASSERT_TRUE(script);
    std::ostringstream out;
    ScriptRunner runner(*app, {scenes::TracePathOnPlayGrid}, out);
    // A result of 0 means that the whole script passed; out then holds the runner's messages for
    // the failure text.
    ASSERT_EQ(runner.Run(script, "play-game.script"), 0) << out.str();

    // These are the pictures the script has to write. One that is missing loads as null and ends
    // the test.
    for (const char* name : {"waiting.png", "traced.png", "pause.png", "result.png", "solutions.png"}) {
        SurfacePtr shot = LoadRgba(folder / name);
        ASSERT_NE(shot, nullptr) << name;
        EXPECT_EQ(shot->w, app->pixelWidth()) << name;
        EXPECT_EQ(shot->h, app->pixelHeight()) << name;
        // Fixed numbers as well, since a picture and a window that were wrong in the same way
        // would pass the two checks above.
        EXPECT_EQ(shot->w, 540) << name;
        EXPECT_EQ(shot->h, 960) << name;
        // More than one sample in twenty must differ from the most common colour.
        EXPECT_GT(ShareOffBackground(*shot), 0.05) << name << " is (nearly) blank";
    }
    if (const char* keep = SDL_getenv("VORKAL_TEST_SHOTS"))
        std::printf("pictures kept in %s (VORKAL_TEST_SHOTS=%s)\n", folder.string().c_str(), keep);
}

TEST_F(SdlPlayGameTest, AfterTheWindowIsResizedTracingFollowsTheDrawnDice) {
    if (!app->engine().HasScene("boardgame"))
        GTEST_SKIP() << "the play scene is not in this build";
    std::ostringstream out;
    ScriptRunner runner(*app, {scenes::TracePathOnPlayGrid}, out);
    for (const char* line : {"scene boardgame", "frames 2", "tap UIButtonTouchOnStart", "frames 2"})
        ASSERT_TRUE(runner.RunLine(line)) << out.str();
    std::string error;
    GameObject* gridObject = runner.Resolve("GridCanvasUI", error);
    ASSERT_NE(gridObject, nullptr) << error;
    CCanvasGridUI& grid = *gridObject->GetComponent<CCanvasGridUI>();
    // The indices into m_CellsArray whose dice spell the word, in tracing order.
    const std::optional<std::vector<int>> path = grid.FindPath("CHAT");
    ASSERT_TRUE(path.has_value());
    // Reads the corners afresh on each call, so the same path gives the new places after the
    // resize.
    auto centres = [&] {
        std::vector<Vec2> points;
        for (int k : *path) {
            // Corners 0 and 2 are opposite, so their mean is the centre: (0, 0) and (100, 60) give
            // (50, 30).
            const auto corners =
                grid.m_CellsArray[static_cast<std::size_t>(k)].m_Die->rectTransform().GetWorldCorners();
            points.push_back(((corners[0] + corners[2]) * 0.5f).xy());
        }
        return points;
    };
    // Needs at least one point, as points[0] is read unchecked. A failed assertion leaves only
    // this lambda, not the test.
    auto trace = [&](const std::vector<Vec2>& points) {
        ASSERT_TRUE(runner.RunLine(fmt::format("down {} {}", points[0].x, points[0].y))) << out.str();
        for (const Vec2& p : points)
            ASSERT_TRUE(runner.RunLine(fmt::format("move {} {}", p.x, p.y))) << out.str();
        ASSERT_TRUE(runner.RunLine("up")) << out.str();
    };
    const std::vector<Vec2> before = centres();

    // The window made wide: the grid is drawn smaller, to the right of where it was.
    SDL_SetWindowSize(app->window(), 1400, 540);
    // The frames let the app notice the new size and lay the grid out again before its corners are
    // read.
    ASSERT_TRUE(runner.RunLine("frames 2")) << out.str();
    ASSERT_EQ(app->pixelWidth(), 1400);
    ASSERT_EQ(app->pixelHeight(), 540);
    const std::vector<Vec2> after = centres();
    // Had the grid barely moved, the old points could still hit dice and the next check would mean
    // nothing.
    ASSERT_GT(after.front().x - before.front().x, 200);

    // The same gesture is made twice: at the old places it must spell nothing, at the new ones the
    // word.
    trace(before);
    EXPECT_TRUE(runner.RunLine("expect UITextMessage text \"\"")) << out.str();
    trace(after);
    EXPECT_TRUE(runner.RunLine("expect UITextMessage text \"CHAT\"")) << out.str();
    // The script's own tracer finds the dice where they are drawn too.
    EXPECT_TRUE(runner.RunLine("trace LUNE")) << out.str();
    EXPECT_TRUE(runner.RunLine("expect UITextMessage text \"LUNE\"")) << out.str();
}

// Counts the bands of rows holding ink (pixels far from the label's background) inside a screen rectangle.
int InkBands(const SDL_Surface& s, const Rect& screen) {
    const int x0 = std::max(0, static_cast<int>(screen.xMin())),
              x1 = std::min(s.w, static_cast<int>(screen.xMax()));
    // Screen y grows upwards but picture rows grow downwards. In a picture 960 high, a rectangle
    // from y 200 to 300 covers rows 660 to 759.
    const int top = std::max(0, static_cast<int>(s.h - screen.yMax()));
    const int bottom = std::min(s.h, static_cast<int>(s.h - screen.yMin()));
    // The rectangle's top-left pixel stands for the background, so it must lie inside the picture
    // and hold no ink.
    const Uint32 background = PixelAt(s, x0, top);
    auto channel = [](Uint32 p, int i) { return static_cast<int>((p >> (8 * i)) & 0xFF); };
    int bands = 0;
    bool inBand = false;
    for (int y = top; y < bottom; ++y) {
        bool ink = false;
        for (int x = x0; x < x1 && !ink; ++x) {
            const Uint32 p = PixelAt(s, x, y);
            int difference = 0;
            for (int i = 0; i < 3; ++i)
                difference += std::abs(channel(p, i) - channel(background, i));
            // The sum over three channels runs from 0 to 765. A grey 40 levels off in each gives
            // exactly 120 and is not yet ink, which leaves out faint edge pixels.
            ink = difference > 120;
        }
        // A band is counted at its first row: no, yes, yes, no, yes gives 2. Two lines of text
        // with no clear row between them would count as one.
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

TEST_F(SdlPlayGameTest, DefinitionIsDrawnWithTheLinesItsLayoutMeasured) {
    if (!app->engine().HasScene("boardgame"))
        GTEST_SKIP() << "the play scene is not in this build";
    std::ostringstream out;
    ScriptRunner runner(*app, {scenes::TracePathOnPlayGrid}, out);
    for (const char* line : {"scene boardgame", "frames 2", "tap UIButtonTouchOnStart", "trace LUNE",
                             "frames 2", "screenshot definition.png"})
        ASSERT_TRUE(runner.RunLine(line)) << out.str();

    std::string error;
    GameObject* object = runner.Resolve("Canvas/UITextDefinition", error);
    ASSERT_NE(object, nullptr) << error;
    const Text* label = object->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(label->text().empty());

    // Measured with SDL_ttf, through the same line breaking that draws.
    const TextLayout layout = label->Layout();
    // With a single line, neither the wrapping nor the count of bands would be put to the test.
    ASSERT_GE(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.height, label->preferredHeight());
    // The hundredth of a unit allows for float rounding.
    EXPECT_LE(layout.height, label->rectTransform().rect().height + 0.01f);

    // The picture shows one band of ink per laid-out line, inside the label's rectangle.
    SurfacePtr shot = LoadRgba(folder / "definition.png");
    ASSERT_NE(shot, nullptr);
    const auto corners = label->rectTransform().GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, turned here into an origin and a
    // size.
    const Rect screen{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    EXPECT_EQ(InkBands(*shot, screen), static_cast<int>(layout.lines.size()));
}

// The runner's platform commands on this backend: the window takes the asked size in pixels (and the game
// sees it), and links and trips to the background are recorded, not carried out against the desktop.
TEST_F(SdlPlayGameTest, RunnerResizesTheWindowAndRecordsWhatLeavesTheGame) {
    // A stub scene is enough, so unlike the other tests this one needs no play scene and never
    // skips.
    RegisterStubScene(app->engine(), "Blank");
    std::ostringstream out;
    ScriptRunner runner(*app, {}, out);
    // The first two checks show that nothing is recorded yet, so the values found at the end must
    // come from the calls below.
    for (const char* line : {"scene Blank", "expect-url \"\"", "expect-background 0", "resize 400 720",
                             "screenshot resized.png"})
        ASSERT_TRUE(runner.RunLine(line)) << out.str();
    EXPECT_EQ(app->pixelWidth(), 400);
    EXPECT_EQ(app->pixelHeight(), 720);
    EXPECT_EQ(GetServices().device->ScreenWidth(), 400);
    EXPECT_EQ(GetServices().device->ScreenHeight(), 720);
    SurfacePtr shot = LoadRgba(folder / "resized.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 400);
    EXPECT_EQ(shot->h, 720);

    // The escaped space must come back exactly as given, neither decoded nor escaped again.
    GetServices().browser->OpenUrl("https://example.org/?q=a%20b");
    GetServices().activity->MoveTaskToBack();
    for (const char* line : {"expect-url \"https://example.org/?q=a%20b\"", "expect-background 1"})
        EXPECT_TRUE(runner.RunLine(line)) << out.str();
}

}  // namespace
