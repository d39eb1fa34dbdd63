#pragma once
// Figures: a row of equal cells, and a figure (a total, a score) with its caption on a rounded tile.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "scenes/kit/Controls.h"

namespace engine {
class Text;
}

namespace scenes::kit {

// A row `height` tall (in a column, stretched across it) split into `count` equal cells `spacing` apart;
// returns the cells ("name/Cell_0" ...), left to right. Each cell is an empty rectangle to fill.
std::vector<engine::GameObject*> MakeRow(std::string name, engine::GameObject* parent, int count,
                                         float height, float spacing);

struct FigureTileOptions {
    // The tile's colour: OnSurface::Surface on the background, OnSurface::Background on a card.
    OnSurface on = OnSurface::Surface;
    TextRole figure = TextRole::Figure;
    TextRole caption = TextRole::Small;
};

// A rounded tile stretched over its parent (a row's cell), or placed by the caller: its caption
// ("name/captionName", muted) along the top and its figure ("name/figureName") centred under it.
struct FigureTile {
    engine::GameObject* tile = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* figure = nullptr;
};
FigureTile MakeFigureTile(std::string name, engine::GameObject* parent, std::string captionName,
                          std::string figureName, const FigureTileOptions& options = {});

}  // namespace scenes::kit
