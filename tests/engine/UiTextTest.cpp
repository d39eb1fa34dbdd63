/*
 * Checks text from markup to placed lines: the parser splits a string into runs of one style, and
 * a label measures, wraps, aligns and cuts those runs. The parser test compares runs directly,
 * while the label tests put a Text on the canvas and read its preferred sizes or Layout(). Width,
 * spacing and alignment change between reads without a frame, so a read has to reflect the current
 * values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiFixture;

namespace {

struct RunExpectation {
    std::string text;
    float size;
    Color color;
};

struct RichCase {
    const char* name;
    const char* text;
    std::vector<RunExpectation> runs;
};

TEST(RichTextTest, ParsesSizeAndColorTagsAndKeepsTheRestLiteral) {
    const Color base = Color::White();
    const Color black = Color::Black();
    const Color red = Color::FromRGBA8(255, 0, 0);
    // A closing tag restores what its opening tag replaced and leaves the rest: in the nested case
    // the end of the size tag brings 20 back while red still holds for d, and the end of the
    // colour tag then brings back the base. A tag that is unknown, badly valued or closes nothing
    // stays in the text as typed.
    const RichCase cases[] = {
        {"plain", "abc", {{"abc", 20, base}}},
        {"heading as in the about page",
         "<size=34><color=black>About</color></size>\n\nText",
         {{"About", 34, black}, {"\n\nText", 20, base}}},
        {"nested and restored",
         "a<color=red>b<size=10>c</size>d</color>e",
         {{"a", 20, base}, {"b", 20, red}, {"c", 10, red}, {"d", 20, red}, {"e", 20, base}}},
        {"hex colours", "<color=#00FF0080>g</color>", {{"g", 20, Color::FromRGBA8(0, 255, 0, 128)}}},
        {"unknown tag kept", "x <u>y</u>", {{"x <u>y</u>", 20, base}}},
        {"stray angle brackets", "a < b > c", {{"a < b > c", 20, base}}},
        {"closing without opening kept", "a</color>b", {{"a</color>b", 20, base}}},
        {"bad values kept", "<size=big>a<color=nope>b", {{"<size=big>a<color=nope>b", 20, base}}},
        {"unclosed tag runs to the end", "<color=red>ab", {{"ab", 20, red}}},
    };
    for (const RichCase& c : cases) {
        const auto runs = ParseRichText(c.text, TextStyle{20, base}, true);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.name;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.name;
            EXPECT_FLOAT_EQ(runs[i].style.fontSize, c.runs[i].size) << c.name;
            EXPECT_EQ(runs[i].style.color, c.runs[i].color) << c.name;
        }
    }
    // The last argument switches markup: off, the bold tags remain text; on, they set the style.
    EXPECT_EQ(ParseRichText("<b>x</b>", TextStyle{20, base}, false).front().text, "<b>x</b>");
    EXPECT_TRUE(ParseRichText("<b>x</b>", TextStyle{20, base}, true).front().style.bold);
}

class TextTest : public UiFixture {
protected:
    Text* AddLabel(const std::string& text, float width, float size = 20) {
        GameObject* o = AddRect(canvasObject, "label", {0, 0}, {width, 100});
        auto* label = o->AddComponent<Text>();
        label->fontSize = size;
        label->SetText(text);
        return label;
    }
};

// preferredWidth is the widest line with breaks at line feeds alone, whatever the label's width:
// "ABCDE FGHIJ" reports 110 in a label of 100. preferredHeight counts the wrapped lines, two in
// that case, so 48.
struct MeasureCase {
    const char* name;
    const char* text;
    float width;
    float preferredWidth;
    float preferredHeight;
    std::vector<std::string> lines;
};

// Fixed metrics: a character is 0.5 x the font size wide (10 at size 20), a line 1.2 x tall (24).
TEST_F(TextTest, PreferredSizesOfWrappedAndRichText) {
    // In the greedy case AA BB takes 50 of 55, and a further CC would need 80. The tallest-run
    // case adds 2 x 20 and 3 x 10 for its width of 70, and its lines are 40 x 1.2 = 48 and 24
    // high. The accented case has five bytes but three characters, hence 30.
    const MeasureCase cases[] = {
        {"empty", "", 100, 0, 0, {}},
        {"one line", "HELLO", 100, 50, 24, {"HELLO"}},
        {"exact fit stays on one line", "ABCDE FGHIJ", 110, 110, 24, {"ABCDE FGHIJ"}},
        {"wraps at the space, which is dropped", "ABCDE FGHIJ", 100, 110, 48, {"ABCDE", "FGHIJ"}},
        {"greedy filling", "AA BB CC DD", 55, 110, 48, {"AA BB", "CC DD"}},
        {"line feeds and a blank line", "A\n\nB", 100, 10, 72, {"A", "", "B"}},
        {"trailing line feeds count", "A\n\n", 100, 10, 72, {"A", "", ""}},
        {"long word broken between characters", "ABCDEFGHIJKL", 50, 120, 72, {"ABCDE", "FGHIJ", "KL"}},
        {"tags not counted", "<color=red>ABC</color> DE", 100, 60, 24, {"ABC DE"}},
        {"tallest run sets the line height", "<size=40>AB</size> cd", 50, 70, 48 + 24, {"AB", "cd"}},
        {"a word across two runs wraps whole", "AAAA <color=red>BB</color>CC", 60, 90, 48, {"AAAA", "BBCC"}},
        {"accented letters are one character", "\xC3\xA9t\xC3\xA9", 100, 30, 24, {"\xC3\xA9t\xC3\xA9"}},
    };
    for (const MeasureCase& c : cases) {
        Text* label = AddLabel(c.text, c.width);
        EXPECT_FLOAT_EQ(label->preferredWidth(), c.preferredWidth) << c.name;
        EXPECT_FLOAT_EQ(label->preferredHeight(), c.preferredHeight) << c.name;
        // Overflow keeps the label's height out of the comparison, so a line missing from the
        // result is a wrapping error and not a cut.
        label->verticalOverflow = Text::VerticalWrapMode::Overflow;
        const TextLayout layout = label->Layout();
        std::vector<std::string> lines;
        for (const LaidOutLine& line : layout.lines) {
            std::string joined;
            for (const LaidOutRun& run : line.runs)
                joined += run.text;
            lines.push_back(joined);
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        label->gameObject().Destroy();
    }
}

TEST_F(TextTest, PreferredHeightFollowsTheLabelWidthAndSpacing) {
    Text* label = AddLabel("one two three four five six", 1000);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 24);
    // Nine characters a line: "one two", "three", "four five", "six".
    label->rectTransform().sizeDelta.x = 90;
    EXPECT_FLOAT_EQ(label->preferredHeight(), 4 * 24);
    label->lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(label->preferredHeight(), 4 * 36);
    label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(label->preferredHeight(), 36);
}

TEST_F(TextTest, LayoutPlacesLinesByAlignmentAndTruncates) {
    Text* label = AddLabel("AB\nCDEF", 100, 20);  // rect 100 x 100 around the pivot: x -50..50, y -50..50
    label->alignment = TextAnchor::UpperLeft;
    TextLayout layout = label->Layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].x, -50);
    EXPECT_FLOAT_EQ(layout.lines[0].y, 50);
    EXPECT_FLOAT_EQ(layout.lines[1].y, 26);

    // The two lines are 48 high together, so the block starts 24 above the middle; each line is
    // then centred by itself, AB at -20 / 2 and CDEF at -40 / 2.
    label->alignment = TextAnchor::MiddleCenter;
    layout = label->Layout();
    EXPECT_FLOAT_EQ(layout.lines[0].x, -10);
    EXPECT_FLOAT_EQ(layout.lines[1].x, -20);
    EXPECT_FLOAT_EQ(layout.lines[0].y, 24);

    label->alignment = TextAnchor::LowerRight;
    layout = label->Layout();
    // CDEF is 40 wide and ends on the right edge at 50, so it starts at 10; y is a line's top, so
    // y less the height is its bottom.
    EXPECT_FLOAT_EQ(layout.lines[1].x, 10);
    EXPECT_FLOAT_EQ(layout.lines[1].y - layout.lines[1].height, -50);

    // Only whole lines that fit are drawn; the preferred height still counts them all.
    label->SetText("1\n2\n3\n4\n5");
    label->alignment = TextAnchor::UpperLeft;
    // Four lines take 96 of the 100; a fifth would need 120.
    EXPECT_EQ(label->Layout().lines.size(), 4u);
    EXPECT_FLOAT_EQ(label->preferredHeight(), 120);
    label->verticalOverflow = Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(label->Layout().lines.size(), 5u);
}

TEST_F(TextTest, RunsKeepTheirStyleAndPosition) {
    Text* label = AddLabel("ab <color=red>cd</color>", 200);
    label->color = Color::White();
    const TextLayout layout = label->Layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "ab ");
    EXPECT_EQ(layout.lines[0].runs[0].style.color, Color::White());
    // x counts from the start of the line, here past "ab " with its space, three characters of 10.
    EXPECT_FLOAT_EQ(layout.lines[0].runs[1].x, 30);
    EXPECT_FLOAT_EQ(layout.lines[0].runs[1].width, 20);
    EXPECT_EQ(layout.lines[0].runs[1].style.color, Color::FromRGBA8(255, 0, 0));
}

}  // namespace
