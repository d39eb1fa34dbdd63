/*
 * Sets the rectangle's size from the first source found on the object, tried in the order grid,
 * column, text; once one is found the later ones are ignored, even when its fit modes leave the
 * size as it was.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void ContentSizeFitter::FitNow() {
    RectTransform& t = rectTransform();
    if (const GridLayoutGroup* grid = GetComponent<GridLayoutGroup>()) {
        // The width is set before the height is asked for: a flexible grid that fills rows first
        // counts its columns from the current width, so the other order would give the height of
        // the old shape.
        if (horizontalFit == FitMode::PreferredSize)
            t.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, grid->preferredWidth());
        if (verticalFit == FitMode::PreferredSize)
            t.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, grid->preferredHeight());
        return;
    }
    if (const VerticalLayoutGroup* column = GetComponent<VerticalLayoutGroup>()) {
        if (verticalFit == FitMode::PreferredSize)
            t.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, column->preferredHeight());
        return;
    }
    if (const Text* text = GetComponent<Text>()) {
        // Width first: the preferred height depends on the width the text wraps at.
        if (horizontalFit == FitMode::PreferredSize)
            t.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, text->preferredWidth());
        if (verticalFit == FitMode::PreferredSize)
            t.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, text->preferredHeight());
    }
}

}  // namespace engine
