#include "scenes/PreviousGameCard.h"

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
constexpr float kGridSide = kPreviousGameCardHeight - 2 * kEdge;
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

}  // namespace

engine::GameObject* MakePreviousGameCard(engine::GameObject* parent) {
    engine::GameObject* card = kit::MakeMarkableCard("PreviousGame", parent, kPreviousGameCardHeight);

    engine::Image* rank = MakeImage(
        "ImageRank", card, {{0, 0.5f}, {0, 0.5f}, {kEdge, 0}, {kRankSize, kRankSize}}, theme::kSecondary);
    rank->cornerRadius = theme::kRadiusFull;
    rank->raycastTarget = false;
    MakeCaption("TextRank", &rank->gameObject(), {theme::kTextSmall, theme::kOnSecondary});

    const float gridLeft = kEdge + kRankSize + theme::kSpaceS;
    kit::MakeGrid("CanvasMiniGrid", card, {{0, 0.5f}, {0, 0.5f}, {gridLeft, 0}, {kGridSide, kGridSide}});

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
    rt.SetOffsetMin({kRightLeft, kEdge});
    rt.SetOffsetMax(
        {-(kEdge + theme::kIconButtonSize + theme::kSpaceS), -(kEdge + kFigureHeight + theme::kSpaceS)});
    return card;
}

}  // namespace scenes
