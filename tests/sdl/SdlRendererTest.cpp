// Draws small hand-built scenes offscreen and reads the pixels back from a screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlServices.h"
#include "engine/store/InMemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const Color kRed = Color::FromRGBA8(220, 40, 40);
const Color kGreen = Color::FromRGBA8(95, 218, 147);
const Color kOrange = Color::FromRGBA8(237, 153, 91);
const Color kBrown = Color::FromRGBA8(119, 110, 101);
const Color kSky = Color::FromRGBA8(30, 60, 90);

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest runs each test in its own process, in parallel: every one gets its own folder.
        folder = fs::temp_directory_path() / ("vorkal_sdl_renderer_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "ui");
        // A white sprite, tinted when drawn.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        IMG_SavePNG(s, (folder / "ui" / "white.png").string().c_str());
        SDL_FreeSurface(s);
        // A large one, drawn far smaller than it is.
        s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        IMG_SavePNG(s, (folder / "ui" / "large.png").string().c_str());
        SDL_FreeSurface(s);

        SdlServicesConfig config;
        config.resourcesDir = folder;
        config.virtualClock = true;
        services = std::make_unique<SdlServices>(config, std::make_unique<InMemoryStore>(), nullptr);
        SdlWindowOptions options;
        options.vsync = false;
        std::string error;
        app = SdlApp::Open(*services, options, error);
        ASSERT_NE(app, nullptr) << error;
    }
    void TearDown() override {
        app.reset();
        services.reset();
        fs::remove_all(folder);
    }

    // Loads a scene built by `build`, runs a frame and keeps the screenshot.
    void Render(const std::function<void(GameObject&)>& build) {
        app->engine().RegisterScene("test", build);
        ASSERT_TRUE(app->engine().LoadSceneNow("test"));
        app->Frame();
        Shoot();
    }

    // Keeps a screenshot of the last frame.
    void Shoot() {
        const std::string file = (folder / "shot.png").string();
        std::string error;
        ASSERT_TRUE(app->Screenshot(file, error)) << error;
        shot.reset(IMG_Load(file.c_str()));
        // VORKAL_TEST_SHOTS=DIR keeps the pictures, to look at them.
        if (const char* keep = SDL_getenv("VORKAL_TEST_SHOTS")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            fs::copy_file(file, fs::path(keep) / (std::string(test->name()) + ".png"),
                          fs::copy_options::overwrite_existing);
        }
        ASSERT_NE(shot, nullptr);
    }

    // The colour at a point of the engine's screen (origin bottom-left).
    SDL_Color At(int x, int yUp) const {
        SDL_Surface* s = shot.get();
        const int y = s->h - 1 - yUp;
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                   s->format->BytesPerPixel);
        SDL_Color c{};
        SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    static void ExpectColor(SDL_Color actual, Color expected, const char* where) {
        EXPECT_NEAR(actual.r, expected.R8(), 3) << where;
        EXPECT_NEAR(actual.g, expected.G8(), 3) << where;
        EXPECT_NEAR(actual.b, expected.B8(), 3) << where;
    }

    // A screen canvas at the 1080 x 1920 reference: half scale in the 540 x 960 window.
    static GameObject* MakeCanvas(GameObject& root) {
        GameObject* canvas = GameObject::Create("Canvas", &root);
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        return canvas;
    }

    static Image* MakeImage(GameObject* parent, const char* name, Vec2 position, Vec2 size, Color color) {
        GameObject* o = GameObject::Create(name, parent);
        o->rectTransform().anchoredPosition = position;
        o->rectTransform().sizeDelta = size;
        Image* image = o->AddComponent<Image>();
        image->color = color;
        return image;
    }

    fs::path folder;
    std::unique_ptr<SdlServices> services;
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot{nullptr, SDL_FreeSurface};
};

TEST_F(SdlRendererTest, ImagesAreScaledTintedTurnedAndClipped) {
    Render([this](GameObject& root) {
        GameObject* camera = GameObject::Create("Main Camera", &root);
        camera->AddComponent<Camera>()->backgroundColor = kSky;
        GameObject* canvas = MakeCanvas(root);
        // Centre of the screen: a 200 x 200 unit square, 100 x 100 pixels.
        MakeImage(canvas, "Plain", {0, 0}, {200, 200}, kRed);
        // A tinted sprite above it.
        Image* tinted = MakeImage(canvas, "Tinted", {0, 500}, {200, 200}, kGreen);
        tinted->sprite = services->resources().LoadSprite("ui/white");
        // A wide bar turned a quarter: it stands upright.
        Image* turned = MakeImage(canvas, "Turned", {-300, -500}, {400, 60}, kOrange);
        turned->rectTransform().localRotationZ = 90;
        // A long bar inside a narrow mask shows only inside it.
        GameObject* mask = GameObject::Create("Mask", canvas);
        mask->rectTransform().anchoredPosition = {300, -500};
        mask->rectTransform().sizeDelta = {200, 200};
        mask->AddComponent<RectMask2D>();
        MakeImage(mask, "Clipped", {0, 0}, {800, 100}, kBrown);
        // 256 pixels of image in 40 pixels of screen.
        Image* small = MakeImage(canvas, "Small", {-300, 500}, {80, 80}, kOrange);
        small->sprite = services->resources().LoadSprite("ui/large");
    });
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);
    ExpectColor(At(5, 5), kSky, "background");
    ExpectColor(At(270, 480), kRed, "plain image");
    ExpectColor(At(270 + 45, 480 + 45), kRed, "plain image corner");
    ExpectColor(At(270 + 56, 480), kSky, "beside the plain image");
    ExpectColor(At(270, 480 + 250), kGreen, "tinted sprite");
    ExpectColor(At(120, 230 + 80), kOrange, "turned bar, upper part");
    ExpectColor(At(120 + 60, 230), kSky, "beside the turned bar");
    ExpectColor(At(420, 230), kBrown, "inside the mask");
    ExpectColor(At(420 + 45, 230), kBrown, "inside the mask's edge");
    ExpectColor(At(420 + 60, 230), kSky, "outside the mask");
    ExpectColor(At(120, 730), kOrange, "small copy of a large sprite");
    ExpectColor(At(120 + 17, 730 + 17), kOrange, "small copy's corner");
    ExpectColor(At(120 + 24, 730), kSky, "beside the small copy");
}

TEST_F(SdlRendererTest, PlainImagesAreDrawnWithTheCornerRadiusTheySay) {
    Render([](GameObject& root) {
        GameObject::Create("Main Camera", &root)->AddComponent<Camera>()->backgroundColor = kSky;
        GameObject* canvas = MakeCanvas(root);
        // A 400 x 200 unit button (200 x 100 pixels) and a square panel, both rounded by 36 units.
        Image* button = MakeImage(canvas, "ButtonReplay", {0, 400}, {400, 200}, kGreen);
        button->gameObject().AddComponent<Button>();
        button->cornerRadius = 36;
        MakeImage(canvas, "DlgPause", {0, -400}, {400, 400}, kOrange)->cornerRadius = 36;
        MakeImage(canvas, "Square", {0, 0}, {400, 200}, kBrown);
        // Neither a control nor a name makes corners round: only the radius does.
        Image* squareButton = MakeImage(canvas, "DlgSquareButton", {0, 800}, {400, 100}, kBrown);
        squareButton->gameObject().AddComponent<Button>();
    });
    ExpectColor(At(270, 680), kGreen, "button centre");
    ExpectColor(At(171, 679), kGreen, "button's left edge");
    ExpectColor(At(171, 729), kSky, "button's top-left corner is cut");
    ExpectColor(At(270, 280), kOrange, "panel centre");
    ExpectColor(At(171, 379), kSky, "panel's corner is cut");
    ExpectColor(At(171, 529), kBrown, "a plain image keeps its corners");
    ExpectColor(At(171, 904), kBrown, "a button without a radius keeps its corners");
}

// The rows of the screenshot (engine y, bottom-up) between x0 and x1 holding a pixel far from the background.
std::vector<int> InkRows(const std::function<SDL_Color(int, int)>& at, int x0, int x1, int height,
                         Color background) {
    std::vector<int> rows;
    for (int y = 0; y < height; ++y) {
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = at(x, y);
            if (std::abs(c.r - background.R8()) + std::abs(c.g - background.G8()) +
                    std::abs(c.b - background.B8()) >
                90) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

TEST_F(SdlRendererTest, WrappedLabelIsDrawnInTheHeightItsLayoutMeasured) {
    Text* label = nullptr;
    Render([&](GameObject& root) {
        GameObject::Create("Main Camera", &root)->AddComponent<Camera>()->backgroundColor = Color::White();
        GameObject* canvas = MakeCanvas(root);
        GameObject* o = GameObject::Create("Definition", canvas);
        o->rectTransform().sizeDelta = {600, 10};
        label = o->AddComponent<Text>();
        label->fontSize = 48;
        label->color = Color::Black();
        label->alignment = TextAnchor::UpperLeft;
        label->SetText(
            "A short <color=#ED995B>definition</color> that needs several lines to fit this width");
        o->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    });
    const TextLayout layout = label->Layout();
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_FLOAT_EQ(label->rectTransform().rect().height, label->preferredHeight());
    EXPECT_FLOAT_EQ(layout.height, label->preferredHeight());
    float sum = 0;
    for (const LaidOutLine& line : layout.lines)
        sum += line.height;
    EXPECT_FLOAT_EQ(sum, label->preferredHeight());

    // All the ink lies inside the label's rectangle (half scale: 300 pixels wide, centred), and the
    // last line is drawn: ink reaches the bottom line's band.
    const float heightPx = label->preferredHeight() / 2;
    const int top = static_cast<int>(480 + heightPx / 2), bottom = static_cast<int>(480 - heightPx / 2);
    const std::vector<int> rows =
        InkRows([this](int x, int y) { return At(x, y); }, 0, 540, 960, Color::White());
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), bottom - 1);
    EXPECT_LE(rows.back(), top + 1);
    const float lastLinePx = layout.lines.back().height / 2;
    EXPECT_LE(rows.front(), bottom + lastLinePx);
    // The coloured run is drawn in its colour.
    bool orange = false;
    for (int y = bottom; y <= top && !orange; ++y) {
        for (int x = 120; x < 420 && !orange; ++x) {
            const SDL_Color c = At(x, y);
            orange = c.r > 200 && c.g > 120 && c.g < 190 && c.b < 130;
        }
    }
    EXPECT_TRUE(orange);
}

TEST_F(SdlRendererTest, TextInputIsOnExactlyWhileAFieldHasTheFocus) {
    InputField* field = nullptr;
    Render([&](GameObject& root) {
        GameObject* canvas = MakeCanvas(root);
        GameObject* o = GameObject::Create("InputWord", canvas);
        o->rectTransform().sizeDelta = {600, 100};
        o->AddComponent<Image>();
        field = o->AddComponent<InputField>();
        GameObject* label = GameObject::Create("Text", o);
        field->textComponent = label->AddComponent<Text>();
    });
    EXPECT_FALSE(SDL_IsTextInputActive());
    field->ActivateInputField();
    app->Frame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    field->DeactivateInputField();
    app->Frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlRendererTest, TheFocusedFieldShowsTheCaretItAsksFor) {
    InputField* field = nullptr;
    Render([&](GameObject& root) {
        GameObject* canvas = MakeCanvas(root);
        GameObject* o = GameObject::Create("InputWord", canvas);
        o->rectTransform().sizeDelta = {600, 100};
        o->AddComponent<Image>()->color = Color::White();
        field = o->AddComponent<InputField>();
        field->caretWidth = 8;
        field->caretColor = kRed;
        GameObject* label = GameObject::Create("Text", o);
        label->rectTransform().anchorMin = {0, 0};
        label->rectTransform().anchorMax = {1, 1};
        label->rectTransform().sizeDelta = {0, 0};
        field->textComponent = label->AddComponent<Text>();
        field->textComponent->fontSize = 40;
        field->textComponent->alignment = TextAnchor::MiddleLeft;
    });
    // Empty field: the caret stands at the left edge (one caret width in), half scale on the screen.
    const int caretX = 270 + (-300 + 8 + 4) / 2;
    ExpectColor(At(caretX, 480), Color::White(), "no caret without the focus");
    field->ActivateInputField();
    app->Frame();
    Shoot();
    ExpectColor(At(caretX, 480), kRed, "the caret of the focused field");
    ExpectColor(At(caretX, 480 + 20), Color::White(), "the caret is a line high, not the field's height");
    field->caretWidth = 0;
    app->Frame();
    Shoot();
    ExpectColor(At(caretX, 480), Color::White(), "no caret asked for");
    field->DeactivateInputField();
}

TEST_F(SdlRendererTest, MeshesAreDrawnThroughTheMainCamera) {
    Render([](GameObject& root) {
        GameObject* camera = GameObject::Create("Main Camera", &root);
        Camera* c = camera->AddComponent<Camera>();
        c->backgroundColor = kSky;
        c->orthographicSize = 5;
        camera->rectTransform().localPositionZ = -10;
        GameObject* quad = GameObject::Create("Quad", &root);
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        quad->AddComponent<MeshFilter>()->mesh = mesh;
        auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
        material->color = kGreen;
        quad->AddComponent<MeshRenderer>()->material = material;
    });
    // The view is 10 units high over 960 pixels: the 2-unit quad spans 192 pixels about the centre.
    ExpectColor(At(270, 480), kGreen, "mesh centre");
    ExpectColor(At(270 + 90, 480 + 90), kGreen, "mesh corner");
    ExpectColor(At(270 + 100, 480), kSky, "beside the mesh");
}

}  // namespace

TEST_F(SdlRendererTest, AMeshOfAHigherOrderIsDrawnOverAScreenCanvasAndUnderTheNext) {
    Render([](GameObject& root) {
        // Without a camera, mesh units are screen pixels. A flat quad from a 1 x 1 white texture (as the
        // trace line draws), axis-aligned, over the board canvas (order 0) and under a dialog (order 2).
        GameObject* board = MakeCanvas(root);
        MakeImage(board, "Board", {0, 0}, {1080, 1920}, kSky);
        GameObject* dialog = MakeCanvas(root);
        dialog->GetComponent<Canvas>()->sortingOrder = 2;
        MakeImage(dialog, "Dialog", {270, 0}, {540, 1920}, kRed);
        GameObject* quad = GameObject::Create("Line", &root);
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{100, 400, 0}, {440, 400, 0}, {440, 560, 0}, {100, 560, 0}});
        mesh->SetUv(std::vector<Vec2>(4, Vec2{}));
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        quad->AddComponent<MeshFilter>()->mesh = mesh;
        auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        material->mainTexture = std::make_shared<Texture2D>(1, 1);
        material->mainTexture->SetPixel(0, 0, Color::White());
        material->mainTexture->Apply();
        material->color = kGreen;
        auto* renderer = quad->AddComponent<MeshRenderer>();
        renderer->material = material;
        renderer->sortingOrder = 1;
    });
    ExpectColor(At(200, 480), kGreen, "the line over the board");
    ExpectColor(At(50, 480), kSky, "the board beside the line");
    ExpectColor(At(400, 480), kRed, "the dialog over the line");
}

TEST_F(SdlRendererTest, OneSpriteServesEveryImageAtEverySizeAndItemsOutOfViewAreSkipped) {
    // Decoded once: every image of the path shares it.
    const std::shared_ptr<Sprite> large = services->resources().LoadSprite("ui/large");
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(services->resources().LoadSprite("ui/large"), large);
    Render([&](GameObject& root) {
        GameObject::Create("Main Camera", &root)->AddComponent<Camera>()->backgroundColor = kSky;
        GameObject* canvas = MakeCanvas(root);
        // The same sprite at two small sizes in one frame (the board and a dialog's small grid).
        MakeImage(canvas, "Big", {-300, 500}, {120, 120}, kOrange)->sprite = large;
        MakeImage(canvas, "Little", {300, 500}, {60, 60}, kGreen)->sprite = large;
        // A list in a mask: the first item shows, the second lies below the mask's edge. The second's
        // child is placed back in view against what its item says, which shows that the whole item is
        // skipped, unvisited.
        GameObject* mask = GameObject::Create("Mask", canvas);
        mask->rectTransform().anchoredPosition = {0, -500};
        mask->rectTransform().sizeDelta = {400, 200};
        mask->AddComponent<RectMask2D>();
        for (int i = 0; i < 2; ++i) {
            Image* item = MakeImage(mask, "Item", {0, -1500.0f * static_cast<float>(i)}, {300, 100}, kRed);
            item->rectTransform().contentInsideRect = true;
            MakeImage(&item->gameObject(), "Inside", {0, 1500.0f * static_cast<float>(i)}, {100, 50}, kBrown);
        }
    });
    ExpectColor(At(120, 730), kOrange, "the larger copy");
    ExpectColor(At(120 + 26, 730), kOrange, "the larger copy's edge");
    ExpectColor(At(420, 730), kGreen, "the smaller copy");
    ExpectColor(At(420 + 20, 730), kSky, "beside the smaller copy");
    ExpectColor(At(270 + 40, 230), kRed, "the item in view");
    ExpectColor(At(270, 230), kBrown, "inside the item in view");
    // Two sprites, the item in view and its inside; the item out of view and its child are skipped.
    EXPECT_EQ(app->renderer().drawnGraphics(), 4);
}
