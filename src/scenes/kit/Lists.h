#pragma once
// Lists: a vertical scroll list of cards, the grid of dice and the found-words list.

#include <string>

#include "engine/GameObject.h"
#include "scenes/Widgets.h"

namespace engine {
class ScrollRect;
}
class CCanvasGridUI;
class CanvasWordsFoundContainer;

namespace scenes::kit {

// A vertical scroll view ("name", clipping, with a faint track) whose content ("name/Cards") grows with
// its cards. Cards are stacked in a column `spacing` apart, or, with `grid`, laid out by a grid layout
// whose cell size the owner sets (the statistics page sizes its cards to the list's width).
struct CardList {
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;
};
CardList MakeCardList(std::string name, engine::GameObject* parent, bool grid = false);

// A card of the list: a rounded surface `height` tall, stretched across the list; its contents are its
// children. Also usable as a template: a function that builds a card under any parent.
engine::GameObject* MakeCard(std::string name, engine::GameObject* parent, float height);

// A card that can be marked as the entry the player just made: the card's surface ("name/Surface") inside
// a ring in the accent colour ("name/Mark"), which shows while the mark is active (hidden when made). The
// card's contents are the root's children, made after these two.
engine::GameObject* MakeMarkableCard(std::string name, engine::GameObject* parent, float height);

// A grid of dice on its own canvas (the grid reads its canvas's scale factor when it lays the dice out).
CCanvasGridUI* MakeGrid(std::string name, engine::GameObject* parent, const Placement& place);

// A horizontal scroll view whose content is a found-words list, laid out from its top-left corner, with
// the theme's word buttons (the newest found word in the found colour). The list reads its visible
// height when it wakes: in a column, give the view its height (Placement{.size = {960, 600}}, or
// FillRemainingHeight on the view), and the column places it before it wakes.
CanvasWordsFoundContainer* MakeWordList(std::string viewName, engine::GameObject* parent,
                                        const Placement& place);

}  // namespace scenes::kit
