/*
 * Lays out number displays: MakeRow splits a row into cells by anchors, and MakeFigureTile fills
 * such a cell with a rounded tile holding a caption above a figure. The caption's height is worked
 * out first, because the figure gets what is left below it.
 */
#include "scenes/kit/Figures.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

std::vector<engine::GameObject*> MakeRow(std::string name, engine::GameObject* parent, int count,
                                         float height, float spacing) {
    engine::GameObject* row = MakeObject(std::move(name), parent);
    row->rectTransform().sizeDelta = {theme::kButtonWidth, height};
    std::vector<engine::GameObject*> cells;
    // With a count of 0 the loop is skipped, so nothing is divided by zero and the result is
    // empty, though the row itself exists. A single cell is both first and last and fills the row.
    for (int i = 0; i < count; ++i) {
        engine::GameObject* cell = MakeObject("Cell_" + std::to_string(i), row);
        engine::RectTransform& rt = cell->rectTransform();
        // Each cell spans its share of the row; the gaps are taken half from each neighbour.
        rt.anchorMin = {static_cast<float>(i) / static_cast<float>(count), 0};
        rt.anchorMax = {static_cast<float>(i + 1) / static_cast<float>(count), 1};
        rt.pivot = {0.5f, 0.5f};
        const float left = i == 0 ? 0 : spacing / 2;
        const float right = i == count - 1 ? 0 : spacing / 2;
        // Two cells in a row 200 wide with a spacing of 20 get 100 each by their anchors and give
        // up 10 on the inner side, so they span 0 to 90 and 110 to 200.
        rt.sizeDelta = {-(left + right), 0};
        rt.anchoredPosition = {(left - right) / 2, 0};
        cells.push_back(cell);
    }
    return cells;
}

FigureTile MakeFigureTile(std::string name, engine::GameObject* parent, std::string captionName,
                          std::string figureName, const FigureTileOptions& options) {
    FigureTile made;
    made.tile = MakeObject(std::move(name), parent);
    Stretch(*made.tile);
    auto* image = made.tile->AddComponent<engine::Image>();
    // Any surface other than Background gets the kSurface tile, while the text colours follow
    // `options.on` as given, so pass only Surface or Background to keep them matched.
    image->color = options.on == OnSurface::Background ? theme::kBackground : theme::kSurface;
    image->cornerRadius = theme::kRadiusControl;
    image->raycastTarget = false;

    const float captionSize = FontSize(options.caption);
    const float captionHeight = captionSize * theme::kLabelLineFactor;
    const float inset = theme::kSpaceS;
    made.caption = MakeCaption(std::move(captionName), made.tile,
                               {captionSize, TextColor(options.on, true), engine::TextAnchor::MiddleCenter});
    engine::RectTransform& caption = made.caption->rectTransform();
    caption.anchorMin = {0, 1};
    caption.anchorMax = {1, 1};
    caption.pivot = {0.5f, 1};
    caption.anchoredPosition = {0, -inset};
    caption.sizeDelta = {-2 * inset, captionHeight};

    // The figure takes the rest of the tile under the caption.
    made.figure =
        MakeCaption(std::move(figureName), made.tile,
                    {FontSize(options.figure), TextColor(options.on), engine::TextAnchor::MiddleCenter});
    engine::RectTransform& figure = made.figure->rectTransform();
    // In a tile 120 high with an inset of 8 and a caption height of 24, the figure starts 32 below
    // the top and ends 4 above the bottom, which leaves it 84.
    figure.SetOffsetMin({inset, inset / 2});
    figure.SetOffsetMax({-inset, -(inset + captionHeight)});
    return made;
}

}  // namespace scenes::kit
