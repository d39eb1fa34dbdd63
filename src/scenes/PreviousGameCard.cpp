#include "scenes/PreviousGameCard.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CCanvasGridUI.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Figures.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Theme.h"

namespace scenes {

namespace {

namespace theme = kit::theme;

// Everything keeps this far from the card's edges (the ring and the surface's margin).
constexpr float kEdge = 34;
constexpr float kRankSize = 76;
// The line of the board's code along the bottom, under the grid.
constexpr float kCodeLineHeight = 50;
constexpr float kGridSide = kPreviousGameCardHeight - 2 * kEdge - kCodeLineHeight;
// The rank and the grid sit centred over the code line.
constexpr float kAboveCodeLine = kCodeLineHeight / 2;
// The left edge of the figures and texts, right of the grid.
constexpr float kRightLeft = kEdge + kRankSize + theme::kSpaceS + kGridSide + theme::kSpaceM;
// Two figures side by side from there fill a card as wide as the reference screen's list; on a wider
// screen they stay beside the grid, over the texts.
constexpr float kFigureWidth = 234;
constexpr float kFigureHeight = 150;

// Keeps the rectangle at the card's top, `left` in from the left edge.
void PlaceTopLeft(engine::GameObject& object, float left) {
    Place(object, {{0, 1}, {0, 1}, {left, -kEdge}, {kFigureWidth, kFigureHeight}});
}

// Room for the longest code, "EU-999-999999-9" at the small size.
constexpr float kCodeWidth = 300;

// A label of the code line from `left` (from the card's left edge) to `right` (from its left edge when
// positive, else from its right edge).
void MakeCodeLineLabel(std::string name, engine::GameObject& card, engine::Color colour, float left,
                       float right) {
    engine::Text* label =
        MakeCaption(std::move(name), &card, {theme::kTextSmall, colour, engine::TextAnchor::MiddleLeft});
    engine::RectTransform& rt = label->rectTransform();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {right > 0 ? 0.0f : 1.0f, 0};
    rt.pivot = {0, 0};
    rt.SetOffsetMin({left, kEdge});
    rt.SetOffsetMax({right, kEdge + kCodeLineHeight});
}

}  // namespace

engine::GameObject* MakePreviousGameCard(engine::GameObject* parent) {
    engine::GameObject* card = kit::MakeMarkableCard("PreviousGame", parent, kPreviousGameCardHeight);

    engine::Image* rank =
        MakeImage("ImageRank", card, {{0, 0.5f}, {0, 0.5f}, {kEdge, kAboveCodeLine}, {kRankSize, kRankSize}},
                  theme::kSecondary);
    rank->cornerRadius = theme::kRadiusFull;
    rank->raycastTarget = false;
    MakeCaption("TextRank", &rank->gameObject(), {theme::kTextSmall, theme::kOnSecondary});

    const float gridLeft = kEdge + kRankSize + theme::kSpaceS;
    kit::MakeGrid("CanvasMiniGrid", card,
                  {{0, 0.5f}, {0, 0.5f}, {gridLeft, kAboveCodeLine}, {kGridSide, kGridSide}});

    // On the card's surface the figures sit on tiles of the background's colour.
    const kit::FigureTileOptions figures{kit::OnSurface::Background, kit::TextRole::Title,
                                         kit::TextRole::Tiny};
    kit::FigureTile score = kit::MakeFigureTile("ImageScore", card, "TextTitle", "TextScore", figures);
    PlaceTopLeft(*score.tile, kRightLeft);
    kit::FigureTile words =
        kit::MakeFigureTile("ImageWordsFound", card, "TextTitle", "TextWordsFound", figures);
    PlaceTopLeft(*words.tile, kRightLeft + kFigureWidth + theme::kSpaceS);

    engine::Button* replay =
        kit::MakeIconButton("ButtonReplay", card, kit::Icon::Replay, kit::OnSurface::Primary);
    Place(replay->gameObject(),
          {{1, 0}, {1, 0}, {-kEdge, kEdge}, {theme::kIconButtonSize, theme::kIconButtonSize}});

    // Three lines under the figures, clear of the replay button.
    engine::Text* length = MakeCaption(
        "TextGameLength", card, {theme::kTextSmall, theme::kMutedText, engine::TextAnchor::MiddleLeft});
    length->verticalOverflow = engine::Text::VerticalWrapMode::Overflow;
    engine::RectTransform& rt = length->rectTransform();
    rt.SetOffsetMin({kRightLeft, kEdge + kCodeLineHeight});
    rt.SetOffsetMax(
        {-(kEdge + theme::kIconButtonSize + theme::kSpaceS), -(kEdge + kFigureHeight + theme::kSpaceS)});

    // Along the bottom: the board's code, then, for the grid of the day, its mark.
    MakeCodeLineLabel("TextBoardCode", *card, theme::kOnSurface, kEdge, kEdge + kCodeWidth);
    MakeCodeLineLabel("TextGridOfTheDay", *card, theme::kFound, kEdge + kCodeWidth + theme::kSpaceS,
                      -(kEdge + theme::kIconButtonSize + theme::kSpaceS));
    return card;
}

}  // namespace scenes
