#pragma once
// The skeleton of every page scene: the "Menu" navigator, the screen canvas on the theme's background, a
// title bar with the back button at its top left and the page's title, and the content column under it.
//
//   Page page = MakePage(root, "STR_PAGE_SETTINGS_TITLE");
//   MakePrimaryButton("ButtonPlay", page.content, "UITextPlay", ...);   // stacked in the column
//
// The back button loads the main menu through the navigator. The page's own component (its back key, its
// ApplyLocalization) goes on an object the page builder makes, usually page.root's child.

#include <string_view>

#include "engine/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class MainMenu;

namespace scenes::kit {

struct Page {
    engine::GameObject* root = nullptr;
    // "Menu", with its MainMenu.
    MainMenu* navigator = nullptr;
    // "Canvas": everything drawn.
    engine::GameObject* canvas = nullptr;
    // "Canvas/TitleBar/ButtonBack" and "Canvas/TitleBar/UITextPageTitle".
    engine::Button* back = nullptr;
    engine::Text* title = nullptr;
    // "Canvas/Content": a column (spacing and margins of the theme) under the title bar.
    engine::GameObject* content = nullptr;
};

// Builds the skeleton in the scene's root; the title shows the text of `titleId`.
Page MakePage(engine::GameObject& root, std::string_view titleId);

// The skeleton of a page without a title bar (the main menu, which has no page to go back to): the
// navigator, the canvas and background, and the content column over the whole screen inside the margins;
// `back` and `title` stay null.
Page MakePlainPage(engine::GameObject& root);

}  // namespace scenes::kit
