/*
 * Builds the object tree that a page scene fills in: a navigator under the scene root, a screen
 * canvas, a full-size background and a content column. MakePage adds a title bar with a back
 * button and a localized title, then lowers the column's top to clear it; MakePlainPage leaves all
 * of that out. Both return a Page of plain pointers into the tree, and callers put their own
 * widgets under content.
 */
#include "scenes/kit/Page.h"

#include "core/SceneNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/MainMenu.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Layout.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

Page MakePage(engine::GameObject& root, std::string_view titleId) {
    Page page;
    page.root = &root;
    page.navigator = MakeObject(std::string(MainMenu::kObjectName), &root)->AddComponent<MainMenu>();
    page.canvas = MakeScreenCanvas(root);

    engine::GameObject* background = MakeObject("Background", page.canvas);
    Stretch(*background);
    auto* backgroundImage = background->AddComponent<engine::Image>();
    backgroundImage->color = theme::kBackground;
    backgroundImage->raycastTarget = false;

    // The bar spans the top of the screen, whatever its proportions.
    engine::GameObject* bar = MakeObject("TitleBar", page.canvas);
    // Anchored to both top corners with the pivot on the top edge, so the width follows the canvas
    // and the height hangs down from the top.
    engine::RectTransform& barRect = bar->rectTransform();
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.anchoredPosition = {};
    barRect.sizeDelta = {0, theme::kTitleBarHeight};
    auto* barImage = bar->AddComponent<engine::Image>();
    barImage->color = theme::kSurface;
    barImage->raycastTarget = false;

    page.back = MakeIconButton("ButtonBack", bar, Icon::Back, OnSurface::Background);
    engine::RectTransform& backRect = page.back->rectTransform();
    backRect.anchorMin = backRect.anchorMax = {0, 0.5f};
    backRect.pivot = {0, 0.5f};
    backRect.anchoredPosition = {theme::kSpaceM, 0};
    // The listener copies this pointer because a reference to the local page could dangle after
    // the return.
    MainMenu* navigator = page.navigator;
    page.back->onClick.AddListener(*navigator, [navigator] { navigator->LoadLevel(scene_names::kMainMenu); });

    // Centred on the screen, clear of the back button on both sides.
    LabelOptions titleOptions;
    titleOptions.role = TextRole::Title;
    titleOptions.on = OnSurface::Surface;
    titleOptions.alignment = engine::TextAnchor::MiddleCenter;
    page.title = MakeLocalizedText("UITextPageTitle", bar, titleId, titleOptions);
    Stretch(page.title->gameObject());
    // 128 + 2 * 24 = 176 units stay free on each side, so a 1080-unit bar leaves 728 for the
    // title.
    const float clear = theme::kIconButtonSize + 2 * theme::kSpaceM;
    page.title->rectTransform().sizeDelta = {-2 * clear, 0};

    page.content =
        MakeColumn("Content", page.canvas, theme::kSpaceM,
                   {theme::kScreenMargin, theme::kScreenMargin, theme::kSpaceL, theme::kScreenMargin});
    engine::RectTransform& contentRect = page.content->rectTransform();
    // Taking 170 off the height and moving the centre down by 85 lowers the top edge by 170 and
    // leaves the bottom edge in place, so these two lines must change together.
    contentRect.sizeDelta = {0, -theme::kTitleBarHeight};
    contentRect.anchoredPosition = {0, -theme::kTitleBarHeight / 2};
    return page;
}

Page MakePlainPage(engine::GameObject& root) {
    Page page;
    page.root = &root;
    page.navigator = MakeObject(std::string(MainMenu::kObjectName), &root)->AddComponent<MainMenu>();
    page.canvas = MakeScreenCanvas(root);
    engine::GameObject* background = MakeObject("Background", page.canvas);
    Stretch(*background);
    auto* backgroundImage = background->AddComponent<engine::Image>();
    backgroundImage->color = theme::kBackground;
    backgroundImage->raycastTarget = false;
    // With no bar to clear, the column keeps the size MakeColumn gave it.
    page.content =
        MakeColumn("Content", page.canvas, theme::kSpaceM,
                   {theme::kScreenMargin, theme::kScreenMargin, theme::kScreenMargin, theme::kScreenMargin});
    return page;
}

}  // namespace scenes::kit
