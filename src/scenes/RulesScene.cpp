/*
 * Builds the scene that explains the rules in one given language, as a row of pages the player
 * drags or steps through. The topic list drives everything: each topic gives one page, one dot and
 * one step of the page counter, and the three share the topic's zero-based index. A ScrollRectSnap
 * on the scroll view ties them together, since the drag events, the pager's buttons, the dots and
 * the counter all go through it. The first paragraph of a page may be followed by a picture,
 * either a board with a demo that traces a word or a table of scores.
 */
#include "scenes/RulesScene.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/CPageRules.h"
#include "menus/CRulesTraceDemo.h"
#include "menus/RulesTopics.h"
#include "presentation/CFxCartouche.h"
#include "presentation/ScrollRectSnap.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Page.h"
#include "scenes/kit/PixelCamera.h"
#include "scenes/kit/Theme.h"

namespace scenes {

namespace {

using namespace kit;

constexpr float kDie = 124;
constexpr float kDieGap = 48;
constexpr float kPagerHeight = theme::kIconButtonSize;
constexpr float kDot = 26;

// A box of `size` at `position` from the `anchor` point of its parent, centred on it.
Placement Box(engine::Vec2 size, engine::Vec2 position = {}, engine::Vec2 anchor = {0.5f, 0.5f}) {
    // The pivot keeps Placement's default of {0.5, 0.5}, and that is what centres the box on its
    // position.
    Placement place;
    place.anchor = anchor;
    place.position = position;
    place.size = size;
    return place;
}

LabelOptions Paragraph() {
    LabelOptions o;
    o.role = TextRole::Caption;
    o.paragraph = true;
    o.alignment = engine::TextAnchor::UpperLeft;
    return o;
}

// The small board of the tracing page: 16 dice on paper, the ribbon under them (meshes are drawn before
// the screen canvas), and the demo that traces the word.
void MakeTracedWord(engine::GameObject* column, ScrollRectSnap* snap, int page) {
    LabelOptions word;
    word.role = TextRole::Title;
    word.alignment = engine::TextAnchor::MiddleCenter;
    engine::Text* traced = MakeText("UITextTracedWord", column, "", word);
    traced->color = theme::kSelected;

    // Four dice and the three gaps between them: 4 * 124 + 3 * 48 = 640. The holder takes this
    // height in the column, while the board inside keeps its own 640 square, centred, whatever
    // width the holder gets.
    const float side = 4 * kDie + 3 * kDieGap;
    engine::GameObject* holder = MakeObject("BoardHolder", column);
    SetHeight(*holder, side);
    engine::GameObject* board = MakeObject("RulesBoard", holder, Box({side, side}));

    engine::GameObject* ribbonObject = MakeObject("Ribbon", board);
    Stretch(*ribbonObject);
    auto* ribbon = ribbonObject->AddComponent<CFxCartouche>();
    ribbon->m_Color = theme::kSelected;
    // Under the dice: squares a little larger than a die give each traced die a green rim, and a line
    // from die to die shows in the gaps, diagonals too.
    ribbon->m_TrailWidth = kDie / 2 + 12;
    ribbon->m_JoinPoints = true;
    ribbon->m_JoinWidth = 14;

    // The demo needs the ribbon, the text and the snap, so all of them exist before it is added.
    // `page` is the topic's zero-based index, the same one its page has in snap->bttn.
    auto* demo = board->AddComponent<CRulesTraceDemo>();
    demo->m_Ribbon = ribbon;
    demo->m_Word = kRulesDemoWord;
    demo->m_UITextWord = traced;
    demo->m_Snap = snap;
    demo->m_Page = page;

    std::vector<engine::RectTransform*> dice;
    for (int i = 0; i < 16; ++i) {
        // Dice run row by row from the top left, so i = row * 4 + col. Centres are measured from
        // the board's middle with y up: die 0 is at (-258, 258), each step is 172, and die 6 (row
        // 1, column 2) is at (86, 86).
        const int row = i / 4;
        const int col = i % 4;
        const engine::Vec2 centre{-side / 2 + kDie / 2 + static_cast<float>(col) * (kDie + kDieGap),
                                  side / 2 - kDie / 2 - static_cast<float>(row) * (kDie + kDieGap)};
        engine::Image* die =
            MakeImage(fmt::format("Die{}", i), board, Box({kDie, kDie}, centre), theme::kPaper);
        die->cornerRadius = theme::kRadiusControl;
        // The dice only show, so they leave presses and drags to the scroll view behind them.
        die->raycastTarget = false;
        const LabelStyle letter{theme::kTextFigure, theme::kOnPaper, engine::TextAnchor::MiddleCenter};
        MakeCaption("Letter", &die->gameObject(), letter, std::string(1, kRulesDemoBoard[i]));
        dice.push_back(&die->rectTransform());
    }
    // The path holds row-by-row indices from 0 to 15 into `dice`, which therefore must be complete
    // by now. The order of the path is kept, as it is the order of the word's letters.
    for (int index : kRulesDemoPath)
        demo->m_PathDice.push_back(dice[static_cast<std::size_t>(index)]);
}

// The score table: a row a length, from the game's own scoring.
void MakeScoreTable(engine::GameObject* column, const RulesLabels& labels) {
    // The header differs from the other rows only in being muted, so it starts as a copy of the
    // cell options.
    LabelOptions cell;
    cell.role = TextRole::Body;
    LabelOptions header = cell;
    header.muted = true;
    const auto row = [&](std::string name, const std::string& letters, const std::string& points,
                         const LabelOptions& o) {
        engine::GameObject* line = MakeObject(std::move(name), column);
        SetHeight(*line, theme::kTextBody * theme::kLabelLineFactor);
        engine::Text* left = MakeText("Letters", line, letters, o);
        // The two cells are centred at 30% and 70% of the row. Being 360 wide, they stay apart as
        // long as the row is at least 900 wide, since 0.4 * 900 = 360.
        Place(left->gameObject(), Box({360, theme::kTextBody * 1.4f}, {}, {0.3f, 0.5f}));
        left->alignment = engine::TextAnchor::MiddleCenter;
        engine::Text* right = MakeText("Points", line, points, o);
        Place(right->gameObject(), Box({360, theme::kTextBody * 1.4f}, {}, {0.7f, 0.5f}));
        right->alignment = engine::TextAnchor::MiddleCenter;
    };
    row("ScoreHeader", labels.lettersHeader, labels.pointsHeader, header);
    for (const ScoreRow& r : ScoreTableRows())
        row("Score" + r.letters, r.letters, std::to_string(r.points), cell);
}

}  // namespace

void BuildRulesScene(engine::GameObject& sceneRoot, CStringManager::Lng language) {
    // Both come from the `language` argument, so the labels and the topics cannot end up in
    // different languages.
    const RulesLabels labels = RulesLabelsFor(language);
    const std::vector<RulesTopic> topics = RulesTopics(language);
    Page page = MakePage(sceneRoot, "STR_MENU_HOWTOPLAY");
    // The scene speaks its own language, whatever the interface's.
    page.title->SetText(labels.pageTitle);
    MakeObject("PageRules", &sceneRoot)->AddComponent<CPageRules>();
    // The ribbon is a mesh: a pixel camera puts it on the canvas, and its clear colour stands in for the
    // page's background image, which would hide it.
    MakePixelCamera(sceneRoot);
    // The lookup may find nothing, in which case there is no image to hide.
    if (engine::GameObject* background = page.canvas->Find("Background"))
        background->SetActive(false);

    engine::ScrollRect* scroll = MakeScrollView("RulesView", page.content, Placement{}, true, false);
    FillRemainingHeight(scroll->gameObject());
    // The snapping moves the panel itself once a drag ends.
    scroll->inertia = false;
    // MakeScrollView gives the view a tinted image. It is made clear because the canvas is drawn
    // after the ribbon's mesh and would tint it, but the image itself stays, so that a drag
    // anywhere in the view is still caught.
    scroll->gameObject().GetComponent<engine::Image>()->color = engine::Color::Clear();
    engine::GameObject* panel = MakeObject("Pages", &scroll->gameObject());
    engine::RectTransform& panelRect = panel->rectTransform();
    // The panel is a line of zero width on the view's left edge, as tall as the view. With its
    // pivot on that edge, anchoredPosition.x is directly how far the pages have moved.
    panelRect.anchorMin = {0, 0};
    panelRect.anchorMax = {0, 1};
    panelRect.pivot = {0, 0.5f};
    panelRect.anchoredPosition = {};
    panelRect.sizeDelta = {0, 0};
    scroll->content = &panelRect;
    // A box without size, used as a point: the middle of the view, which the snap gets as its
    // centre.
    engine::GameObject* center = MakeObject("Center", &scroll->gameObject(), Box({0, 0}));

    auto* snap = scroll->gameObject().AddComponent<ScrollRectSnap>();
    snap->panel = &panelRect;
    snap->center = &center->rectTransform();
    // Inertia is off, so the snap has to learn of both ends of a drag. Each listener is tied to
    // the snap it calls.
    scroll->onBeginDrag.AddListener(*snap, [snap] { snap->StartDrag(); });
    scroll->onEndDrag.AddListener(*snap, [snap] { snap->EndDrag(); });

    for (std::size_t i = 0; i < topics.size(); ++i) {
        const RulesTopic& topic = topics[i];
        engine::GameObject* pageObject = MakeObject(fmt::format("Page{}", i + 1), panel);
        pageObject->rectTransform().anchorMin = {0, 0};
        pageObject->rectTransform().anchorMax = {0, 1};
        // Pages are added in topic order, so that the index here matches the dot's index and the
        // demo's page number.
        snap->bttn.push_back(pageObject);
        engine::GameObject* column = MakeColumn("Column", pageObject, theme::kSpaceM,
                                                {theme::kSpaceS, theme::kSpaceS, theme::kSpaceM, 0});
        LabelOptions title;
        title.role = TextRole::Title;
        title.alignment = engine::TextAnchor::MiddleCenter;
        MakeText("UITextTopic", column, topic.title, title);
        for (std::size_t p = 0; p < topic.paragraphs.size(); ++p) {
            MakeText(fmt::format("UITextParagraph{}", p + 1), column, topic.paragraphs[p], Paragraph());
            // The picture goes right after the first paragraph, ahead of the others. A topic
            // without paragraphs never gets here and so shows no picture.
            if (p != 0)
                continue;
            if (topic.picture == RulesTopic::Picture::TracedWord)
                MakeTracedWord(column, snap, static_cast<int>(i));
            else if (topic.picture == RulesTopic::Picture::ScoreTable)
                MakeScoreTable(column, labels);
        }
    }

    // Previous, the dots and the page number, next.
    engine::GameObject* pager = MakeObject("Pager", page.content);
    SetHeight(*pager, kPagerHeight);
    engine::Button* previous = MakeIconButton("ButtonPrevious", pager, Icon::Previous);
    PlaceAtStart(previous->gameObject());
    Bind(previous, snap, &ScrollRectSnap::OnPagePrev);
    engine::Button* next = MakeIconButton("ButtonNext", pager, Icon::Next);
    PlaceAtEnd(next->gameObject());
    Bind(next, snap, &ScrollRectSnap::OnPageNext);

    // Each dot gets a slot of its own width plus one space, and sits in the slot's middle, hence
    // the + 0.5 below. With three topics the dots are at -1, 0 and 1 slots from the centre, so the
    // row is centred for any number of topics.
    const float dotsWidth = static_cast<float>(topics.size()) * (kDot + theme::kSpaceM);
    engine::GameObject* dots = MakeObject("Dots", pager, Box({dotsWidth, kDot}, {0, 18}));
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const float x = -dotsWidth / 2 + (kDot + theme::kSpaceM) * (static_cast<float>(i) + 0.5f);
        engine::Image* dot =
            MakeImage(fmt::format("Dot{}", i + 1), dots, Box({kDot, kDot}, {x, 0}), theme::kSecondary);
        dot->cornerRadius = theme::kRadiusFull;
        dot->raycastTarget = false;
        snap->m_ImageDots.push_back(dot);
    }
    LabelOptions counterOptions;
    counterOptions.role = TextRole::Tiny;
    counterOptions.muted = true;
    counterOptions.alignment = engine::TextAnchor::MiddleCenter;
    engine::Text* counter = MakeText("UITextPageNumber", pager, "", counterOptions);
    // The counter sits under the dots: its top edge is at -30 + 22 = -8 and the dots' lower edge
    // at 18 - 13 = 5, which leaves 13 units between them.
    Place(counter->gameObject(), Box({300, 44}, {0, -30}));
    const int pages = static_cast<int>(topics.size());
    // The listener outlives this function, so it takes its own copy of the format.
    const std::string format = labels.pageCounter;
    // The text stays empty until the first change is reported. `nearest` counts from zero: on the
    // first of five pages the format gets 1 and 5. The format is chosen at run time, so fmt cannot
    // check it when compiling, and a malformed one throws when the page changes.
    snap->onNearestPageChanged.AddListener(*snap, [counter, pages, format](int nearest) {
        counter->SetText(fmt::format(fmt::runtime(format), nearest + 1, pages));
    });
}

// Registered scene builders take only the scene root, so each language has a wrapper that fixes
// the other argument.
void BuildRulesENScene(engine::GameObject& sceneRoot) {
    BuildRulesScene(sceneRoot, CStringManager::Lng::English);
}

void BuildRulesFRScene(engine::GameObject& sceneRoot) {
    BuildRulesScene(sceneRoot, CStringManager::Lng::French);
}

}  // namespace scenes
