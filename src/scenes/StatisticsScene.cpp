/*
 * Builds the statistics page: a row of three totals above a scrolling list of game cards. Two
 * components share the work: CPageStatistics holds the texts and the scroll view, while
 * CPreviousGamesGrid sits on the list's content and gets the function that makes a card. This code
 * only creates and connects the objects; no figures are filled in here.
 */
#include "scenes/StatisticsScene.h"

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/CPageStatistics.h"
#include "menus/CPreviousGamesGrid.h"
#include "scenes/PreviousGameCard.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Page.h"
#include "scenes/kit/Theme.h"

namespace scenes {

namespace {

namespace theme = kit::theme;

constexpr float kTotalsHeight = 220;

}  // namespace

void BuildStatisticsScene(engine::GameObject& sceneRoot) {
    using namespace kit;
    const Page page = MakePage(sceneRoot, "STR_PAGE_STATS_TITLE");
    auto* statistics = MakeObject("PageStatistics", &sceneRoot)->AddComponent<CPageStatistics>();
    statistics->m_UITextPageTitle = page.title;

    // The three totals side by side.
    const std::vector<engine::GameObject*> cells =
        MakeRow("Totals", page.content, 3, kTotalsHeight, theme::kSpaceM);
    // A tile returns its figure and its caption separately. The cells are taken from left to
    // right, and the row was asked for exactly three.
    const FigureTile games =
        MakeFigureTile("TileGamesPlayed", cells[0], "UITextButtonGamesPlayed", "UITextGamesPlayed");
    const FigureTile words =
        MakeFigureTile("TileWordsFound", cells[1], "UITextButtonWordsFound", "UITextWordsFound");
    const FigureTile points =
        MakeFigureTile("TilePointsScored", cells[2], "UITextButtonPointsScored", "UITextPointsScored");
    statistics->m_UITextGamesPlayed = games.figure;
    statistics->m_UITextButtonGamesPlayed = games.caption;
    statistics->m_UITextWordsFound = words.figure;
    statistics->m_UITextButtonWordsFound = words.caption;
    statistics->m_UITextPointsScored = points.figure;
    statistics->m_UITextButtonPointsScored = points.caption;

    const CardList list = MakeCardList("UIScrollRect", page.content, true);
    FillRemainingHeight(list.scroll->gameObject());
    statistics->m_UIScrollRect = list.scroll;

    // At the top of the empty list until there is a game to show.
    LabelOptions empty;
    empty.role = TextRole::Body;
    empty.muted = true;
    empty.alignment = engine::TextAnchor::MiddleCenter;
    // The text is a child of the scroll view and not of its content, so it stays out of the cards
    // and does not move with them.
    statistics->m_UITextNoGameYet = MakeText("UITextNoGameYet", &list.scroll->gameObject(), "", empty);
    Place(statistics->m_UITextNoGameYet->gameObject(),
          {{0.5f, 1}, {0.5f, 1}, {0, 0}, {theme::kButtonWidth, 2 * theme::kButtonHeight}});

    auto* previous = list.content->AddComponent<CPreviousGamesGrid>();
    // The function itself is handed over, not a finished card, so the grid can make cards under a
    // parent of its choice.
    previous->m_CardTemplate = MakePreviousGameCard;
    // The grid gets the whole object, where the page component above has its text.
    previous->TextNoHighscoreYet = &statistics->m_UITextNoGameYet->gameObject();
    previous->m_MainMenu = page.navigator;
    // The same constant sets the height of the card that MakePreviousGameCard builds. A different
    // value here would make the cells and their cards disagree in size.
    previous->m_CellHeight = kPreviousGameCardHeight;
}

}  // namespace scenes
