/*
 * Makes a rounded panel of fixed width that grows with its children: the layout group stacks them
 * and the fitter turns their preferred height into the panel's own.
 */
#include "scenes/kit/Sheet.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/Widgets.h"
#include "scenes/kit/Theme.h"

namespace scenes::kit {

engine::GameObject* MakeSheet(std::string name, engine::GameObject* parent) {
    engine::GameObject* sheet = MakeObject(std::move(name), parent);
    sheet->rectTransform().sizeDelta = {theme::kButtonWidth, 0};
    auto* image = sheet->AddComponent<engine::Image>();
    image->color = theme::kPaper;
    image->cornerRadius = theme::kRadiusCard;
    // A drag on the sheet still scrolls the list it is in.
    image->raycastTarget = false;
    auto* layout = sheet->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = theme::kSpaceS;
    layout->padding = {theme::kSpaceL, theme::kSpaceL, theme::kSpaceL, theme::kSpaceL};
    // Two children 100 units high give 40 + 100 + 16 + 100 + 40 = 296; the height of 0 set above
    // is only a starting value.
    sheet->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    return sheet;
}

}  // namespace scenes::kit
