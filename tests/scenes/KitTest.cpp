// The screen kit: the theme's text colours are readable on what they are drawn on (contrast ratios of
// relative luminance, 4.5:1, or 3:1 for large text), in the theme's table and in the built screens; the
// page skeleton and its makers make a working page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/CGlobalVar.h"
#include "core/SettingsKeys.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/CCell.h"
#include "game/CCountdown.h"
#include "game/PlaySceneFixture.h"
#include "menus/MainMenu.h"
#include "presentation/CanvasWordsFoundContainer.h"
#include "scenes/KitDemoScene.h"
#include "scenes/kit/Theme.h"

namespace {

using engine::Color;
namespace theme = scenes::kit::theme;

// Converts one sRGB channel to linear light: straight division near black, a power curve above it.
// A channel of 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214. The clamp comes first so that a
// channel outside 0..1 cannot push a luminance outside that range.
double Channel(float c) {
    const double v = std::clamp(static_cast<double>(c), 0.0, 1.0);
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The three weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part, so a
// translucent surface has to be blended into one opaque colour first, as SurfaceAt does.
double Luminance(Color c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}

// The lighter colour goes on top whichever argument it is, so the order doesn't matter and the
// result is at least 1. The 0.05 also keeps black from dividing by zero: white on black is 1.05 /
// 0.05 = 21.
double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The limit itself counts as large: text of exactly kLargeTextSize needs only 3.
double Needed(float fontSize) {
    return fontSize >= theme::kLargeTextSize ? 3.0 : 4.5;
}

// Checks both ends of the scale and one value in between, since every other test here rests on
// this formula.
TEST(KitTheme, ContrastFormulaMatchesKnownRatios) {
    EXPECT_NEAR(Contrast(Color::White(), Color::Black()), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(Color::White(), Color::White()), 1.0, 1e-9);
    // The old newest-found-word look: orange on grey-brown, well under 3:1.
    EXPECT_NEAR(Contrast(Color::FromRGBA8(255, 153, 91), Color::FromRGBA8(119, 110, 101)), 2.37, 0.01);
}

// The theme and the game code each hold these colours, so changing one side alone fails here. The
// last two are read from default-constructed objects, which gives their initial values and not
// what a scene may set later.
TEST(KitTheme, StateColoursAreTheOnesTheGameDraws) {
    EXPECT_EQ(theme::kWarning, CCountdown::kColorWarning);
    EXPECT_EQ(theme::kSelected, CCell::StatusColor(CCell::ECellStatus::LastSelected));
    EXPECT_EQ(theme::kFound, CanvasWordsFoundContainer{}.m_HighlightColor);
    EXPECT_EQ(theme::kSurface, WordButtonLook{}.background);
}

// A pair used at several sizes is judged at its smallest, where the demand is strictest.
TEST(KitTheme, EveryTextColourIsReadableOnItsSurface) {
    for (const theme::TextPair& pair : theme::kTextPairs) {
        EXPECT_GE(Contrast(pair.text, pair.surface), Needed(pair.smallestSize)) << pair.name;
    }
}

// What each visible label of the loaded scene is drawn over: the images drawn before it (tree order)
// under its centre, blended onto the screen's background.
class DrawnScreen {
public:
    struct Label {
        std::string path;
        // Borrowed from the scene, so a label must not be used once its scene is unloaded or the
        // object destroyed.
        const engine::Text* text;
        Color surface;
    };

    // The whole walk happens here, once. A panel shown or a text recoloured afterwards needs a new
    // DrawnScreen.
    explicit DrawnScreen(engine::GameObject& root) { Visit(root); }
    const std::vector<Label>& labels() const { return m_Labels; }

private:
    struct Drawn {
        engine::Rect rect;
        Color color;
    };

    // Takes the extremes of all four corners, so width and height stay positive even for a flipped
    // or rotated object; a rotated one gets its upright bounding box.
    static engine::Rect WorldRect(const engine::GameObject& object) {
        const auto c = object.rectTransform().GetWorldCorners();
        const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
        const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
        const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Starts from the opaque background and lays each image containing the point over the result
    // so far, so m_Drawn must be in drawing order. Points on an edge count as inside.
    Color SurfaceAt(engine::Vec2 p) const {
        Color out = theme::kBackground;
        for (const Drawn& d : m_Drawn) {
            if (p.x < d.rect.xMin() || p.x > d.rect.xMax() || p.y < d.rect.yMin() || p.y > d.rect.yMax())
                continue;
            // With alpha 0.4, a black image over a channel of 0.5 leaves 0 * 0.4 + 0.5 * 0.6 =
            // 0.3. An opaque image replaces all that lies beneath it.
            const float a = d.color.a;
            out = {d.color.r * a + out.r * (1 - a), d.color.g * a + out.g * (1 - a),
                   d.color.b * a + out.b * (1 - a), 1};
        }
        return out;
    }

    // Handles an object's own components before its children, so a parent's image is already in
    // m_Drawn when a child's label asks for its surface. The surface is computed during the walk
    // on purpose: done afterwards, it would include images drawn over the label.
    void Visit(engine::GameObject& object) {
        // Returning here drops the whole subtree. Checking activeSelf is enough because the walk
        // only gets here through parents that passed the same check.
        if (!object.activeSelf() || object.IsBeingDestroyed())
            return;
        for (const auto& component : object.components()) {
            if (!component->enabled())
                continue;
            if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) {
                if (image->drawColor().a > 0)
                    m_Drawn.push_back({WorldRect(object), image->drawColor()});
            } else if (const auto* text = dynamic_cast<const engine::Text*>(component.get())) {
                if (text->color.a > 0) {
                    const engine::Rect r = WorldRect(object);
                    m_Labels.push_back(
                        {object.Path(), text, SurfaceAt({r.x + r.width / 2, r.y + r.height / 2})});
                }
            }
        }
        for (std::size_t i = 0; i < object.childCount(); ++i)
            Visit(*object.child(i));
    }

    // Grows during the walk, in drawing order; at any moment it holds just what lies beneath the
    // next label.
    std::vector<Drawn> m_Drawn;
    std::vector<Label> m_Labels;
};

class KitScreensTest : public PlaySceneFixture {
protected:
    // Every label of the loaded scene meets its contrast; returns how many were checked.
    std::size_t ExpectReadable(const std::string& screen) {
        const DrawnScreen drawn(app.engine().sceneRoot());
        for (const DrawnScreen::Label& label : drawn.labels()) {
            EXPECT_GE(Contrast(label.text->color, label.surface), Needed(label.text->fontSize))
                << screen << ": " << label.path << " (size " << label.text->fontSize << ")";
        }
        // Callers compare the count with a minimum, because a screen with no labels would pass the
        // loop without checking anything.
        return drawn.labels().size();
    }

    engine::GameObject* FindActive(std::string_view name) { return engine::FindObject(name); }
};

// Checks the board before the start, then running with a found word, then with each dialog. The
// dialogs are switched on directly and off again, so that one panel doesn't end up in the surface
// measured for the next.
TEST_F(KitScreensTest, PlayScreenAndItsDialogsAreReadable) {
    LoadPlayScene();
    EXPECT_GT(ExpectReadable("waiting"), 5u);
    game->OnButtonTouchToStart();
    app.Frame();
    // The newest found word, in the found colour on its button.
    ASSERT_TRUE(game->OnValidateInputWord("CHAT"));
    game->OnValidateInputWord("ROSE");
    app.Frame();
    ExpectReadable("running");
    for (const char* dialog : {"DlgPause", "DlgResult", "DlgShowSolutions", "DlgDefinition"}) {
        engine::GameObject* panel = Find(dialog);
        ASSERT_NE(panel, nullptr) << dialog;
        panel->SetActive(true);
        // Lets the newly shown panel go through its frames before its rectangles and colours are
        // read.
        app.RunFrames(2);
        EXPECT_GT(ExpectReadable(dialog), 2u);
        panel->SetActive(false);
    }
}

// The records and the just-played slot are set before the scene loads, so the page comes up with
// two cards to check. The minimum of 19 labels is 1 title + 3 * 2 for the totals + 2 * 6 for the
// cards.
TEST_F(KitScreensTest, StatisticsPageIsReadable) {
    settings::WriteTopGame(0, "4;0;0;CHATROSELUNEMIDI;12;9;23/12/2026;180;1;3;0;0;43200");
    settings::WriteTopGame(1, "0;0;1;CATSMOONDOGSTREE;30;20;24/12/2026;120;0;4;0;0;0");
    // The just-played card's ring shows too.
    CGlobalVar::Instance()->SetJustPlayedSlot(0);
    ASSERT_TRUE(app.engine().LoadSceneNow("Statistics"));
    app.RunFrames(3);
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 0u);
    // The title, the three totals with their captions, and six labels on each card.
    EXPECT_GE(ExpectReadable("statistics page"), 19u);
}

TEST_F(KitScreensTest, DemoPageIsMadeOfWorkingControlsOnAReadablePage) {
    app.engine().RegisterScene(std::string(scenes::kKitDemoScene), scenes::BuildKitDemoScene);
    ASSERT_TRUE(app.engine().LoadSceneNow(scenes::kKitDemoScene));
    app.RunFrames(2);
    EXPECT_EQ(services.log.Count(engine::LogLevel::Warning), 0u) << "icons and texts all found";
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 0u);
    ExpectReadable("demo page");

    // The column stacks the controls top-down inside the screen, without overlaps.
    engine::GameObject* content = Find("Content");
    ASSERT_NE(content, nullptr);
    // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards.
    // Each child's top may not pass the bottom of the one before it, beginning with the title bar;
    // the 0.01 absorbs float rounding.
    float previousBottom = Find("TitleBar")->rectTransform().GetWorldCorners()[0].y;
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        const auto corners = content->child(i)->rectTransform().GetWorldCorners();
        EXPECT_LE(corners[1].y, previousBottom + 0.01f) << content->child(i)->name();
        EXPECT_GE(corners[0].x, 0) << content->child(i)->name();
        EXPECT_LE(corners[2].x, 1080) << content->child(i)->name();
        previousBottom = corners[0].y;
    }
    EXPECT_GT(previousBottom, 0) << "everything above the bottom of the screen";

    auto centre = [&](std::string_view path) {
        const auto c = Find(path)->rectTransform().GetWorldCorners();
        return engine::Vec2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    // The field takes typing up to its limit, the toggle flips, the dropdown opens.
    app.Tap(centre("Content/InputFieldWord"));
    app.Type("ANTICONSTITUTIONNELLEMENT");
    app.Frame();
    auto* field = Find("Content/InputFieldWord")->GetComponent<engine::InputField>();
    // The first 15 of the 25 letters typed; the rest are refused.
    EXPECT_EQ(field->text(), "ANTICONSTITUTIO");
    auto* toggle = Find("Content/RowSounds/Control/ToggleSounds")->GetComponent<engine::Toggle>();
    // Must be on beforehand, or the check after the tap would not prove that the tap flipped it.
    ASSERT_TRUE(toggle->isOn());
    app.Tap(centre("Content/RowSounds/Control/ToggleSounds"));
    EXPECT_FALSE(toggle->isOn());
    auto* dropdown = Find("Content/DropdownGameLength")->GetComponent<engine::Dropdown>();
    app.Tap(centre("Content/DropdownGameLength"));
    ASSERT_TRUE(dropdown->IsExpanded());
    ExpectReadable("demo page with its dropdown open");
    // Closed again so that the back button is tapped on the plain page, without an open list over
    // it.
    dropdown->Hide();
    app.Frame();

    // The back button goes to the main menu through the page's navigator, after its delay.
    app.engine().RegisterScene(
        "MainMenu", [](engine::GameObject& root) { engine::GameObject::Create("MainMenuStub", &root); });
    ASSERT_NE(MainMenu::Find(), nullptr);
    app.Tap(centre("TitleBar/ButtonBack"));
    // The load is still pending right after the tap; the 500 ms that follow outlast the delay. The
    // stub's object then shows that the navigation arrived, without building the real menu.
    EXPECT_TRUE(MainMenu::Find()->IsLoadPending());
    app.AdvanceMs(500);
    EXPECT_NE(FindActive("MainMenuStub"), nullptr);
}

TEST_F(KitScreensTest, MainMenuAndSettingsAreReadableAndFitTheScreen) {
    for (const char* scene : {"MainMenu", "Settings"}) {
        ASSERT_TRUE(app.engine().LoadSceneNow(scene));
        app.RunFrames(2);
        EXPECT_GT(ExpectReadable(scene), 8u);
        // Everything the column stacks is on the screen, top to bottom without overlaps.
        engine::GameObject* content = Find("Content");
        ASSERT_NE(content, nullptr) << scene;
        // Starts from the top edge of the 1920-high screen, so the first child is also checked
        // against leaving it at the top.
        float previousBottom = 1920;
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            const auto corners = content->child(i)->rectTransform().GetWorldCorners();
            EXPECT_LE(corners[1].y, previousBottom + 0.01f) << scene << ": " << content->child(i)->name();
            previousBottom = corners[0].y;
        }
        EXPECT_GE(previousBottom, 0) << scene << ": everything above the bottom of the screen";
    }
    EXPECT_EQ(services.log.Count(engine::LogLevel::Warning), 0u) << "icons and texts all found";
    // The main menu chose the dictionary; the next test starts as a new process does.
    CGlobalVar::m_Dictionary = CGlobalVar::EDictionary::French;
}

TEST_F(KitScreensTest, AboutAndRulesPagesAreReadableAndEachTopicFitsItsPage) {
    ASSERT_TRUE(app.engine().LoadSceneNow("About"));
    app.RunFrames(3);
    EXPECT_GE(ExpectReadable("about page"), 6u);
    for (const char* scene : {"RulesEN", "RulesFR"}) {
        ASSERT_TRUE(app.engine().LoadSceneNow(scene));
        app.RunFrames(3);
        EXPECT_GT(ExpectReadable(scene), 20u);
        for (int page = 1; page <= 6; ++page) {
            engine::GameObject* column =
                Find("Content/RulesView/Pages/Page" + std::to_string(page) + "/Column");
            ASSERT_NE(column, nullptr) << scene << " page " << page;
            const float bottom = column->rectTransform().GetWorldCorners()[0].y;
            // Only the last child is compared with the column's bottom, as the lowest one in a
            // top-down stack. This relies on each column having at least one child.
            const engine::GameObject& last = *column->child(column->childCount() - 1);
            EXPECT_GE(last.rectTransform().GetWorldCorners()[0].y, bottom)
                << scene << " page " << page << ": " << last.name() << " runs below the page";
        }
    }
    EXPECT_EQ(services.log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
